// The save store when the disk, a permission or another program gets in the way: nothing
// saved is ever lost or moved aside, a failed save is never reported as done, the player is
// told once, and a save never holds the game thread for long.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <chrono>
#include <fstream>

#include "engine/services/SqlitePrefStore.h"
#include "tests/engine/services/FailingVfs.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
namespace fs = std::filesystem;
using Mode = test::FailingVfs::Mode;

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Another program holding the write lock of the store file.
class WriteLock {
public:
    explicit WriteLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~WriteLock() { release(); }
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class PrefStoreFailure : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path file = dir / "prefs.sqlite3";
    test::FailingVfs vfs;

    // A store with progress in it, as an earlier run left it (journal checkpointed at close).
    void saveProgress() {
        SqlitePrefStore s(file);
        s.setInt("iNowTicketNo", 3);
        s.setString("sStage1_Comp", "1110000000000000000000000000");
        ASSERT_TRUE(s.save());
    }
    void expectProgress() {
        SqlitePrefStore s(file);
        EXPECT_EQ(s.notice(), "");
        EXPECT_EQ(s.getInt("iNowTicketNo"), 3);
        EXPECT_EQ(s.getString("sStage1_Comp"), "1110000000000000000000000000");
    }
    bool nothingMovedAside() const { return !fs::exists(file.string() + ".unreadable-1"); }
};

// A start on a full disk or without write permission leaves the file where it is, tells the
// player why in plain words, and the next start after the trouble finds everything.
TEST_F(PrefStoreFailure, TroubleAtStartNeverMovesOrChangesTheSaveFile) {
    const struct {
        Mode mode;
        const char* words;
    } cases[] = {{Mode::DiskFull, "the disk is full"}, {Mode::NoPermission, "no permission"}};
    for (auto& c : cases) {
        saveProgress();
        std::string before = bytesOf(file);
        vfs.set(c.mode);
        {
            SqlitePrefStore s(file);
            std::string told = s.takeNotice();
            EXPECT_NE(told.find(c.words), std::string::npos) << told;
            EXPECT_EQ(told.find("damaged"), std::string::npos) << told;
            EXPECT_EQ(s.takeNotice(), "") << "told once";
            s.setInt("iNowTicketNo", 2);
            EXPECT_FALSE(s.save()) << "a save that did not happen is never reported as done";
            EXPECT_TRUE(s.hasUnsavedChanges());
        }
        EXPECT_TRUE(nothingMovedAside()) << int(c.mode);
        EXPECT_EQ(bytesOf(file), before) << "the save file was changed";
        vfs.set(Mode::Pass);
        expectProgress();
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
    }
}

// Read at start, then the disk fills up: the change stays pending, the player is told once,
// and the first save after space came back writes it.
TEST_F(PrefStoreFailure, ASaveOnAFullDiskIsKeptAndWrittenOnceSpaceIsBack) {
    saveProgress();
    SqlitePrefStore s(file);
    s.setRetryPause(std::chrono::milliseconds(0));
    vfs.set(Mode::DiskFull);
    s.setInt("iNowTicketNo", 4);
    EXPECT_FALSE(s.save());
    std::string told = s.takeNotice();
    EXPECT_NE(told.find("the disk is full"), std::string::npos) << told;
    s.setString("sNowNewChallenge", "1_3");
    EXPECT_FALSE(s.save());
    EXPECT_EQ(s.takeNotice(), "") << "told once, not at every failed save";
    vfs.set(Mode::Pass);
    EXPECT_TRUE(s.save());
    EXPECT_FALSE(s.hasUnsavedChanges());
    SqlitePrefStore again(file);
    EXPECT_EQ(again.getInt("iNowTicketNo"), 4);
    EXPECT_EQ(again.getString("sNowNewChallenge"), "1_3");
}

// Another program holds the write lock: saves fail fast instead of waiting out a long busy
// timeout on the game thread, and the quit save writes what is pending once the lock is gone.
TEST_F(PrefStoreFailure, ALockedFileNeverStallsTheFrameAndLosesNothing) {
    saveProgress();
    SqlitePrefStore s(file);
    WriteLock other(file);
    auto begun = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        s.setInt("iStockTicketNo", i);
        EXPECT_FALSE(s.save()) << i;
    }
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
    EXPECT_LT(took.count(), 4 * SqlitePrefStore::kSaveWaitMs) << "four saves stalled the game thread";
    EXPECT_NE(s.takeNotice().find("another program"), std::string::npos);
    other.release();
    s.close();
    SqlitePrefStore again(file);
    EXPECT_EQ(again.getInt("iStockTicketNo"), 3);
    EXPECT_EQ(again.getInt("iNowTicketNo"), 3);
}

// The real thing where the machine allows it: a small tmpfs filled to the last byte.
TEST_F(PrefStoreFailure, AFullTmpfsKeepsTheSaveFile) {
    fs::path mnt = dir / "small";
    fs::create_directories(mnt);
    if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=512k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        fs::path p;
        ~Unmount() { ::umount2(p.c_str(), MNT_DETACH); }
    } unmount{mnt};
    file = mnt / "prefs.sqlite3";
    saveProgress();
    {
        std::ofstream fill(mnt / "filler", std::ios::binary);
        std::string block(4096, 'x');
        while (fill.write(block.data(), std::streamsize(block.size()))) {}
    }
    {
        SqlitePrefStore s(file);
        EXPECT_NE(s.takeNotice(), "");
        s.setString("sStage1_Comp", "1111000000000000000000000000");
        EXPECT_FALSE(s.save());
        fs::remove(mnt / "filler");
    }  // the quit save
    EXPECT_TRUE(nothingMovedAside());
    SqlitePrefStore again(file);
    EXPECT_EQ(again.notice(), "");
    EXPECT_EQ(again.getInt("iNowTicketNo"), 3);
    // Unread at start, so this run's fresh values never overwrote the saved ones; read at start,
    // the pending change reached the file at quit.
    std::string stage = again.getString("sStage1_Comp");
    EXPECT_TRUE(stage == "1110000000000000000000000000" || stage == "1111000000000000000000000000") << stage;
}

// A data folder that cannot be written to (mounted read-only here, so that it holds for root
// too); false when this machine cannot make one.
class ReadOnlyMount {
public:
    ReadOnlyMount(const fs::path& source, const fs::path& at) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount(source.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
        readOnly_ = mounted_ && ::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyMount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
    explicit operator bool() const { return readOnly_; }

private:
    fs::path at_;
    bool mounted_ = false, readOnly_ = false;
};

// A save in a folder that cannot be written to is read as it lies, though a journalled store
// normally makes a file beside it even to read; the player is told that this session's
// progress cannot be kept there, and nothing is written, moved or lost.
TEST_F(PrefStoreFailure, AReadOnlyFolderIsReadAndNeverWritten) {
    fs::path source = dir / "data";
    fs::create_directories(source);
    file = source / "prefs.sqlite3";
    saveProgress();
    ASSERT_FALSE(fs::exists(file.string() + "-shm")) << "closed cleanly, the journal files are gone";
    ReadOnlyMount folder(source, dir / "readonly");
    if (!folder) GTEST_SKIP() << "cannot make a read-only mount here";
    const std::string before = bytesOf(file);
    {
        SqlitePrefStore s(dir / "readonly" / "prefs.sqlite3");
        EXPECT_EQ(s.getInt("iNowTicketNo"), 3) << "the progress was read";
        EXPECT_EQ(s.getString("sStage1_Comp"), "1110000000000000000000000000");
        std::string told = s.takeNotice();
        EXPECT_NE(told.find("cannot be written to"), std::string::npos) << told;
        EXPECT_NE(told.find("cannot be kept there"), std::string::npos) << told;
        EXPECT_EQ(told.find("cannot be opened"), std::string::npos) << told;
        s.setInt("iNowTicketNo", 2);
        EXPECT_FALSE(s.save()) << "a save that did not happen is never reported as done";
        EXPECT_EQ(s.takeNotice(), "") << "told once";
    }
    EXPECT_EQ(bytesOf(file), before);
    for (auto& e : fs::directory_iterator(source)) EXPECT_EQ(e.path().filename(), "prefs.sqlite3") << "nothing beside it";
    expectProgress();
}

// A save whose journal still holds progress (the game was killed) cannot be read whole in such
// a folder: it is left unread and untouched, the player hears why, and a later start where
// the folder can be written finds all of it.
TEST_F(PrefStoreFailure, AJournalInAReadOnlyFolderIsLeftForALaterStart) {
    fs::path source = dir / "data";
    fs::create_directories(source);
    file = source / "prefs.sqlite3";
    saveProgress();
    {
        // A second writer's change still in the journal when its files are copied, as a kill
        // leaves them.
        fs::path live = dir / "live";
        fs::create_directories(live);
        fs::copy_file(file, live / "prefs.sqlite3");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((live / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 4 WHERE key = 'iNowTicketNo'", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        fs::copy_file(live / "prefs.sqlite3", file, fs::copy_options::overwrite_existing);
        fs::copy_file(live / "prefs.sqlite3-wal", file.string() + "-wal");
        sqlite3_close(db);
    }
    ReadOnlyMount folder(source, dir / "readonly");
    if (!folder) GTEST_SKIP() << "cannot make a read-only mount here";
    const std::string before = bytesOf(file), journal = bytesOf(file.string() + "-wal");
    {
        SqlitePrefStore s(dir / "readonly" / "prefs.sqlite3");
        std::string told = s.takeNotice();
        EXPECT_NE(told.find("cannot be read right now: the folder it is kept in cannot be written to"), std::string::npos)
            << told;
        EXPECT_FALSE(s.hasKey("iNowTicketNo")) << "nothing half read";
        s.setInt("iNowTicketNo", 1);
        EXPECT_FALSE(s.save());
    }
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(bytesOf(file.string() + "-wal"), journal);
    SqlitePrefStore later(file);
    EXPECT_EQ(later.getInt("iNowTicketNo"), 4) << "the journal's change is there";
}

}  // namespace
}  // namespace eng
