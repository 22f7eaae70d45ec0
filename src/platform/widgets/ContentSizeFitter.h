#pragma once
// Sizes its element to what its content asks for, per axis: its min or preferred size (see
// UiLayout), typically the preferred size of its own layout group, so a scroll view's content
// grows with its rows. The size is set through sizeDelta, whatever the anchors.
#include <array>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/widgets/UiLayout.h"

enum class FitMode { unconstrained, minSize, preferredSize };

constexpr auto EnumNames(FitMode) {
    return std::to_array<std::string_view>({"unconstrained", "minSize", "preferredSize"});
}

class ContentSizeFitter : public Component<ContentSizeFitter> {
public:
    static constexpr const char* className = "ContentSizeFitter";

    FitMode horizontalFit = FitMode::unconstrained;
    FitMode verticalFit = FitMode::unconstrained;

    void Reflect(FieldVisitor& v) override;
    // Sets the element's size now (the layout pass calls it).
    void Fit();

protected:
    void LateUpdate() override;

private:
    UiLayout::PassState pass;
};
