#pragma once
// The free-hoverboards dialog of the main menu: one or two boards for a watched video, every
// secondsCooldown.
#include "ui/CooldownDialog.h"

class CooldownSkis : public CooldownDialog<CooldownSkis> {
public:
    static constexpr const char* className = "CooldownSkis";
    static const CooldownKind& Kind();
};
