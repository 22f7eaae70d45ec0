#pragma once
// Pages of a dialog behind a row of tabs: one page shows at a time, and its tab is tinted as
// chosen. pages[i] belongs to tabs[i].
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

class Image;

class SettingTabs : public Component<SettingTabs> {
public:
    static constexpr const char* className = "SettingTabs";

    std::vector<Ref<GameObject>> pages;
    std::vector<Ref<Image>> tabs;
    Color chosenColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color idleColor{0.7f, 0.7f, 0.7f, 1.0f};
    int shownPage = 0;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<SettingTabs>& table);

    // Shows page `index` alone (an index without a page is logged and shows none changed).
    void ShowTab(int index);

protected:
    void Start() override;
};
