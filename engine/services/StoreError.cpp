/*
 * Turns SQLite failures into a value the store can act on and a sentence for the player. Code,
 * system errno and message are copied at the moment of failure, so the value outlives later calls
 * on the connection.
 */
#include "engine/services/StoreError.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace eng {

StoreError StoreError::of(sqlite3* db, int rc) {
    StoreError e;
    e.failed_ = true;
    int extended = db ? sqlite3_extended_errcode(db) : rc;
    // Extended codes keep the primary code in the low byte: SQLITE_IOERR_WRITE, 778, becomes 10,
    // SQLITE_IOERR.
    e.code_ = extended & 0xff;
    e.systemErrno_ = db ? sqlite3_system_errno(db) : 0;
    e.damaged_ = e.code_ == SQLITE_CORRUPT || e.code_ == SQLITE_NOTADB;
    e.detail_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (e.systemErrno_) e.detail_ += std::string(" (") + std::strerror(e.systemErrno_) + ")";
    return e;
}

StoreError StoreError::damage(std::string detail) {
    StoreError e;
    e.failed_ = true;
    e.damaged_ = true;
    e.code_ = SQLITE_CORRUPT;
    e.detail_ = std::move(detail);
    return e;
}

bool StoreError::busy() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }

// The first match wins, so specific causes come before general ones: SQLITE_CANTOPEN with errno
// EACCES reports missing permission, not a file that cannot be opened.
std::string StoreError::plainWords() const {
    if (damaged_) return "the saved data is damaged";
    if (code_ == SQLITE_FULL || systemErrno_ == ENOSPC || systemErrno_ == EDQUOT) return "the disk is full";
    if (systemErrno_ == EFBIG) return "the save file has reached the size limit for files";
    if (busy()) return "another program is using the saved data";
    if (systemErrno_ == EROFS || code_ == SQLITE_READONLY) return "the save file cannot be written to (read-only)";
    if (systemErrno_ == EACCES || systemErrno_ == EPERM || code_ == SQLITE_PERM || code_ == SQLITE_AUTH)
        return "the game has no permission to write the save file";
    if (code_ == SQLITE_CANTOPEN) return "the save file cannot be opened";
    return "the disk reported an error";
}

}  // namespace eng
