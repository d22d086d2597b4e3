#pragma once
// The preference store kept in an SQLite file (normally <data folder>/prefs.sqlite3).
//
// Table prefs(key, kind, value): kind is 'int', 'float' or 'string'. Floats are stored as
// their 32-bit pattern in an integer column, so every float (NaN and infinities included)
// comes back bit for bit; SQLite would turn a NaN REAL into NULL. Every statement binds its
// values; nothing from a key or value is ever part of SQL text.
//
// Saves run in one transaction with WAL journaling and synchronous=FULL: after save()
// returns true the change survives a killed process or a power cut.
//
// Only a damaged file (not a database, failing its integrity check, or not this game's store)
// is renamed aside, never overwritten, together with its journal files; the store then starts
// empty. Any other trouble (a full disk, a permission, a lock held by another program, an
// I/O error) leaves the file as it is:
//  - when it lies in a folder the game cannot write to, it is read as it lies (a journalled
//    store cannot otherwise be read there), never written, and the player is told that this
//    session's progress cannot be kept in that folder;
//  - when the file could not even be read, this run never writes to it (its fresh values
//    would overwrite the real progress), and the next start reads it again;
//  - when it was read but cannot be written, the values live on in memory, every failed
//    save keeps its changes pending, and later saves and the quit save try again.
// Either way the player is told once, in plain words, through notice() / takeNotice().
//
// A save runs on the game thread, so it never waits long: a lock held by someone else is
// waited for at most kSaveWaitMs, and after a failed save the disk is left alone for
// kRetryPause (the changes stay pending), so a burst of saves costs one short wait, not one
// each. The quit save waits up to kQuitWaitMs.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/PrefStore.h"
#include "engine/services/StoreError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefStore : public PrefStore {
public:
    static constexpr int kSaveWaitMs = 50;
    static constexpr int kQuitWaitMs = 1000;
    static constexpr std::chrono::milliseconds kRetryPause{2000};

    explicit SqlitePrefStore(std::filesystem::path file);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    // Saves and closes the file; further saves keep values in memory only. Called at quit.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Where a damaged file was moved; empty when nothing was moved.
    const std::filesystem::path& movedAsideTo() const { return movedTo_; }
    // How long the disk is left alone after a failed save (tests shorten it).
    void setRetryPause(std::chrono::milliseconds pause) { retryPause_ = pause; }

protected:
    bool commit(const PrefChanges& changes) override;

private:
    StoreError inspect();
    StoreError readFile(bool asItLies);
    bool folderWritable() const;
    bool journalHoldsData() const;
    StoreError queryOne(const char* sql, std::string& out);
    StoreError loadRows();
    StoreError open();
    StoreError write(const PrefChanges& changes);
    bool prepareStatements();
    bool apply(const PrefChanges& changes);
    bool saveFailed(const StoreError& e);
    void finalizeStatements();
    void closeDb();
    void moveAside(const StoreError& why);

    std::filesystem::path file_;
    std::filesystem::path movedTo_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    bool untouchable_ = false;   // the file as found is never written this run
    bool readOnlyFolder_ = false;
    bool closed_ = false;
    bool toldCannotSave_ = false;
    bool failing_ = false;
    int waitMs_ = kQuitWaitMs;   // start-up is no frame; saves during play wait less
    std::chrono::milliseconds retryPause_ = kRetryPause;
    std::chrono::steady_clock::time_point nextTry_{};
};

}  // namespace eng
