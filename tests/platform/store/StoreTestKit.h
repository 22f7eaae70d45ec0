#pragma once
// Real SQLite files for the preferences store's tests: a second connection (as another program
// would hold the database), a damaged key index, and what was moved aside.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include <gtest/gtest.h>

// A connection of its own to the database file, as another process would have.
class OtherConnection {
public:
    explicit OtherConnection(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
    }
    ~OtherConnection() { sqlite3_close(database); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Runs `sql`; a failure fails the test.
    void Run(const std::string& sql) {
        char* message = nullptr;
        int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(result, SQLITE_OK) << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }
    // The first column of the first row of `sql`, as an integer (0 when there is none).
    int64_t Number(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
        int64_t number =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
        sqlite3_finalize(statement);
        return number;
    }
    // Whether SQLite's quick check finds the file sound.
    bool QuickCheckPasses() {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &statement, nullptr) !=
            SQLITE_OK) {
            return false;
        }
        bool sound =
            sqlite3_step(statement) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
        sqlite3_finalize(statement);
        return sound;
    }

private:
    sqlite3* database = nullptr;
};

// Overwrites the page of the prefs table's primary-key index with junk, leaving the table's own
// pages readable: the kind of damage a plain read of the table does not notice.
inline void DamageKeyIndex(const std::filesystem::path& file) {
    int64_t page = 0;
    int64_t pageSize = 0;
    {
        OtherConnection reader(file);
        page = reader.Number(
            "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = 'prefs'");
        pageSize = reader.Number("PRAGMA page_size");
    }
    ASSERT_GT(page, 1);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp((page - 1) * pageSize);
    std::string junk(static_cast<size_t>(pageSize), '\xa5');
    out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    ASSERT_TRUE(out.good());
}

// The names of the files in `directory` that start with `prefix`.
inline std::vector<std::string> FilesStartingWith(const std::filesystem::path& directory,
                                                  const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}
