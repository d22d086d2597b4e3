#pragma once
// Why the SQLite save file could not be used, told apart the way the store must act on it:
// a file that is damaged (not a database, failed its integrity check, not this game's store)
// is moved aside; any other failure (full disk, permissions, a lock, an I/O error) leaves the
// file untouched and is tried again later.
#include <string>

struct sqlite3;

namespace eng {

class StoreError {
public:
    StoreError() = default;
    // The last error of the connection (or `rc` when there is no connection yet).
    static StoreError of(sqlite3* db, int rc);
    static StoreError damage(std::string detail);

    bool failed() const { return failed_; }
    bool damaged() const { return damaged_; }
    bool busy() const;
    // The raw detail, for the log only.
    const std::string& detail() const { return detail_; }
    // What went wrong in words a player understands ("the disk is full").
    std::string plainWords() const;

private:
    bool failed_ = false;
    bool damaged_ = false;
    int code_ = 0;        // SQLite's primary result code
    int systemErrno_ = 0;
    std::string detail_;
};

}  // namespace eng
