/*
 * Checks that Settings takes its values from a JSON object of texts and gives the caller's
 * defaults when the file is missing or unusable. The values are static state shared by the
 * process, so the fixture clears them before and after each test. A missing file is silent, while
 * an unusable one logs a single line with its path.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "platform/audio/LogCapture.h"
#include "platform/store/Settings.h"
#include "support/TempDirectory.h"
#include "support/UnprivilegedScope.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Clear(); }
    void TearDown() override { Settings::Clear(); }

    TempDirectory folder;
    std::filesystem::path file = folder / "settings.json";
};

TEST_F(SettingsTest, AFileOfTextsGivesItsValuesAndAMissingFileLeavesTheDefaultsSilently) {
    Write(file, R"({"scoreServer": "http://10.0.0.1:8080", "saveKey": "k"})");
    Settings::LoadFile(file);
    EXPECT_EQ(Settings::Get("scoreServer", "none"), "http://10.0.0.1:8080");
    EXPECT_EQ(Settings::Get("saveKey", "none"), "k");

    LogCapture log;
    // Loaded on top of a good file, so getting the default also shows that the earlier values are
    // gone.
    Settings::LoadFile(folder / "absent.json");
    EXPECT_EQ(Settings::Get("scoreServer", "none"), "none");
    EXPECT_EQ(log.Lines(), 0u);
}

struct BadSettingsFile {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    bool needsPermissions = false;  // the case only shows when file permissions bind the reader
};

const std::vector<BadSettingsFile> badFiles = {
    {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
    {"no permission to read",
     [](const auto& file) {
         Write(file, R"({"scoreServer": "http://host"})");
         std::filesystem::permissions(file, std::filesystem::perms::none);
     },
     true},
    {"invalid JSON", [](const auto& file) { Write(file, R"({"scoreServer": "http://host",)"); }},
    {"not an object", [](const auto& file) { Write(file, R"(["scoreServer", "http://host"])"); }},
    {"a value that is not a text",
     [](const auto& file) { Write(file, R"({"scoreServer": "http://host", "saveKey": 12})"); }},
};

TEST_F(SettingsTest, AnUnusableFileIsOneLogLineAndTheDefaults) {
    for (const BadSettingsFile& bad : badFiles) {
        SCOPED_TRACE(bad.what);
        // What an earlier file gave does not survive a bad one.
        std::filesystem::remove_all(file);
        Write(file, R"({"scoreServer": "http://earlier", "saveKey": "earlier"})");
        Settings::LoadFile(file);
        // Without this, the defaults expected below could just mean that the earlier file never
        // loaded.
        ASSERT_EQ(Settings::Get("saveKey", "default"), "earlier");
        std::filesystem::remove(file);
        bad.make(file);

        // Made after the bad file, so only the load and its checks run inside the scope.
        UnprivilegedScope player;
        // Where permissions do not bind the reader, the unreadable file would load normally and
        // the case would fail for no reason.
        if (bad.needsPermissions && !UnprivilegedScope::Bound()) continue;
        LogCapture log;
        EXPECT_NO_THROW(Settings::LoadFile(file));
        EXPECT_EQ(log.Lines(), 1u);
        EXPECT_TRUE(log.Contains(file.string()));
        // In the last case scoreServer is a proper text and only saveKey is a number, yet both
        // give the default: one wrong value rejects the whole file.
        EXPECT_EQ(Settings::Get("scoreServer", "default"), "default");
        EXPECT_EQ(Settings::Get("saveKey", "default"), "default");
    }
}

}  // namespace
