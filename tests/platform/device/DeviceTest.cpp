#include <cstdlib>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "support/TempDirectory.h"

namespace {

TEST(SystemLanguageTest, LocaleNamesMapToTheDeviceLanguage) {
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
    EXPECT_EQ(time->Plus(-86400 * 365).ToText(), "2025-12-31 23:59:30");
    EXPECT_EQ(LocalDateTime::Parse("2028-03-01 00:00:00")->Plus(-1).ToText(),
              "2028-02-29 23:59:59");
    EXPECT_EQ(time->Plus(60).SecondsSince(*time), 60);
    for (const char* bad : {"2026-02-30 10:00:00", "2026-12-23", "2026-12-23 25:00:00",
                            "2026-1-23 10:00:00", "26-12-23 10:00:00x", "abcd-ef-gh ij:kl:mn"}) {
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
    }
}

TEST(LocalDateTimeTest, MovesPastTheEndsOfTheCalendarStopThere) {
    struct Case {
        const char* from;
        int64_t seconds;
        const char* to;
    };
    const Case cases[] = {
        {"2026-12-23 10:00:00", std::numeric_limits<int64_t>::max(), "9999-12-31 23:59:59"},
        {"2026-12-23 10:00:00", std::numeric_limits<int64_t>::min(), "1900-01-01 00:00:00"},
        {"9999-12-31 23:59:59", 1, "9999-12-31 23:59:59"},
        {"1900-01-01 00:00:00", -1, "1900-01-01 00:00:00"},
        {"9999-12-31 23:59:59", std::numeric_limits<int64_t>::min(), "1900-01-01 00:00:00"},
        {"9999-12-31 23:59:58", 1, "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalDateTime::Parse(c.from)->Plus(c.seconds).ToText(), c.to)
            << c.from << " + " << c.seconds;
    }
}

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, TheIdentifierIsStableHexAndNeverTheMachineIdItself) {
    std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    std::ifstream machine("/etc/machine-id");
    std::string machineId;
    if (machine >> machineId) {
        EXPECT_NE(id, machineId);
    }
    Device::OverrideIdentifier("abc");
    EXPECT_EQ(Device::UniqueIdentifier(), "abc");
}

TEST_F(DeviceTest, AnOverriddenClockStandsStillUntilAdvanced) {
    Device::OverrideClock(LocalDateTime::Parse("2026-12-23 10:00:00"));
    EXPECT_EQ(Device::Now().ToText(), "2026-12-23 10:00:00");
    Device::AdvanceClock(3600 * 14);
    EXPECT_EQ(Device::Now().ToText(), "2026-12-24 00:00:00");
    Device::OverrideLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Device::Language(), SystemLanguage::Korean);
}

}  // namespace
