#include "platform/store/PreferencesStore.h"

#include <chrono>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace {

bool Execute(sqlite3* database, const char* sql) {
    char* message = nullptr;
    int result = sqlite3_exec(database, sql, nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        spdlog::error("preferences: {}: {}", sql, message ? message : sqlite3_errstr(result));
        sqlite3_free(message);
        return false;
    }
    return true;
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path databaseFile)
    : file(std::move(databaseFile)) {
    if (file.empty()) return;
    Open();
    if (database) writer = std::thread([this] { WriterLoop(); });
}

PreferencesStore::~PreferencesStore() {
    if (writer.joinable()) {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        writer.join();
    }
    if (database) sqlite3_close(database);
}

// ---- opening (main thread, before the writer starts) ---------------------------------------

void PreferencesStore::Open() {
    if (TryOpen()) return;
    MoveAside();
    if (TryOpen()) return;
    spdlog::error("preferences: {} cannot be used; this session's changes will not be kept",
                  file.string());
    values.clear();
}

bool PreferencesStore::TryOpen() {
    sqlite3* opened = nullptr;
    int result =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        spdlog::warn("preferences: cannot open {}: {}", file.string(), sqlite3_errstr(result));
        sqlite3_close(opened);
        return false;
    }
    database = opened;
    sqlite3_busy_timeout(database, 2000);
    bool usable =
        Execute(database, "PRAGMA journal_mode=WAL") &&
        Execute(database, "PRAGMA synchronous=FULL") &&
        Execute(database,
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)") &&
        LoadAll();
    if (!usable) {
        sqlite3_close(database);
        database = nullptr;
        values.clear();
    }
    return usable;
}

bool PreferencesStore::LoadAll() {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &statement, nullptr) !=
        SQLITE_OK) {
        spdlog::warn("preferences: cannot read {}: {}", file.string(), sqlite3_errmsg(database));
        return false;
    }
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        Entry entry;
        if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
            entry.isInt = true;
            entry.number = static_cast<int>(sqlite3_column_int64(statement, 1));
        } else {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            entry.text = text ? text : "";
        }
        if (key) values[key] = std::move(entry);
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE) {
        spdlog::warn("preferences: {} is damaged: {}", file.string(), sqlite3_errstr(step));
        return false;
    }
    return true;
}

void PreferencesStore::MoveAside() {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = file;
    aside += ".broken-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        spdlog::error("preferences: cannot move {} aside: {}", file.string(), error.message());
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file;
        companion += suffix;
        std::filesystem::path companionAside = aside;
        companionAside += suffix;
        std::filesystem::rename(companion, companionAside, error);
    }
    spdlog::error("preferences: {} could not be read; moved to {} and starting afresh",
                  file.string(), aside.string());
}

// ---- values (main thread) ---------------------------------------------------------------------

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    auto found = values.find(key);
    if (found == values.end() || found->second.isInt) return std::string(fallback);
    return found->second.text;
}

int PreferencesStore::GetInt(std::string_view key, int fallback) const {
    auto found = values.find(key);
    if (found == values.end() || !found->second.isInt) return fallback;
    return found->second.number;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

std::optional<std::string> PreferencesStore::GetText(std::string_view key) const {
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second.isInt ? std::to_string(found->second.number) : found->second.text;
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Entry entry{false, 0, std::string(value)};
    values.insert_or_assign(std::string(key), entry);
    unsaved.push_back({std::string(key), std::move(entry)});
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    Entry entry{true, value, {}};
    values.insert_or_assign(std::string(key), entry);
    unsaved.push_back({std::string(key), entry});
}

void PreferencesStore::DeleteKey(std::string_view key) {
    auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    unsaved.push_back({std::string(key), std::nullopt});
}

void PreferencesStore::DeleteAll() {
    values.clear();
    unsaved.clear();
    unsaved.push_back({{}, std::nullopt, true});
}

void PreferencesStore::Save() {
    if (unsaved.empty()) return;
    if (!database) {
        unsaved.clear();  // memory only
        return;
    }
    {
        std::lock_guard lock(mutex);
        for (Change& change : unsaved) queued.push_back(std::move(change));
        ++savedSerial;
    }
    unsaved.clear();
    wake.notify_one();
}

void PreferencesStore::Flush() {
    std::unique_lock lock(mutex);
    // Done once the writer has tried every Save() made so far (a failed one waits for the
    // next Save() to try again, so it counts as tried).
    uint64_t target = savedSerial;
    drained.wait(lock, [this, target] { return !writer.joinable() || attemptedSerial >= target; });
}

void PreferencesStore::LimitPages(int pages) {
    Flush();
    std::lock_guard lock(mutex);  // the writer is idle and stays so while this runs
    if (!database) return;
    std::string pragma = "PRAGMA max_page_count=" + std::to_string(pages > 0 ? pages : 1073741823);
    Execute(database, pragma.c_str());
}

bool PreferencesStore::LastWriteFailed() const {
    std::lock_guard lock(mutex);
    return lastWriteFailed;
}

// ---- the writer thread ----------------------------------------------------------------------

void PreferencesStore::WriterLoop() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queued.empty(); });
        if (queued.empty()) break;  // stopping with nothing left
        std::vector<Change> batch = std::move(queued);
        queued.clear();
        uint64_t takenSerial = savedSerial;
        lock.unlock();
        bool written = Commit(batch);
        lock.lock();
        attemptedSerial = takenSerial;
        if (!written) {
            // Keep the batch ahead of anything saved meanwhile; the next Save() retries it.
            batch.insert(batch.end(), std::make_move_iterator(queued.begin()),
                         std::make_move_iterator(queued.end()));
            queued = std::move(batch);
        }
        if (written != !lastWriteFailed) {
            if (!written)
                spdlog::error("preferences: saving to {} failed; kept in memory", file.string());
            if (written) spdlog::info("preferences: saving to {} works again", file.string());
        }
        lastWriteFailed = !written;
        drained.notify_all();
        if (!written) {
            if (stopping) break;  // the values could not be kept; they were logged
            // Wait for the next Save() before retrying, rather than spinning on a full disk.
            wake.wait(lock,
                      [this, size = queued.size()] { return stopping || queued.size() > size; });
            if (stopping) {
                lock.unlock();
                Commit(queued);  // a last try on the way out
                lock.lock();
                break;
            }
        }
    }
    drained.notify_all();
}

bool PreferencesStore::Commit(const std::vector<Change>& batch) {
    if (!Execute(database, "BEGIN IMMEDIATE")) return false;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    bool ok = sqlite3_prepare_v2(database,
                                 "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                 -1, &upsert, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(database, "DELETE FROM prefs WHERE key = ?1", -1, &remove,
                                 nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < batch.size(); ++i) {
        const Change& change = batch[i];
        if (change.deleteAll) {
            ok = Execute(database, "DELETE FROM prefs");
            continue;
        }
        sqlite3_stmt* statement = change.value ? upsert : remove;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()),
                          SQLITE_TRANSIENT);
        if (change.value && change.value->isInt) {
            sqlite3_bind_int(statement, 2, change.value->number);
        } else if (change.value) {
            sqlite3_bind_text(statement, 2, change.value->text.data(),
                              static_cast<int>(change.value->text.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    if (!ok)
        spdlog::error("preferences: write to {} failed: {}", file.string(),
                      sqlite3_errmsg(database));
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (ok && Execute(database, "COMMIT")) return true;
    Execute(database, "ROLLBACK");
    return false;
}
