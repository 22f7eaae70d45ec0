/*
 * Shows one dialog page and hides the rest; Start applies the shownPage set in the scene through
 * the same ShowTab.
 */
#include "ui/SettingTabs.h"

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"

void SettingTabs::Reflect(FieldVisitor& v) {
    v.Field("pages", pages);
    v.Field("tabs", tabs);
    v.Field("chosenColor", chosenColor);
    v.Field("idleColor", idleColor);
    v.Field("shownPage", shownPage);
}

void SettingTabs::DeclareMethods(MethodTable<SettingTabs>& table) {
    table.Add("ShowTab", &SettingTabs::ShowTab);
}

void SettingTabs::Start() {
    ShowTab(shownPage);
}

void SettingTabs::ShowTab(int index) {
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    if (index < 0 || static_cast<size_t>(index) >= pages.size()) {
        spdlog::warn("{}: there is no page {} of {}", GetGameObject().Name(), index, pages.size());
        return;
    }
    shownPage = index;
    for (size_t page = 0; page < pages.size(); ++page) {
        bool chosen = page == static_cast<size_t>(index);
        if (pages[page]) pages[page]->SetActive(chosen);
        // There may be fewer tabs than pages, or empty entries; such a page still switches,
        // without a tint.
        if (page < tabs.size() && tabs[page]) tabs[page]->color = chosen ? chosenColor : idleColor;
    }
}
