#pragma once
// The preferences store: named strings and integers kept in one SQLite database.
//
// Reads and writes work on the values in memory, so they never wait for the disk. Save() hands
// every change made since the previous Save() to a writer thread, which commits them as one
// transaction (WAL, synchronous=FULL): a crash or a kill keeps either all of a save or none of
// it. A database that cannot be opened is moved aside (logged) and a fresh one is started. A
// write that fails (disk full, read-only directory) is logged, the values stay in memory and
// the next Save() tries again.
//
// All calls are made on the main thread; only the writer thread touches the database after
// opening.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;

class PreferencesStore {
public:
    // Opens or creates the database file; an empty path keeps everything in memory only.
    explicit PreferencesStore(std::filesystem::path file = {});
    ~PreferencesStore();  // saves nothing new, but waits for what was saved to be written
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // A string stored under key, or the fallback when there is none (or it is an integer).
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // An integer stored under key, or the fallback when there is none (or it is a string).
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;
    // The stored value as text whatever its kind; nullopt when absent.
    std::optional<std::string> GetText(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last Save() to disk, as one transaction, off this thread.
    void Save();
    // Waits until everything saved so far has been written or has failed.
    void Flush();

    // Caps the database at `pages` pages of 4 KiB (0: no cap), so a write past the cap fails
    // as on a full disk.
    void LimitPages(int pages);

    const std::filesystem::path& File() const { return file; }
    // Whether the latest write attempt failed (the values are kept in memory meanwhile).
    bool LastWriteFailed() const;

private:
    struct Entry {
        bool isInt = false;
        int number = 0;
        std::string text;
    };
    struct Change {
        std::string key;             // empty with deleteAll
        std::optional<Entry> value;  // nullopt: delete
        bool deleteAll = false;
    };

    void Open();
    bool TryOpen();
    void MoveAside();
    bool LoadAll();
    void WriterLoop();
    bool Commit(const std::vector<Change>& batch);

    std::filesystem::path file;
    std::map<std::string, Entry, std::less<>> values;
    std::vector<Change> unsaved;

    sqlite3* database = nullptr;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::vector<Change> queued;    // saved, not yet written; guarded by mutex
    uint64_t savedSerial = 0;      // Save() calls so far
    uint64_t attemptedSerial = 0;  // the last Save() whose changes the writer has tried
    bool stopping = false;
    bool lastWriteFailed = false;
    std::thread writer;
};
