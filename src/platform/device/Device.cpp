/*
 * Answers for the machine's identifier, language and clock, each from an override when one is set
 * and from the real source otherwise. The state is static, so the whole process shares it, and no
 * lock guards it. The identifier has the longest path: the override, the cached result, the
 * machine id hashed for this game, a file in the data directory, and last a random value kept in
 * memory.
 */
#include "platform/device/Device.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include <spdlog/spdlog.h>
#include <systemd/sd-id128.h>

#include "platform/store/DataDirectory.h"

namespace {

// The game's application id: the same machine gives other programs other identifiers.
constexpr sd_id128_t applicationId =
    SD_ID128_MAKE(5e, 1c, 7a, 93, 0b, 42, 4f, d8, 9a, 61, 2e, c4, 38, 7d, f0, 15);

std::string Hex(const sd_id128_t& id) {
    char text[SD_ID128_STRING_MAX];
    return sd_id128_to_string(id, text);
}

bool IsIdentifier(const std::string& text) {
    // Lowercase only, as sd_id128_to_string writes it; capitals or the dashed form count as
    // damage.
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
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
    // systemd returns a negative errno on failure, hence the sign change for strerror below.
    if (int error = sd_id128_get_machine_app_specific(applicationId, &id); error == 0) {
        return Hex(id);
    } else {
        spdlog::warn("device: no machine id ({}); using this installation's own identifier",
                     std::strerror(-error));
    }
    if (!dataDirectory) return RandomIdentifier();
    return KeptIdentifier(*dataDirectory);
}

std::string Device::KeptIdentifier(const std::filesystem::path& directory) {
    // Once keeping has failed, later calls repeat the same value, whatever directory they pass,
    // until Reset.
    if (unkeptIdentifier) return *unkeptIdentifier;
    std::filesystem::path file = directory / "device-id";
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file);
        if (!in) return ProcessIdentifier(file, "it cannot be read");
        std::string kept(std::istreambuf_iterator<char>(in), {});
        // The file is written with a newline, so 33 characters read back as 32. Leading blanks are
        // not trimmed and fail the check below, as does an empty file.
        while (!kept.empty() && std::isspace(static_cast<unsigned char>(kept.back()))) {
            kept.pop_back();
        }
        if (IsIdentifier(kept)) return kept;
        // Replacing it silently would make every protected save read as fresh, with no trace.
        std::filesystem::path aside = DataDirectory::AsideName(file);
        std::filesystem::rename(file, aside, error);
        if (error) return ProcessIdentifier(file, "it is damaged and cannot be moved aside");
        spdlog::error(
            "device: {} is damaged; kept as {}. A new identifier is made, so values protected "
            "with the old one read as absent",
            file.string(), aside.string());
    }
    std::string made = RandomIdentifier();
    if (!(std::ofstream(file) << made << '\n'))
        return ProcessIdentifier(file, "it cannot be written");
    return made;
}

// An identifier for this process alone: each launch would get another, so values protected with
// it do not read back next time. Said once, loudly.
std::string Device::ProcessIdentifier(const std::filesystem::path& file, const std::string& why) {
    unkeptIdentifier = RandomIdentifier();
    spdlog::error(
        "device: the identifier cannot be kept in {} ({}); this launch uses one of its own and "
        "values protected with it will not read back at the next launch",
        file.string(), why);
    return *unkeptIdentifier;
}

std::string Device::UniqueIdentifier() {
    // The override is never copied into the cache, so lifting it brings back the identifier
    // derived earlier.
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
    // The cached value may come from the old directory or from none; the next request derives it
    // again.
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
    // With no override this starts from the real time and leaves the clock fixed: AdvanceClock(60)
    // sets it a minute ahead, where it stays until moved again.
    clock = Now().Plus(seconds);
}

void Device::Reset() {
    dataDirectory.reset();
    identifier.reset();
    derivedIdentifier.reset();
    unkeptIdentifier.reset();
    language.reset();
    clock.reset();
}
