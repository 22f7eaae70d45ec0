#include "platform/store/PreferencesStore.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "platform/store/DataDirectory.h"

namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int busyTimeoutMilliseconds = 2000;

// Runs `sql`; returns SQLite's result code.
int Run(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

// Whether a result code says the file itself is damaged (rather than locked, unreadable, full).
bool IsDamage(int result) {
    int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsLocked(int result) {
    int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A read-only URI for `file` that takes it as it is: no WAL files made or read, no locks.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char digits[] = "0123456789ABCDEF";
            uri += '%';
            uri += digits[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += digits[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path databaseFile)
    : file(std::move(databaseFile)) {
    if (file.empty()) return;
    Open();
    if (database) {
        latestSaved = values;
        writer = std::thread([this] { WriterLoop(); });
    }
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
    CloseDatabase();
}

// ---- opening (main thread, before the writer starts) ---------------------------------------

void PreferencesStore::Open() {
    int result = TryOpen();
    if (result == SQLITE_OK) return;
    if (!IsDamage(result)) {
        // Locked, unreadable, no room: the file may be fine, so it is left for the next launch.
        KeepInMemoryOnly(std::string("it cannot be opened: ") + sqlite3_errstr(result));
        return;
    }
    CloseDatabase();
    MoveAside();
    database = OpenForWriting(file, result);
    if (!database) {
        KeepInMemoryOnly(std::string("a fresh one cannot be made: ") + sqlite3_errstr(result));
        return;
    }
    // Values still read from the damaged file (its table may be whole when an index is not).
    if (!values.empty() && (result = Commit(AllOf(values))) != SQLITE_OK) {
        spdlog::error(
            "preferences: the values read from the damaged file could not be written "
            "to a fresh {}: {}; kept in memory",
            file.string(), sqlite3_errstr(result));
    }
}

// Opens the file for reading and writing in WAL mode and loads it; SQLITE_OK when it is fit.
int PreferencesStore::TryOpen() {
    int result = SQLITE_OK;
    database = OpenForWriting(file, result);
    if (!database) {
        // The WAL files cannot be made (read-only directory) or the file not opened for writing.
        if (IsDamage(result) || IsLocked(result)) return result;
        return ReadAsItIs() == SQLITE_OK ? SQLITE_OK : result;
    }
    if (sqlite3_db_readonly(database, "main") == 1) {
        CloseDatabase();
        return ReadAsItIs() == SQLITE_OK ? SQLITE_OK : SQLITE_READONLY;
    }
    if ((result = LoadAll(database)) != SQLITE_OK) {
        values.clear();
        return result;
    }
    if ((result = QuickCheck()) != SQLITE_OK) {
        spdlog::error("preferences: {} fails the quick check; {} values read from it are kept",
                      file.string(), values.size());
    }
    return result;
}

// Opens `file` (made when missing) in WAL mode with the prefs table; nullptr with `result` set
// when it cannot be.
sqlite3* PreferencesStore::OpenForWriting(const std::filesystem::path& file, int& result) {
    sqlite3* opened = nullptr;
    result =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
        // A file opened read-only cannot take WAL mode; it is read as it is (see TryOpen).
        if (sqlite3_db_readonly(opened, "main") == 1) return opened;
        for (const char* sql :
             {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)"}) {
            if ((result = Run(opened, sql)) != SQLITE_OK) break;
        }
    }
    if (result == SQLITE_OK) return opened;
    sqlite3_close(opened);  // the caller says what became of the file, in one line
    return nullptr;
}

// The file cannot be written: its values are read as they are, and the session keeps its
// changes in memory.
int PreferencesStore::ReadAsItIs() {
    sqlite3* reader = nullptr;
    int result = sqlite3_open_v2(ImmutableUri(file).c_str(), &reader,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (result == SQLITE_OK) result = LoadAll(reader);
    sqlite3_close(reader);
    if (result != SQLITE_OK) {
        values.clear();
        return result;
    }
    KeepInMemoryOnly("it cannot be written; its values were read as they are");
    return SQLITE_OK;
}

int PreferencesStore::LoadAll(sqlite3* source) {
    sqlite3_stmt* statement = nullptr;
    int result =
        sqlite3_prepare_v2(source, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    if (result != SQLITE_OK) {
        spdlog::warn("preferences: cannot read {}: {}", file.string(), sqlite3_errmsg(source));
        return result;
    }
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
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
    if (result != SQLITE_DONE) {
        spdlog::warn("preferences: cannot read {}: {}", file.string(), sqlite3_errstr(result));
        return result;
    }
    return SQLITE_OK;
}

// Reading the table does not touch its key index, whose damage would only show when writing.
int PreferencesStore::QuickCheck() {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &statement, nullptr);
    if (result != SQLITE_OK) return result;
    result = sqlite3_step(statement);
    bool sound =
        result == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    sqlite3_finalize(statement);
    if (sound) return SQLITE_OK;
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_CORRUPT : result;
}

void PreferencesStore::KeepInMemoryOnly(const std::string& reason) {
    CloseDatabase();
    problem = file.string() + " is left as it is (" + reason +
              "); this session's changes are kept in memory only";
    spdlog::error("preferences: {}", problem);
}

void PreferencesStore::CloseDatabase() {
    if (database) sqlite3_close(database);
    database = nullptr;
}

void PreferencesStore::MoveAside() {
    std::filesystem::path aside = DataDirectory::AsideName(file);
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
    spdlog::error("preferences: {} is damaged; moved to {} and starting a fresh one", file.string(),
                  aside.string());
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
    if (!writer.joinable()) {  // memory only: no file, or one that cannot be used
        unsaved.clear();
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
    Run(database, pragma.c_str());
}

bool PreferencesStore::LastWriteFailed() const {
    std::lock_guard lock(mutex);
    return lastWriteFailed;
}

// ---- the writer thread ----------------------------------------------------------------------

void PreferencesStore::WriterLoop() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || attemptedSerial < savedSerial; });
        if (queued.empty()) {
            attemptedSerial = savedSerial;
            drained.notify_all();
            if (stopping) break;
            continue;
        }
        bool lastTry = stopping;  // on the way out, changes not yet written get one more try
        std::vector<Change> batch = std::move(queued);
        queued.clear();
        uint64_t takenSerial = savedSerial;
        lock.unlock();
        bool written = Write(batch);
        lock.lock();
        attemptedSerial = takenSerial;
        if (!written) {
            // Keep the batch ahead of anything saved meanwhile. The next Save() retries it (one
            // made during this attempt does so at once), rather than spinning on a full disk.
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
        if (lastTry) break;  // what could not be kept was logged
    }
    drained.notify_all();
}

// Commits `batch`; a file found damaged is moved aside and a fresh one gets every value.
bool PreferencesStore::Write(const std::vector<Change>& batch) {
    Apply(batch, latestSaved);
    if (!rebuildPending) {
        int result = database ? Commit(batch) : SQLITE_CANTOPEN;
        if (!IsDamage(result)) return result == SQLITE_OK;
        CloseDatabase();
        MoveAside();
        rebuildPending = true;
    }
    int result = SQLITE_OK;
    if (!database) database = OpenForWriting(file, result);
    if (!database || Commit(AllOf(latestSaved)) != SQLITE_OK) return false;
    rebuildPending = false;
    return true;
}

int PreferencesStore::Commit(const std::vector<Change>& batch) {
    int result = Run(database, "BEGIN IMMEDIATE");
    if (result != SQLITE_OK) {
        spdlog::error("preferences: write to {} failed: {}", file.string(),
                      sqlite3_errmsg(database));
        return result;
    }
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    result = sqlite3_prepare_v2(database,
                                "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                -1, &upsert, nullptr);
    if (result == SQLITE_OK) {
        result =
            sqlite3_prepare_v2(database, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr);
    }
    for (size_t i = 0; result == SQLITE_OK && i < batch.size(); ++i) {
        const Change& change = batch[i];
        if (change.deleteAll) {
            result = Run(database, "DELETE FROM prefs");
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
        result = sqlite3_step(statement);
        if (result == SQLITE_DONE) result = SQLITE_OK;
    }
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (result == SQLITE_OK) result = Run(database, "COMMIT");
    if (result == SQLITE_OK) return SQLITE_OK;
    spdlog::error("preferences: write to {} failed: {}", file.string(), sqlite3_errmsg(database));
    if (!sqlite3_get_autocommit(database)) Run(database, "ROLLBACK");
    return result;
}

// Every value as one batch that replaces whatever the database holds.
std::vector<PreferencesStore::Change> PreferencesStore::AllOf(const Values& all) {
    std::vector<Change> batch;
    batch.reserve(all.size() + 1);
    batch.push_back({{}, std::nullopt, true});
    for (const auto& [key, entry] : all) batch.push_back({key, entry});
    return batch;
}

void PreferencesStore::Apply(const std::vector<Change>& batch, Values& target) {
    for (const Change& change : batch) {
        if (change.deleteAll) {
            target.clear();
        } else if (change.value) {
            target.insert_or_assign(change.key, *change.value);
        } else {
            target.erase(change.key);
        }
    }
}
