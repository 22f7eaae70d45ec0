/*
 * Supplies the key counter, its save and its texts to the shared cooldown dialog. The static kind
 * stays valid for video callbacks that hold a reference.
 */
#include "ui/CooldownKey.h"

#include "services/AllLanguages.h"
#include "state/Modules.h"

const CooldownKind& CooldownKey::Kind() {
    static const CooldownKind kind{
        "GetKey",
        "Key",
        &Modules::totalKey,
        &Modules::SaveKey,
        [](int language) -> const std::string& { return AllLanguages::menuGetKeys[language]; },
        [](int language) -> const std::string& { return AllLanguages::menuNoteKeys[language]; },
    };
    return kind;
}
