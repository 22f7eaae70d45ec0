/*
 * Drives PreferencesStore against real database files through clean reopening, damage, a full
 * disk, locks held by a second connection and a killed process. Setters change values in memory,
 * Save() hands them to a writer that works in the background, and Flush() waits for that writer.
 * So a test flushes before it asks LastWriteFailed() or reopens the file beside a living store.
 * Where a store is saved and then simply destroyed, the values found on reopening show that
 * closing finishes the write.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <regex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "StoreTestKit.h"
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
        // Gone was already part of a save, so the deletion itself has to reach the file with the
        // next one.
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
    // GetText gives the integer as text, where GetString above gave the fallback.
    EXPECT_EQ(store.GetText("Count"), "-7");
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_FALSE(store.HasKey("Unsaved"));

    // One save has to carry both the clearing and the new key. The flush matters here because the
    // file is reopened while this store is still alive.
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
    // The file has been opened twice by now, so a count of one also shows that the second opening
    // accepted the fresh database.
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
        // The cap comes after Before has been flushed, so only the write of Big runs into it.
        store.LimitPages(1);  // as if the disk were full
        store.SetString("Big", std::string(100000, 'b'));
        store.Save();
        store.Flush();
        EXPECT_TRUE(store.LastWriteFailed());
        EXPECT_EQ(store.GetString("Big").size(), 100000u);  // the game goes on with it
        // Zero lifts the cap. Only Later is set from here on, so finding Big in the reopened file
        // proves that the failed write's values stayed due for the next save.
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

// A database as an older build or a tool leaves it: rollback journal, not yet WAL.
void MakeRollbackDatabase(const std::filesystem::path& file) {
    OtherConnection maker(file);
    maker.Run("PRAGMA journal_mode=DELETE");
    maker.Run("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    maker.Run("INSERT INTO prefs VALUES ('Coins', 120), ('Name', 'Ann')");
}

TEST(PreferencesStoreTest, ADatabaseLockedByAnotherProgramIsLeftAloneAndReadOnceItIsFree) {
    TempDirectory directory;
    auto file = directory / "prefs.db";
    MakeRollbackDatabase(file);
    {
        OtherConnection holder(file);
        // With a rollback journal an exclusive transaction shuts out readers as well, so the store
        // cannot even load the saved values; under WAL it could still read them.
        holder.Run("BEGIN EXCLUSIVE");
        {
            PreferencesStore store(file);
            EXPECT_NE(store.Problem(), "");
            store.SetInt("Coins", 5);  // this session goes on in memory
            store.Save();
            store.Flush();
            EXPECT_EQ(store.GetInt("Coins"), 5);
        }
        holder.Run("COMMIT");
    }
    EXPECT_TRUE(FilesStartingWith(directory.Path(), "prefs.db.broken").empty());
    PreferencesStore store(file);
    EXPECT_EQ(store.Problem(), "");
    // The saved 120 and not the session's 5: values set while the file could not be read are not
    // written over it, even once the lock is gone.
    EXPECT_EQ(store.GetInt("Coins"), 120);
    EXPECT_EQ(store.GetString("Name"), "Ann");
}

TEST(PreferencesStoreTest, ASaveDuringACommitThatWaitsOnAnotherProgramsLockIsNotLost) {
    TempDirectory directory;
    auto file = directory / "prefs.db";
    PreferencesStore store(file);
    OtherConnection holder(file);
    // Takes the write lock only. The store is already open, so it is its commit that has to wait.
    holder.Run("BEGIN IMMEDIATE");
    store.SetInt("A", 1);
    store.Save();
    // Give the writer time to start its commit, which waits on the lock; a second Save() then
    // arrives while that commit is under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    store.SetInt("B", 2);
    store.Save();
    // Flush() runs on its own thread so that a hang can be timed. The future's destructor would
    // block on a hung flush, so the timeout branch first frees the lock and saves again to get the
    // writer moving, and only then fails.
    auto flushed = std::async(std::launch::async, [&store] { store.Flush(); });
    if (flushed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        holder.Run("COMMIT");
        store.SetInt("Unstick", 1);
        store.Save();
        flushed.wait();
        FAIL() << "Flush() kept waiting for a write that had already failed";
    }
    EXPECT_TRUE(store.LastWriteFailed());  // the lock is still held
    holder.Run("COMMIT");
    // Only C is set after the lock is released, yet A and B must arrive with it: values from
    // failed commits stay pending.
    store.SetInt("C", 3);
    store.Save();
    store.Flush();
    EXPECT_FALSE(store.LastWriteFailed());
    PreferencesStore reopened(file);
    for (const char* key : {"A", "B", "C"}) EXPECT_TRUE(reopened.HasKey(key)) << key;
}

TEST(PreferencesStoreTest, ADamagedKeyIndexIsFoundAtOpeningAndTheValuesGoToAFreshFile) {
    TempDirectory directory;
    auto file = directory / "prefs.db";
    {
        PreferencesStore store(file);
        store.SetString("Name", "Ann");
        store.SetInt("Coins", 120);
        store.Save();
    }
    // Done between two stores, so the damage is already there when the next one opens. The table's
    // own rows can still be read, which is how Name and Coins survive.
    DamageKeyIndex(file);
    {
        PreferencesStore store(file);
        EXPECT_EQ(store.GetString("Name"), "Ann");
        store.SetInt("Later", 1);
        store.Save();
        store.Flush();
        EXPECT_FALSE(store.LastWriteFailed());
        EXPECT_EQ(store.Problem(), "");
    }
    EXPECT_EQ(FilesStartingWith(directory.Path(), "prefs.db.broken").size(), 1u);
    EXPECT_TRUE(OtherConnection(file).QuickCheckPasses());
    PreferencesStore reopened(file);
    EXPECT_EQ(reopened.GetString("Name"), "Ann");
    EXPECT_EQ(reopened.GetInt("Coins"), 120);
    EXPECT_EQ(reopened.GetInt("Later"), 1);
}

TEST(PreferencesStoreTest, AWriteThatFindsTheFileDamagedMovesItAsideAndKeepsEveryValue) {
    TempDirectory directory;
    auto file = directory / "prefs.db";
    {
        PreferencesStore seed(file);
        seed.SetString("Name", "Ann");
        seed.SetInt("Coins", 120);
        seed.Save();
    }
    {
        // Opened while the file is still sound, so the damage is first met by the write and not by
        // the check at opening.
        PreferencesStore store(file);
        DamageKeyIndex(file);
        // Another program's write makes the store read the file again rather than its cache.
        OtherConnection(file).Run("PRAGMA user_version=1");
        store.SetInt("Coins", 130);
        store.Save();
        store.Flush();
        EXPECT_FALSE(store.LastWriteFailed());
    }
    EXPECT_EQ(FilesStartingWith(directory.Path(), "prefs.db.broken").size(), 1u);
    EXPECT_TRUE(OtherConnection(file).QuickCheckPasses());
    PreferencesStore reopened(file);
    // Name was not set in this session, so its presence shows that the fresh file received the
    // full set of values and not just the changed Coins.
    EXPECT_EQ(reopened.GetString("Name"), "Ann");
    EXPECT_EQ(reopened.GetInt("Coins"), 130);
}

TEST(PreferencesStoreTest, AKillDuringAStreamOfSavesLeavesEitherTheOldOrTheNewValue) {
    TempDirectory directory;
    std::filesystem::path script = directory / "saves.txt";
    {
        // The inner scope closes the stream, so the whole script is on disk before a child opens
        // it. Its length is there to keep the child saving until it is killed.
        std::ofstream out(script);
        for (int i = 0; i < 200000; ++i) {
            out << "prefs set Name value-" << i << " with some length to it\n";
            out << "prefs set-int Count " << i << '\n';
        }
    }
    // The extra sleep before the kill is 0, 7 and 14 ms in turn, so the rounds do not all stop at
    // the same point in the stream.
    for (int round = 0; round < 3; ++round) {
        pid_t child = ::fork();
        if (child == 0) {
            ::execl(TARVOLO_EXECUTABLE, TARVOLO_EXECUTABLE, "--headless", "--data-dir",
                    directory.Path().c_str(), "--script", script.c_str(), nullptr);
            ::_exit(127);
        }
        // Let it commit for a while (the log grows with every save), then kill it mid-stream.
        // The wait is bounded generously: a sanitizer build on a busy machine takes seconds to
        // load the content before its first save.
        auto wal = directory / "prefs.db-wal";
        for (int wait = 0; wait < 3000; ++wait) {
            std::error_code error;
            // When the log does not exist yet, file_size returns the largest possible value, which
            // passes the size test; the error check keeps that from ending the wait at once.
            if (std::filesystem::file_size(wal, error) > 64 * 1024 && !error) break;
            ::usleep(10000);
        }
        ::usleep(7000 * round);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that finished the script or failed to start exits by itself, and such a round
        // would prove nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the script ended before the kill";

        PreferencesStore store(directory / "prefs.db");
        EXPECT_TRUE(store.HasKey("Count")) << "round " << round;
        std::string name = store.GetString("Name");
        // The pattern must match the whole text, so a value cut short fails. The number is left
        // open because the kill can land after any save.
        EXPECT_TRUE(std::regex_match(name, std::regex("value-[0-9]+ with some length to it")))
            << name;
        // The fallback of -1 makes a count that is not stored as an integer fail the check below.
        int count = store.GetInt("Count", -1);
        EXPECT_GE(count, 0);
    }
    // A killed process must leave a database that opens in place, so none of the openings may have
    // moved it aside as damaged.
    int broken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
        if (entry.path().filename().string().find("broken") != std::string::npos) ++broken;
    }
    EXPECT_EQ(broken, 0);
}

}  // namespace
