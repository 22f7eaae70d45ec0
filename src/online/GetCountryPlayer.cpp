#include "online/GetCountryPlayer.h"

#include "platform/core/FieldCodec.h"
#include "platform/device/Device.h"
#include "state/SaveLoadData.h"

// Indexed by SystemLanguage, Afrikaans (0) to Unknown (42).
const std::array<std::string_view, 43> GetCountryPlayer::COUTRY_CODES = {
    "ZA", "SA", "US", "BY", "BJ", "ES", "CN", "HK", "DK", "BE", "US", "EE", "FU",   "FI", "FR",
    "DE", "JR", "IL", "HU", "IS", "ID", "IT", "JP", "KR", "LV", "LT", "NO", "PL",   "PT", "RO",
    "RU", "SP", "SK", "SI", "ES", "SE", "TH", "TR", "UA", "VN", "CN", "CN", "Null",
};

std::string GetCountryPlayer::ToCountryCode(SystemLanguage language) {
    auto index = static_cast<size_t>(language);
    if (index >= COUTRY_CODES.size()) index = static_cast<size_t>(SystemLanguage::Unknown);
    return std::string(COUTRY_CODES[index]);
}

void GetCountryPlayer::Reflect(FieldVisitor& visitor) {
    visitor.Field("nameVarCodeCountry", nameVarCodeCountry);
}

void GetCountryPlayer::DeclareMethods(MethodTable<GetCountryPlayer>&) {}

void GetCountryPlayer::Awake() {
    std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
    if (stored.empty() || stored == "Null") {
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(Device::Language()), true);
    }
    // The position lookup needs the device's location service, which this platform does not
    // offer yet: with location off, the language guess is the final answer.
}
