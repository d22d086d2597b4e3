#include "engine/services/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/scene/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('int','float','string')),"
    " value NOT NULL) WITHOUT ROWID";

bool exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK && error) *error = std::string(sql) + ": " + (msg ? msg : "?");
    sqlite3_free(msg);
    return rc == SQLITE_OK;
}

// Runs a one-row pragma and returns its text, or empty on failure.
std::string pragmaText(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        auto* t = sqlite3_column_text(st, 0);
        if (t) out = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(st);
    return out;
}

void bindText(sqlite3_stmt* st, int index, const std::string& s) {
    sqlite3_bind_text(st, index, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* st, int col) {
    auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
    return p ? std::string(p, size_t(sqlite3_column_bytes(st, col))) : std::string();
}

bool stepDone(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

void bindValue(sqlite3_stmt* st, const PrefValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) {
        sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 3, *i);
    } else if (auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
        bindText(st, 3, std::get<std::string>(v));
    }
}

std::optional<PrefValue> readValue(sqlite3_stmt* st) {
    std::string kind = columnText(st, 1);
    int type = sqlite3_column_type(st, 2);
    sqlite3_int64 n = sqlite3_column_int64(st, 2);
    if (kind == "int" && type == SQLITE_INTEGER && n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max())
        return PrefValue(std::int32_t(n));
    if (kind == "float" && type == SQLITE_INTEGER && n >= 0 && n <= 0xFFFFFFFFll)
        return PrefValue(std::bit_cast<float>(std::uint32_t(n)));
    if (kind == "string" && type == SQLITE_TEXT) return PrefValue(columnText(st, 2));
    return std::nullopt;
}

bool isBusy(sqlite3* db, std::string& error) {
    int code = sqlite3_errcode(db);
    if (code != SQLITE_BUSY && code != SQLITE_LOCKED) return false;
    error = sqlite3_errmsg(db);
    return true;
}

// Renames without ever replacing an existing file.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool anyExists(const fs::path& base) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(fs::path(base.string() + suffix), ec) || ec) return true;
    return false;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(fs::path file) : file_(std::move(file)) {
    std::string error;
    OpenResult r = inspect(error);
    if (r == OpenResult::Busy) {
        setNotice("The save data is in use by another copy of the game; changes made now will "
                  "not be kept.");
        Log::write("prefs: " + file_.string() + " is locked (" + error + "); keeping values in memory");
        return;
    }
    if (r == OpenResult::Unreadable) {
        moveAside(error);
        std::error_code ec;
        if (fs::exists(file_, ec)) return;  // not moved: the unreadable file is never written to
    }
    if (!open(error)) {
        closeDb();
        if (notice().empty())
            setNotice("The save data cannot be written (" + error + "); changes made now will not be kept.");
        Log::write("prefs: cannot write " + file_.string() + ": " + error);
    }
}

SqlitePrefStore::~SqlitePrefStore() { close(); }

void SqlitePrefStore::close() {
    if (!db_) return;
    save();
    closeDb();
}

// Reads an existing file without writing to it: a read-only connection leaves the file and
// its journal exactly as found (a writable one would delete a stale journal on closing).
SqlitePrefStore::OpenResult SqlitePrefStore::inspect(std::string& error) {
    std::error_code ec;
    if (fs::symlink_status(file_, ec).type() == fs::file_type::not_found) return OpenResult::Ok;
    OpenResult result = OpenResult::Ok;
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    std::string check = rc == SQLITE_OK ? pragmaText(db_, "PRAGMA quick_check") : "";
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db_, 2000);
    if (rc == SQLITE_OK && isBusy(db_, error)) {
        result = OpenResult::Busy;
    } else if (check != "ok") {
        error = check.empty() ? std::string("not a readable database: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc))
                              : "damaged database: " + check;
        result = OpenResult::Unreadable;
    } else if (pragmaText(db_, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'") == "1" && !loadRows(error)) {
        result = isBusy(db_, error) ? OpenResult::Busy : OpenResult::Unreadable;
    }
    closeDb();
    return result;
}

bool SqlitePrefStore::open(std::string& error) {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (pragmaText(db_, "PRAGMA journal_mode=WAL") != "wal") {
        error = std::string("cannot use a write-ahead log: ") + sqlite3_errmsg(db_);
        return false;
    }
    if (!exec(db_, "PRAGMA synchronous=FULL", &error) || !exec(db_, kSchema, &error)) return false;
    if (!prepareStatements()) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SqlitePrefStore::loadRows(std::string& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        error = std::string("unexpected table layout: ") + sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = columnText(st, 0);
        if (auto v = readValue(st))
            loadValue(key, std::move(*v));
        else
            Log::write("prefs: ignoring the unreadable value of \"" + key + "\"");
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) error = std::string("reading the values: ") + sqlite3_errmsg(db_);
    return rc == SQLITE_DONE;
}

bool SqlitePrefStore::prepareStatements() {
    const char* upsert =
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    return sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &clear_, nullptr) == SQLITE_OK;
}

bool SqlitePrefStore::commit(const PrefChanges& changes) {
    if (!db_) return false;
    if (!exec(db_, "BEGIN IMMEDIATE")) {
        Log::write(std::string("prefs: save failed to start: ") + sqlite3_errmsg(db_));
        return false;
    }
    if (!apply(changes) || !exec(db_, "COMMIT")) {
        Log::write(std::string("prefs: save failed: ") + sqlite3_errmsg(db_));
        exec(db_, "ROLLBACK");
        return false;
    }
    if (changes.clearAll) Log::trace("delete all");
    for (auto& key : changes.removed) Log::trace("delete " + key);
    for (auto& [key, value] : changes.written) Log::trace("save " + key);
    return true;
}

bool SqlitePrefStore::apply(const PrefChanges& changes) {
    if (changes.clearAll && !stepDone(clear_)) return false;
    for (auto& key : changes.removed) {
        bindText(remove_, 1, key);
        if (!stepDone(remove_)) return false;
    }
    for (auto& [key, value] : changes.written) {
        bindText(upsert_, 1, key);
        bindValue(upsert_, value);
        if (!stepDone(upsert_)) return false;
    }
    return true;
}

void SqlitePrefStore::finalizeStatements() {
    for (sqlite3_stmt** st : {&upsert_, &remove_, &clear_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

void SqlitePrefStore::closeDb() {
    finalizeStatements();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePrefStore::moveAside(const std::string& reason) {
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        setNotice("The save data could not be opened (" + reason + "); starting with empty data.");
        Log::write("prefs: " + notice());
        return;
    }
    int err = 0;
    for (int n = 1; n < 10000 && movedTo_.empty(); ++n) {
        fs::path target = file_.string() + ".unreadable-" + std::to_string(n);
        if (anyExists(target)) continue;
        if (!renameNoReplace(file_, target)) {
            err = errno;
            if (err == EEXIST) continue;
            break;
        }
        movedTo_ = target;
        for (const char* suffix : {"-wal", "-shm"})
            renameNoReplace(file_.string() + suffix, target.string() + suffix);
    }
    if (movedTo_.empty()) {
        setNotice("The save data could not be read (" + reason + ") nor moved aside: " +
                  std::strerror(err) + ". Changes made now will not be kept.");
    } else {
        setNotice("The save data could not be read (" + reason + "). It was kept as " +
                  movedTo_.filename().string() + " and the game starts with empty data.");
    }
    Log::write("prefs: " + notice());
}

}  // namespace eng
