#pragma once
// Device services the game asks for: the unique device identifier, the system language and the
// local clock. Each can be overridden (command line, console, tests).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/LocalDateTime.h"
#include "platform/device/SystemLanguage.h"

class Device {
public:
    // A stable identifier of this machine for this game: 32 hex digits derived from the
    // machine id with a hash of the game's own (never the machine id itself). Where the machine
    // has no id, a random one is made once and kept in the data directory; without a data
    // directory, or where it cannot be kept (logged once), it lasts for this process only.
    static std::string UniqueIdentifier();
    static SystemLanguage Language();
    static LocalDateTime Now();

    // The identifier kept in DIRECTORY/device-id for a machine without a machine id; made and
    // kept there when missing. A damaged file is moved aside (logged) and a new one made.
    static std::string KeptIdentifier(const std::filesystem::path& directory);
    // Where the identifier of a machine without a machine id is kept.
    static void UseDataDirectory(std::optional<std::filesystem::path> directory);
    static void OverrideIdentifier(std::optional<std::string> identifier);
    static void OverrideLanguage(std::optional<SystemLanguage> language);
    // Fixes the clock at a time; it then moves only with AdvanceClock. nullopt: the real clock.
    static void OverrideClock(std::optional<LocalDateTime> time);
    static void AdvanceClock(int64_t seconds);
    // Back to the real machine (tests).
    static void Reset();

private:
    static std::string DeriveIdentifier();
    static std::string ProcessIdentifier(const std::filesystem::path& file, const std::string& why);

    static inline std::optional<std::filesystem::path> dataDirectory;
    static inline std::optional<std::string> identifier;
    static inline std::optional<std::string> derivedIdentifier;
    static inline std::optional<std::string> unkeptIdentifier;  // one that could not be kept
    static inline std::optional<SystemLanguage> language;
    static inline std::optional<LocalDateTime> clock;
};
