#include "platform/device/Device.h"

#include <cstring>
#include <fstream>
#include <random>

#include <spdlog/spdlog.h>
#include <systemd/sd-id128.h>

namespace {

// The game's application id: the same machine gives other programs other identifiers.
constexpr sd_id128_t applicationId =
    SD_ID128_MAKE(5e, 1c, 7a, 93, 0b, 42, 4f, d8, 9a, 61, 2e, c4, 38, 7d, f0, 15);

std::string Hex(const sd_id128_t& id) {
    char text[SD_ID128_STRING_MAX];
    return sd_id128_to_string(id, text);
}

std::string RandomIdentifier() {
    std::random_device source;
    sd_id128_t id;
    for (uint8_t& byte : id.bytes) byte = static_cast<uint8_t>(source());
    return Hex(id);
}

}  // namespace

std::string Device::DeriveIdentifier() {
    sd_id128_t id;
    if (int error = sd_id128_get_machine_app_specific(applicationId, &id); error == 0) {
        return Hex(id);
    } else {
        spdlog::warn("device: no machine id ({}); using this installation's own identifier",
                     std::strerror(-error));
    }
    if (!dataDirectory) return RandomIdentifier();
    std::filesystem::path file = *dataDirectory / "device-id";
    std::string kept;
    if (std::ifstream in(file); in >> kept && kept.size() == 32) return kept;
    kept = RandomIdentifier();
    if (!(std::ofstream(file) << kept << '\n')) {
        spdlog::error("device: cannot keep the identifier in {}", file.string());
    }
    return kept;
}

std::string Device::UniqueIdentifier() {
    if (identifier) return *identifier;
    if (!derivedIdentifier) derivedIdentifier = DeriveIdentifier();
    return *derivedIdentifier;
}

SystemLanguage Device::Language() {
    return language ? *language : LanguageOfEnvironment();
}

LocalDateTime Device::Now() {
    return clock ? *clock : LocalDateTime::SystemNow();
}

void Device::UseDataDirectory(std::optional<std::filesystem::path> directory) {
    dataDirectory = std::move(directory);
    derivedIdentifier.reset();
}

void Device::OverrideIdentifier(std::optional<std::string> id) {
    identifier = std::move(id);
}

void Device::OverrideLanguage(std::optional<SystemLanguage> systemLanguage) {
    language = systemLanguage;
}

void Device::OverrideClock(std::optional<LocalDateTime> time) {
    clock = time;
}

void Device::AdvanceClock(int64_t seconds) {
    clock = Now().Plus(seconds);
}

void Device::Reset() {
    dataDirectory.reset();
    identifier.reset();
    derivedIdentifier.reset();
    language.reset();
    clock.reset();
}
