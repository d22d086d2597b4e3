#pragma once
// A file system that fails on demand, for the save store's tests: installed as SQLite's
// default for the fixture's lifetime, it passes every call to the real one until told to
// fail writes the way a full disk or a refused permission does. The store under test runs
// its own code unchanged; only the system calls beneath it fail.
#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace eng::test {

class FailingVfs {
public:
    enum class Mode { Pass, DiskFull, NoPermission };

    FailingVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.zName = "casefile-failing";
        vfs_.pAppData = this;
        vfs_.xOpen = &FailingVfs::open;
        // The system error behind a failure, as the real calls would leave it.
        vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* buf) {
            FailingVfs& self = of(v);
            if (self.mode_ == Mode::DiskFull) return ENOSPC;
            if (self.mode_ == Mode::NoPermission) return EACCES;
            return self.real_->xGetLastError ? self.real_->xGetLastError(self.real_, n, buf) : 0;
        };
        methods_ = sqlite3_io_methods{};
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    void set(Mode m) { mode_ = m; }

private:
    struct File {
        sqlite3_file base;
        FailingVfs* owner;
        sqlite3_file* real;
    };

    static FailingVfs& of(sqlite3_vfs* v) { return *static_cast<FailingVfs*>(v->pAppData); }
    static File& of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return of(f).real; }
    static Mode mode(sqlite3_file* f) { return of(f).owner->mode_; }
    // What a write gives in each mode.
    static int writeError(sqlite3_file* f) {
        switch (mode(f)) {
            case Mode::DiskFull: return SQLITE_FULL;
            case Mode::NoPermission: return SQLITE_READONLY;
            default: return SQLITE_OK;
        }
    }

    static int open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        FailingVfs& self = of(v);
        File& file = of(f);
        file.owner = &self;
        file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
        file.base.pMethods = nullptr;
        // A refused permission: nothing can be opened for writing.
        if (self.mode_ == Mode::NoPermission && (flags & SQLITE_OPEN_READWRITE)) return SQLITE_CANTOPEN;
        int rc = self.real_->xOpen(self.real_, name, file.real, flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        self.wrap(file.real->pMethods);
        file.base.pMethods = &self.methods_;
        return SQLITE_OK;
    }

    void wrap(const sqlite3_io_methods* r) {
        if (methods_.iVersion) return;
        methods_ = *r;
        methods_.xClose = [](sqlite3_file* f) {
            int rc = real(f)->pMethods->xClose(real(f));
            f->pMethods = nullptr;
            return rc;
        };
        methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); };
        methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            if (int e = writeError(f)) return e;
            return real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            if (int e = writeError(f)) return e;
            return real(f)->pMethods->xTruncate(real(f), n);
        };
        methods_.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); };
        methods_.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        methods_.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); };
        methods_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
        // The shared-memory index of the write-ahead log cannot be made on a full disk.
        methods_.xShmMap = [](sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
            if (mode(f) == Mode::DiskFull) return SQLITE_IOERR_SHMSIZE;
            return real(f)->pMethods->xShmMap(real(f), pg, sz, extend, p);
        };
        methods_.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); };
        methods_.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        methods_.xShmUnmap = [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); };
        methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); };
        methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); };
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    Mode mode_ = Mode::Pass;
};

}  // namespace eng::test
