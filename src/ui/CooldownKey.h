#pragma once
// The free-keys dialog of the main menu: a key for a watched video, every secondsCooldown.
#include "ui/CooldownDialog.h"

class CooldownKey : public CooldownDialog<CooldownKey> {
public:
    static constexpr const char* className = "CooldownKey";
    static const CooldownKind& Kind();
};
