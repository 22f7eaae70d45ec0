#include <csignal>
#include <fstream>
#include <regex>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/store/PreferencesStore.h"
#include "support/TempDirectory.h"

namespace {

TEST(PreferencesStoreTest, KeepsTypedValuesAcrossReopeningAndForgetsUnsavedOnes) {
    TempDirectory directory;
    auto file = directory / "prefs.db";
    {
        PreferencesStore store(file);
        store.SetString("Name", "Ann Lee");
        store.SetInt("Count", -7);
        store.SetString("Gone", "x");
        store.SetString("Empty", "");
        store.Save();
        store.DeleteKey("Gone");
        store.Save();
        store.SetString("Unsaved", "lost");  // never saved
    }
    PreferencesStore store(file);
    EXPECT_EQ(store.GetString("Name"), "Ann Lee");
    EXPECT_EQ(store.GetInt("Count"), -7);
    EXPECT_EQ(store.GetString("Count", "fallback"), "fallback");  // an integer is not a string
    EXPECT_EQ(store.GetInt("Name", 5), 5);
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetText("Count"), "-7");
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_FALSE(store.HasKey("Unsaved"));

    store.DeleteAll();
    store.SetInt("After", 1);
    store.Save();
    store.Flush();
    PreferencesStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("Name"));
    EXPECT_EQ(reopened.GetInt("After"), 1);
}

TEST(PreferencesStoreTest, AnUnreadableDatabaseIsMovedAsideAndAFreshOneStarts) {
    TempDirectory directory;
    auto file = directory / "prefs.db";
    std::ofstream(file) << std::string(4096, 'x');  // not a database at all
    {
        PreferencesStore store(file);
        EXPECT_FALSE(store.HasKey("anything"));
        store.SetString("Fresh", "yes");
        store.Save();
    }
    EXPECT_EQ(PreferencesStore(file).GetString("Fresh"), "yes");
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
        if (entry.path().filename().string().starts_with("prefs.db.broken-")) ++asideCount;
    }
    EXPECT_EQ(asideCount, 1);
}

TEST(PreferencesStoreTest, AFailedWriteKeepsValuesInMemoryAndLaterSavesCatchUp) {
    TempDirectory directory;
    auto file = directory / "prefs.db";
    {
        PreferencesStore store(file);
        store.SetString("Before", "kept");
        store.Save();
        store.Flush();
        store.LimitPages(1);  // as if the disk were full
        store.SetString("Big", std::string(100000, 'b'));
        store.Save();
        store.Flush();
        EXPECT_TRUE(store.LastWriteFailed());
        EXPECT_EQ(store.GetString("Big").size(), 100000u);  // the game goes on with it
        store.LimitPages(0);
        store.SetInt("Later", 3);
        store.Save();
        store.Flush();
        EXPECT_FALSE(store.LastWriteFailed());
    }
    PreferencesStore reopened(file);
    EXPECT_EQ(reopened.GetString("Before"), "kept");
    EXPECT_EQ(reopened.GetString("Big").size(), 100000u);
    EXPECT_EQ(reopened.GetInt("Later"), 3);
}

TEST(PreferencesStoreTest, AKillDuringAStreamOfSavesLeavesEitherTheOldOrTheNewValue) {
    TempDirectory directory;
    std::filesystem::path script = directory / "saves.txt";
    {
        std::ofstream out(script);
        for (int i = 0; i < 200000; ++i) {
            out << "prefs set Name value-" << i << " with some length to it\n";
            out << "prefs set-int Count " << i << '\n';
        }
    }
    for (int round = 0; round < 3; ++round) {
        pid_t child = ::fork();
        if (child == 0) {
            ::execl(TARVOLO_EXECUTABLE, TARVOLO_EXECUTABLE, "--headless", "--data-dir",
                    directory.Path().c_str(), "--script", script.c_str(), nullptr);
            ::_exit(127);
        }
        // Let it commit for a while (the log grows with every save), then kill it mid-stream.
        auto wal = directory / "prefs.db-wal";
        for (int wait = 0; wait < 300; ++wait) {
            std::error_code error;
            if (std::filesystem::file_size(wal, error) > 64 * 1024 && !error) break;
            ::usleep(10000);
        }
        ::usleep(7000 * round);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the script ended before the kill";

        PreferencesStore store(directory / "prefs.db");
        EXPECT_TRUE(store.HasKey("Count")) << "round " << round;
        std::string name = store.GetString("Name");
        EXPECT_TRUE(std::regex_match(name, std::regex("value-[0-9]+ with some length to it")))
            << name;
        int count = store.GetInt("Count", -1);
        EXPECT_GE(count, 0);
    }
    int broken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
        if (entry.path().filename().string().find("broken") != std::string::npos) ++broken;
    }
    EXPECT_EQ(broken, 0);
}

}  // namespace
