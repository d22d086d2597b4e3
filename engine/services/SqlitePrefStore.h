#pragma once
// The preference store kept in an SQLite file (normally <data folder>/prefs.sqlite3).
//
// Table prefs(key, kind, value): kind is 'int', 'float' or 'string'. Floats are stored as
// their 32-bit pattern in an integer column, so every float (NaN and infinities included)
// comes back bit for bit; SQLite would turn a NaN REAL into NULL. Every statement binds its
// values; nothing from a key or value is ever part of SQL text.
//
// Saves run in one transaction with WAL journaling and synchronous=FULL: after save()
// returns true the change survives a killed process or a power cut. A file that cannot be
// opened or is not a readable store is renamed aside (never overwritten, together with its
// journal files), the reason is kept in notice(), and the store starts empty. A file locked
// by another running copy is left alone; the store then keeps this run's values in memory.
#include <filesystem>
#include <string>

#include "engine/services/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefStore : public PrefStore {
public:
    explicit SqlitePrefStore(std::filesystem::path file);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    // Saves and closes the file; further saves keep values in memory only. Called at quit.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Where an unreadable file was moved; empty when nothing was moved.
    const std::filesystem::path& movedAsideTo() const { return movedTo_; }

protected:
    bool commit(const PrefChanges& changes) override;

private:
    enum class OpenResult { Ok, Unreadable, Busy };
    OpenResult inspect(std::string& error);
    bool open(std::string& error);
    bool prepareStatements();
    bool loadRows(std::string& error);
    bool apply(const PrefChanges& changes);
    void finalizeStatements();
    void closeDb();
    void moveAside(const std::string& reason);

    std::filesystem::path file_;
    std::filesystem::path movedTo_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
};

}  // namespace eng
