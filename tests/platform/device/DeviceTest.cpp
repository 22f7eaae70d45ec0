/*
 * Checks what the program learns about its device: the language from locale names, local calendar
 * time, a lasting identifier and a clock that tests can set. Plain calendar arithmetic ignores
 * time zones, so only the test of zoned elapsed time sets one. Device keeps its state for the
 * whole process, which is why its fixture resets it after each test. Some tests also reset it
 * midway, so that the next call has to rely on the file on disk.
 */
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/LogCapture.h"
#include "platform/device/Device.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDirectory.h"

namespace {

TEST(SystemLanguageTest, LocaleNamesMapToTheDeviceLanguage) {
    // Letter case and the encoding suffix make no difference, while for Chinese the region picks
    // the script. "C" and "POSIX" are valid locales that name no language.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"el_GR.UTF-8", SystemLanguage::Greek},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"nb_NO", SystemLanguage::Norwegian},
        {"EN_us", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (auto [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

// LANGUAGE is a list separated by colons and goes before LC_ALL. When it is empty it counts as not
// set, and LC_ALL decides.
TEST(SystemLanguageTest, TheFirstLanguageOfTheEnvironmentWins) {
    ::setenv("LANGUAGE", "fr:en", 1);
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(LanguageOfEnvironment(), SystemLanguage::French);
    ::setenv("LANGUAGE", "", 1);
    EXPECT_EQ(LanguageOfEnvironment(), SystemLanguage::German);
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
}

TEST(LocalDateTimeTest, ParsesPrintsAndMovesAcrossTheCalendar) {
    auto time = LocalDateTime::Parse("2026-12-31 23:59:30");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->Plus(45).ToText(), "2027-01-01 00:00:15");
    // 2026 has 365 days, so this lands on the same date a year earlier.
    EXPECT_EQ(time->Plus(-86400 * 365).ToText(), "2025-12-31 23:59:30");
    EXPECT_EQ(LocalDateTime::Parse("2028-03-01 00:00:00")->Plus(-1).ToText(),
              "2028-02-29 23:59:59");
    EXPECT_EQ(time->Plus(60).SecondsSince(*time), 60);
    // These fail for a day the month lacks, a missing time, an hour out of range, a month without
    // its leading zero, a malformed year with trailing text, and letters for digits.
    for (const char* bad : {"2026-02-30 10:00:00", "2026-12-23", "2026-12-23 25:00:00",
                            "2026-1-23 10:00:00", "26-12-23 10:00:00x", "abcd-ef-gh ij:kl:mn"}) {
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
    }
}

struct CalendarMove {
    const char* from;
    int64_t seconds;
    const char* to;
};

TEST(LocalDateTimeTest, MovesByTheGregorianCalendar) {
    const CalendarMove moves[] = {
        {"2100-02-28 23:00:00", 3600, "2100-03-01 00:00:00"},  // a century: no leap day
        {"2000-02-28 23:00:00", 3600, "2000-02-29 00:00:00"},  // every 400 years: a leap day
        {"1999-12-31 23:59:59", 1, "2000-01-01 00:00:00"},
        {"2026-03-29 01:30:00", 3600, "2026-03-29 02:30:00"},  // no daylight saving in the fields
        {"1901-01-01 00:00:00", -1, "1900-12-31 23:59:59"},
        {"2026-12-24 12:00:00", 86400LL * 365 * 100 + 86400 * 24, "2126-12-24 12:00:00"},
    };
    for (const CalendarMove& move : moves) {
        const LocalDateTime from = *LocalDateTime::Parse(move.from);
        const LocalDateTime to = from.Plus(move.seconds);
        EXPECT_EQ(to.ToText(), move.to) << move.from;
        // SecondsSince must undo Plus exactly, for moves back in time as well.
        EXPECT_EQ(to.SecondsSince(from), move.seconds) << move.from;
    }
    EXPECT_TRUE(LocalDateTime::Parse("2000-02-29 12:00:00"));
    EXPECT_FALSE(LocalDateTime::Parse("2100-02-29 12:00:00"));
}

TEST(LocalDateTimeTest, AMoveOffTheCalendarStopsAtItsEnd) {
    const LocalDateTime now = *LocalDateTime::Parse("2026-12-24 12:00:00");
    // Adding the largest or smallest 64-bit value to a time could overflow, so the result must be
    // held to the calendar's ends.
    EXPECT_EQ(now.Plus(std::numeric_limits<int64_t>::max()).ToText(), "9999-12-31 23:59:59");
    EXPECT_EQ(now.Plus(std::numeric_limits<int64_t>::min()).ToText(), "1900-01-01 00:00:00");
    // This move is nowhere near overflowing, but its 8000 years lead beyond 9999.
    EXPECT_EQ(now.Plus(86400LL * 366 * 8000).ToText(), "9999-12-31 23:59:59");
}

// Runs in a zone with daylight saving.
class BerlinTime : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
};

TEST_F(BerlinTime, ElapsedTimeFollowsTheZonesClockChanges) {
    // Fields alone would give wrong answers here. From 02:30 to 02:10 there are 30 minutes to the
    // change and 10 after it, so 40. From 01:30 to 03:30 in October the repeated hour makes three.
    // From June to December it adds one hour to 183 days.
    const struct {
        const char *from, *to;
        int64_t seconds;
    } spans[] = {
        // Clocks go back at 03:00 to 02:00: 02:30 before the change, 02:10 after it.
        {"2026-10-25 02:30:00", "2026-10-25 02:10:00", 40 * 60},
        {"2026-10-25 01:30:00", "2026-10-25 03:30:00", 3 * 3600},
        // Clocks go forward at 02:00 to 03:00: the skipped hour never ran.
        {"2026-03-29 01:30:00", "2026-03-29 03:30:00", 3600},
        {"2026-12-01 10:00:00", "2026-12-01 09:00:00", -3600},  // set back by hand
        {"2026-06-01 12:00:00", "2026-12-01 12:00:00", 183 * 86400LL + 3600},
    };
    for (const auto& span : spans) {
        const LocalDateTime from = *LocalDateTime::Parse(span.from);
        const LocalDateTime to = *LocalDateTime::Parse(span.to);
        EXPECT_EQ(to.ZonedSecondsSince(from), span.seconds) << span.from << " -> " << span.to;
    }
}

class DeviceTest : public ::testing::Test {
protected:
    // Overrides of the identifier, clock and language would otherwise carry over into later tests.
    void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, TheIdentifierIsStableHexAndNeverTheMachineIdItself) {
    std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    std::ifstream machine("/etc/machine-id");
    std::string machineId;
    // The comparison is skipped on a machine where this file is missing or empty.
    if (machine >> machineId) {
        EXPECT_NE(id, machineId);
    }
    Device::OverrideIdentifier("abc");
    EXPECT_EQ(Device::UniqueIdentifier(), "abc");
}

bool IsIdentifier(const std::string& id) {
    // The length is tested as well because an empty string has no wrong character either.
    // Upper-case digits do not pass.
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that can't be opened yields an empty string, which fails the comparisons with a made
    // identifier.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DeviceTest, WithoutAMachineIdOneIdentifierIsMadeAndKeptInTheDataDirectory) {
    TempDirectory directory;
    std::string made = Device::KeptIdentifier(directory.Path());
    EXPECT_TRUE(IsIdentifier(made)) << made;
    EXPECT_EQ(Contents(directory / "device-id"), made + "\n");
    // The reset comes between the two calls so that the second has to find the identifier in the
    // file.
    Device::Reset();
    EXPECT_EQ(Device::KeptIdentifier(directory.Path()), made);
}

TEST_F(DeviceTest, ADamagedIdentifierFileIsKeptAsideAndSaidBeforeANewOneIsMade) {
    const char* damaged[] = {
        "", "0123456789abcdef",
        "0123456789abcdef0123456789abcdeg\n",   // 32 characters, not all hex digits
        "0123456789abcdef0123456789abcdef0\n",  // one digit too many
    };
    for (const char* contents : damaged) {
        SCOPED_TRACE(contents);
        // A new directory for each case, so that exactly one file set aside can be expected below.
        TempDirectory directory;
        // The stream is a temporary and closes at the end of this statement, so the contents are
        // written before they are read.
        std::ofstream(directory / "device-id") << contents;
        LogCapture log;
        std::string made = Device::KeptIdentifier(directory.Path());
        EXPECT_TRUE(IsIdentifier(made)) << made;
        EXPECT_TRUE(log.Contains("device-id")) << "the damage was not said";
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
            // Only the start of the name is matched, and the replaced contents must survive
            // unchanged under it.
            if (!entry.path().filename().string().starts_with("device-id.broken")) continue;
            ++aside;
            EXPECT_EQ(Contents(entry.path()), contents);
        }
        EXPECT_EQ(aside, 1);
        Device::Reset();
        // The new identifier must also have been stored where the damaged one was, or a different
        // one would come back.
        EXPECT_EQ(Device::KeptIdentifier(directory.Path()), made);
    }
}

TEST_F(DeviceTest, AnIdentifierThatCannotBeKeptIsSaidOnceAndLastsTheProcess) {
    TempDirectory directory;
    std::ofstream(directory / "plain-file") << "not a directory";
    // No directory can be made below a regular file, whatever rights the user running the test
    // has.
    std::filesystem::path unusable = directory / "plain-file" / "tarvolo";
    std::string first;
    {
        LogCapture log;
        first = Device::KeptIdentifier(unusable);
        EXPECT_TRUE(log.Contains("device-id"));
    }
    // The first capture has ended, so this one sees messages from the second call alone. There is
    // no reset between the calls, because the identifier has to last without a file.
    LogCapture log;
    EXPECT_EQ(Device::KeptIdentifier(unusable), first);
    EXPECT_FALSE(log.Contains("device-id")) << "said more than once";
    EXPECT_TRUE(IsIdentifier(first)) << first;
}

TEST_F(DeviceTest, AnOverriddenClockStandsStillUntilAdvanced) {
    Device::OverrideClock(LocalDateTime::Parse("2026-12-23 10:00:00"));
    EXPECT_EQ(Device::Now().ToText(), "2026-12-23 10:00:00");
    // Fourteen hours from 10:00 reach midnight, so the date changes too. The exact text can be
    // expected because the clock does not run by itself.
    Device::AdvanceClock(3600 * 14);
    EXPECT_EQ(Device::Now().ToText(), "2026-12-24 00:00:00");
    Device::OverrideLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Device::Language(), SystemLanguage::Korean);
}

}  // namespace
