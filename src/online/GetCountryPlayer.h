#pragma once
// Keeps the player's two-letter country code, which the score server ranks by. At start the
// code follows the device language when none is stored yet; the position lookup, where the
// player allows location, later overwrites it.
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/device/SystemLanguage.h"

class GetCountryPlayer : public Component<GetCountryPlayer> {
public:
    static constexpr const char* className = "GetCountryPlayer";

    // The preferences key of the stored code (protected).
    std::string nameVarCodeCountry = "CodeCountry";

    // The code the server groups a device language under; "Null" for Unknown and unlisted ones.
    // Several are the server's own, not ISO codes ("JR" for Greek, "HK" for Czech): keep them.
    static std::string ToCountryCode(SystemLanguage language);
    static const std::array<std::string_view, 43> COUTRY_CODES;

    void Reflect(FieldVisitor& visitor) override;
    static void DeclareMethods(MethodTable<GetCountryPlayer>& table);

protected:
    // Runs once, when the object is created (after the saved game has loaded).
    void Awake() override;
};
