#pragma once
// The preferences store: named strings and integers kept in one SQLite database.
//
// Reads and writes work on the values in memory, so they never wait for the disk. Save() hands
// every change made since the previous Save() to a writer thread, which commits them as one
// transaction (WAL, synchronous=FULL): a crash or a kill keeps either all of a save or none of
// it.
//
// Only a damaged file is ever moved aside: one SQLite reads as not a database or as corrupt, or
// that fails the quick check on opening. Values still readable from it go to a fresh database;
// so do all the values when a write finds the file damaged. Any other trouble on opening (a
// file this process may not read, no room, a lock held by another program) leaves the file as
// it is: the session runs on the values in memory and Problem() says why. A read-only file or
// directory is read as it is and its values are kept. A write that fails (disk full, a lock
// held past the busy timeout) is logged, the values stay in memory and the next Save() tries
// again.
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
    // Why this session's values are kept in memory only, though a file was given (it could not
    // be opened, read or written); empty while saves go to the file.
    const std::string& Problem() const { return problem; }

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

    using Values = std::map<std::string, Entry, std::less<>>;

    // Opening (main thread, before the writer starts). Each step returns an SQLite result code.
    void Open();
    int TryOpen();
    int ReadAsItIs();
    int LoadAll(sqlite3* source);
    int QuickCheck();
    void KeepInMemoryOnly(const std::string& reason);
    void CloseDatabase();
    void MoveAside();
    static sqlite3* OpenForWriting(const std::filesystem::path& file, int& result);

    void WriterLoop();
    bool Write(const std::vector<Change>& batch);
    int Commit(const std::vector<Change>& batch);
    static std::vector<Change> AllOf(const Values& values);
    static void Apply(const std::vector<Change>& batch, Values& target);

    std::filesystem::path file;
    Values values;
    std::vector<Change> unsaved;
    std::string problem;  // set while opening only

    sqlite3* database = nullptr;  // the writer's alone once it runs (it may replace it)
    // The writer's own copy of the values as of the latest batch it took: what a fresh database
    // is filled with when the file turns out damaged. Writer thread only once it runs.
    Values latestSaved;
    bool rebuildPending = false;  // the next write fills a fresh database with latestSaved
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::vector<Change> queued;  // saved, not yet written; guarded by mutex
    // Save() calls so far, and the last of them whose changes the writer has tried. The writer
    // wakes while attemptedSerial < savedSerial and Flush() waits for attemptedSerial to reach
    // its target, so neither can miss a Save() made while a commit is under way.
    uint64_t savedSerial = 0;
    uint64_t attemptedSerial = 0;
    bool stopping = false;
    bool lastWriteFailed = false;
    std::thread writer;
};
