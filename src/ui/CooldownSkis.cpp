/*
 * Supplies the hoverboard counter, its save and its texts to the shared cooldown dialog, as one
 * static object that pending video callbacks can keep referring to.
 */
#include "ui/CooldownSkis.h"

#include "services/AllLanguages.h"
#include "state/Modules.h"

const CooldownKind& CooldownSkis::Kind() {
    static const CooldownKind kind{
        "GetSkis",
        "Skis",
        &Modules::totalSkis,
        &Modules::SaveSkis,
        [](int language) -> const std::string& {
            return AllLanguages::menuGetHoverboard[language];
        },
        [](int language) -> const std::string& {
            return AllLanguages::menuNoteHoverboard[language];
        },
    };
    return kind;
}
