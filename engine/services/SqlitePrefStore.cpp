/*
 * Keeps the preferences in one SQLite table. The constructor first reads the existing file through
 * a read-only connection, moves it aside if it is damaged, and only then opens it for writing.
 * commit() applies a batch in one transaction, opening the database again if an earlier attempt
 * failed. A failed save leaves its changes pending and starts a pause before the next try, which
 * close() skips for a last attempt. Once untouchable_ is set, nothing is written for the life of
 * the object.
 */
#include "engine/services/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/scene/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// The value column has no declared type, so SQLite keeps each value as it was bound: the string
// "12" stays text. readValue() relies on this when it compares the storage class with kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('int','float','string')),"
    " value NOT NULL) WITHOUT ROWID";

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void bindText(sqlite3_stmt* st, int index, const std::string& s) {
    // The explicit length keeps zero bytes inside a string, and SQLITE_TRANSIENT makes SQLite take
    // its own copy.
    sqlite3_bind_text(st, index, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* st, int col) {
    auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
    // The length comes from SQLite, not from a terminator, so strings with zero bytes come back
    // whole. A null pointer reads as an empty string.
    return p ? std::string(p, size_t(sqlite3_column_bytes(st, col))) : std::string();
}

bool stepDone(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    // Reset and clearing follow a failure too, so the prepared statement is ready for the next key
    // and keeps no old bindings.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

// Fills parameters 2 and 3; the caller binds the key as parameter 1.
void bindValue(sqlite3_stmt* st, const PrefValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) {
        sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 3, *i);
    } else if (auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
        // A float is stored as its bit pattern, so it returns exactly, NaN included, which SQLite
        // would otherwise turn into NULL. 1.0f becomes 1065353216, and -1.0f becomes 3212836864,
        // which needs the 64-bit bind.
        sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
        bindText(st, 3, std::get<std::string>(v));
    }
}

std::optional<PrefValue> readValue(sqlite3_stmt* st) {
    std::string kind = columnText(st, 1);
    // The type is asked for before the value is read as an integer, because it is undefined after
    // a conversion.
    int type = sqlite3_column_type(st, 2);
    sqlite3_int64 n = sqlite3_column_int64(st, 2);
    // Kind, storage class and range must all agree. An "int" row holding 2147483648 is one too
    // large and gives no value, rather than wrapping to a negative number.
    if (kind == "int" && type == SQLITE_INTEGER && n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max())
        return PrefValue(std::int32_t(n));
    if (kind == "float" && type == SQLITE_INTEGER && n >= 0 && n <= 0xFFFFFFFFll)
        return PrefValue(std::bit_cast<float>(std::uint32_t(n)));
    if (kind == "string" && type == SQLITE_TEXT) return PrefValue(columnText(st, 2));
    return std::nullopt;
}

// Renames without ever replacing an existing file.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// An SQLite URI that opens the file read-only without locks or a shared-memory file.
std::string immutableUri(const fs::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes outside the plain set are written as percent codes: a space (0x20) becomes "%20", and
    // a "?" in a folder name cannot start the query part. The unsigned type keeps bytes above 127
    // valid for isalnum() and as table indexes.
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

bool anyExists(const fs::path& base) {
    std::error_code ec;
    // An error counts as "exists", so a name that cannot be examined is passed over.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(fs::path(base.string() + suffix), ec) || ec) return true;
    return false;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(fs::path file) : file_(std::move(file)) {
    StoreError found = inspect();
    if (readOnlyFolder_) {
        untouchable_ = true;
        setNotice("Your saved data was read, but the folder it is kept in (" + file_.parent_path().string() +
                  ") cannot be written to, so progress made in this session cannot be kept there.");
        Log::write("prefs: " + file_.string() + " read in a folder that cannot be written to; it is never written this run");
    } else if (found.damaged()) {
        moveAside(found);
        std::error_code ec;
        // After a successful move the path is free and open() can create a new store there.
        // symlink_status() looks at the link itself, so a dangling link left in place still counts
        // as present.
        untouchable_ = fs::exists(fs::symlink_status(file_, ec));  // not moved: never written to
    } else if (found.failed()) {
        untouchable_ = true;
        // In a folder it cannot write to, the store could not make the files it reads through.
        const std::string why = folderWritable() ? found.plainWords() : "the folder it is kept in cannot be written to";
        setNotice("Your saved data cannot be read right now: " + why +
                  ". It is left untouched for the next start; progress made in this session cannot be saved.");
        Log::write("prefs: cannot read " + file_.string() + " (" + found.detail() + "); leaving it untouched");
    }
    if (untouchable_) return;
    StoreError opened = open();
    // A failure here is not final: values already loaded stay readable, and commit() tries to open
    // the database again.
    if (opened.failed()) {
        closeDb();
        saveFailed(opened);
    }
    // Set even without a connection, because open() applies waitMs_ to the one a later commit()
    // makes.
    waitMs_ = kSaveWaitMs;
    if (db_) sqlite3_busy_timeout(db_, waitMs_);
}

// Closing has to happen here: by the time the base destructor runs, this class's commit() can no
// longer be reached.
SqlitePrefStore::~SqlitePrefStore() { close(); }

void SqlitePrefStore::close() {
    if (closed_) return;
    // Quitting is the last chance to keep what is pending: wait longer, and try at once.
    waitMs_ = kQuitWaitMs;
    if (db_) sqlite3_busy_timeout(db_, waitMs_);
    nextTry_ = {};
    save();
    closeDb();
    closed_ = true;
}

// Hands back the first column of the first row. The text is copied and the error read before the
// statement is finalized, since finalizing ends the life of the text. A failed prepare leaves st
// null, which sqlite3_finalize() accepts.
StoreError SqlitePrefStore::queryOne(const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    StoreError e;
    if (rc == SQLITE_ROW) {
        auto* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
    } else {
        e = StoreError::of(db_, rc);
    }
    sqlite3_finalize(st);
    return e;
}

// Reads an existing file without writing to it: a read-only connection leaves the file and
// its journal exactly as found (a writable one would delete a stale journal on closing).
StoreError SqlitePrefStore::inspect() {
    std::error_code ec;
    auto status = fs::symlink_status(file_, ec);
    // No file is the normal first start: nothing is loaded and no error is reported.
    if (status.type() == fs::file_type::not_found) return {};
    // This check follows links, so a link to a regular file is accepted, while a folder or a
    // dangling link is not.
    if (!fs::is_regular_file(fs::status(file_, ec))) return StoreError::damage("not a regular file");
    StoreError e = readFile(false);
    // A folder that cannot be written to has no room for the shared-memory file a journalled
    // store needs even for reading. With no journal beside it the file holds everything, so
    // it is read as it lies.
    if (e.failed() && !e.damaged() && !e.busy() && !folderWritable() && !journalHoldsData()) {
        StoreError again = readFile(true);
        if (!again.failed()) {
            readOnlyFolder_ = true;
            return again;
        }
        // Judged without its journal's share: never enough to call it damaged.
        Log::write("prefs: reading " + file_.string() + " as it lies failed too: " + again.detail());
    }
    return e;
}

StoreError SqlitePrefStore::readFile(bool asItLies) {
    int rc = asItLies ? sqlite3_open_v2(immutableUri(file_).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                      : sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    StoreError e;
    std::string text;
    // SQLite usually provides a handle even when opening fails; the error is read from it, and
    // closeDb() below still has to release it.
    if (rc != SQLITE_OK) {
        e = StoreError::of(db_, rc);
    } else {
        sqlite3_busy_timeout(db_, waitMs_);
        // The integrity check comes before any row is read, so values from a damaged file are not
        // loaded. A sound database without a prefs table simply loads nothing, and open() creates
        // the table later.
        e = queryOne("PRAGMA quick_check", text);
        if (!e.failed() && text != "ok") e = StoreError::damage("integrity check: " + text);
        if (!e.failed()) e = queryOne("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", text);
        if (!e.failed() && text == "1") e = loadRows();
    }
    // Closed on every path, so open() starts without a connection left in db_.
    closeDb();
    return e;
}

bool SqlitePrefStore::folderWritable() const {
    // A bare file name has an empty parent path, which stands for the current folder.
    fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    return ::access(folder.c_str(), W_OK) == 0;
}

bool SqlitePrefStore::journalHoldsData() const {
    std::error_code ec;
    fs::path wal = file_.string() + "-wal";
    if (!fs::exists(fs::symlink_status(wal, ec))) return false;
    auto size = fs::file_size(wal, ec);
    // If the size cannot be read, the journal is taken to hold data, which keeps inspect() from
    // reading the file without it.
    return ec || size > 0;
}

StoreError SqlitePrefStore::open() {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return StoreError::of(db_, rc);
    sqlite3_busy_timeout(db_, waitMs_);
    std::string mode;
    StoreError e = queryOne("PRAGMA journal_mode=WAL", mode);
    if (e.failed()) return e;
    if (mode != "wal") return StoreError::of(db_, SQLITE_CANTOPEN);
    // FULL makes SQLite sync the journal at each commit, so a reported save survives a power loss.
    // The table must exist before the statements that name it are prepared.
    if (!exec(db_, "PRAGMA synchronous=FULL") || !exec(db_, kSchema) || !prepareStatements())
        return StoreError::of(db_, SQLITE_ERROR);
    return {};
}

// The values only reach memory once every row has been read, so a read that fails half way
// never leaves a mix of saved and fresh values.
StoreError SqlitePrefStore::loadRows() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        StoreError e = StoreError::of(db_, SQLITE_ERROR);
        // A prefs table of another layout is no store of this game: as good as damaged.
        return e.damaged() || e.busy() || sqlite3_errcode(db_) != SQLITE_ERROR
                   ? e
                   : StoreError::damage(std::string("unexpected table layout: ") + sqlite3_errmsg(db_));
    }
    std::vector<std::pair<std::string, PrefValue>> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = columnText(st, 0);
        // One unreadable row does not fail the load. It is not marked as changed either, so it
        // stays in the database until its key is set or deleted, or everything is cleared.
        if (auto v = readValue(st))
            rows.emplace_back(std::move(key), std::move(*v));
        else
            Log::write("prefs: ignoring the unreadable value of \"" + key + "\"");
    }
    StoreError e = rc == SQLITE_DONE ? StoreError() : StoreError::of(db_, rc);
    sqlite3_finalize(st);
    if (!e.failed())
        for (auto& [key, value] : rows) loadValue(key, std::move(value));
    return e;
}

bool SqlitePrefStore::prepareStatements() {
    // An existing key has its kind and value replaced together, so the two cannot drift apart. The
    // numbered parameters match the indexes used by apply() and bindValue().
    const char* upsert =
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    return sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &clear_, nullptr) == SQLITE_OK;
}

bool SqlitePrefStore::commit(const PrefChanges& changes) {
    // Every false returned from here makes save() keep its batch, so nothing is lost from memory.
    if (untouchable_ || closed_) return false;
    if (std::chrono::steady_clock::now() < nextTry_) return false;  // changes stay pending
    if (!db_) {
        StoreError e = open();
        if (e.failed()) {
            closeDb();
            return saveFailed(e);
        }
    }
    StoreError e = write(changes);
    if (e.failed()) return saveFailed(e);
    if (failing_) Log::write("prefs: saving works again");
    failing_ = false;
    nextTry_ = {};
    if (changes.clearAll) Log::trace("delete all");
    for (auto& key : changes.removed) Log::trace("delete " + key);
    for (auto& [key, value] : changes.written) Log::trace("save " + key);
    return true;
}

StoreError SqlitePrefStore::write(const PrefChanges& changes) {
    // IMMEDIATE takes the write lock at the start, so another writer shows up before any change is
    // applied.
    if (!exec(db_, "BEGIN IMMEDIATE")) return StoreError::of(db_, SQLITE_ERROR);
    if (apply(changes) && exec(db_, "COMMIT")) return {};
    StoreError e = StoreError::of(db_, SQLITE_ERROR);  // before the rollback replaces the error
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    exec(db_, "ROLLBACK");
    return e;
}

// The changes stay pending in memory; the player hears about it once per run.
bool SqlitePrefStore::saveFailed(const StoreError& e) {
    Log::write("prefs: cannot save to " + file_.string() + ": " + e.detail());
    failing_ = true;
    // Until this moment commit() returns at once, so frequent saves do not each wait for a
    // database that is still locked.
    nextTry_ = std::chrono::steady_clock::now() + retryPause_;
    if (!toldCannotSave_) {
        toldCannotSave_ = true;
        setNotice("Progress cannot be saved right now: " + e.plainWords() +
                  ". The game goes on and tries again at every save and when it closes.");
    }
    return false;
}
bool SqlitePrefStore::apply(const PrefChanges& changes) {
    // The clear must run first: after deleteAll() and then setInt("a", 1), the table ends up
    // holding just "a".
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
        // Null pointers are accepted, and clearing each one afterwards makes repeated calls
        // harmless.
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

void SqlitePrefStore::closeDb() {
    // Statements go first, because sqlite3_close_v2() keeps a connection alive while any of its
    // statements remain.
    finalizeStatements();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePrefStore::moveAside(const StoreError& why) {
    Log::write("prefs: " + file_.string() + " is damaged: " + why.detail());
    int err = 0;
    for (int n = 1; n < 10000 && movedTo_.empty(); ++n) {
        fs::path target = file_.string() + ".unreadable-" + std::to_string(n);
        // Leftover side files count as taken too; otherwise the moved database could end up beside
        // a journal that belongs to another one.
        if (anyExists(target)) continue;
        if (!renameNoReplace(file_, target)) {
            err = errno;
            // The name was taken between the check and the rename, so the next number is tried.
            // Other errors would not go away with a new name.
            if (err == EEXIST) continue;
            break;
        }
        movedTo_ = target;
        // SQLite finds these files by the database's name, so they move along with it; left
        // behind, they would sit beside the fresh store. Either may be absent, so the results are
        // not checked.
        for (const char* suffix : {"-wal", "-shm"})
            renameNoReplace(file_.string() + suffix, target.string() + suffix);
    }
    if (movedTo_.empty()) {
        setNotice(std::string("Your saved data is damaged and could not be moved aside (") + std::strerror(err) +
                  "). It is left as it is; progress made in this session cannot be saved.");
    } else {
        setNotice("Your saved data was damaged and could not be read. The old file was kept as " +
                  movedTo_.string() + " and the game starts with fresh data.");
    }
    Log::write("prefs: " + notice());
}

}  // namespace eng
