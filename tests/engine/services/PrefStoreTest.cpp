/*
 * Checks the preference stores, first the rules for kinds, defaults and deletion in memory, then
 * what the SQLite store keeps across a close and reopen. The SQLite tests share a fixture that
 * supplies a fresh folder and file path. Most of them write in an inner scope, whose end closes
 * the store as a normal quit would, and then open a second store on the same file to see what
 * arrived. The last part plants unreadable files and checks that they are moved aside unchanged
 * and replaced by an empty store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/scene/Log.h"
#include "engine/services/SqlitePrefStore.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
namespace fs = std::filesystem;
using test::TempDir;

TEST(PrefStore, KindsDefaultsAndHasKey) {
    MemoryPrefStore s;
    EXPECT_FALSE(s.hasKey("iNowTicketNo"));
    EXPECT_EQ(s.getInt("iNowTicketNo"), 0);
    EXPECT_EQ(s.getInt("iNowTicketNo", 5), 5);
    EXPECT_EQ(s.getFloat("fBGMVolume"), 0.0f);
    EXPECT_EQ(s.getFloat("fBGMVolume", 1.0f), 1.0f);
    EXPECT_EQ(s.getString("sStage1_Comp"), "");
    EXPECT_EQ(s.getString("sStage1_Comp", "0"), "0");

    s.setInt("i", -7);
    s.setFloat("f", 0.5f);
    s.setString("s", "");
    EXPECT_TRUE(s.hasKey("i") && s.hasKey("f") && s.hasKey("s"));
    EXPECT_EQ(s.getInt("i", 1), -7);
    EXPECT_EQ(s.getFloat("f", 1), 0.5f);
    EXPECT_EQ(s.getString("s", "x"), "");  // an empty string is a value, not an absent key
}

TEST(PrefStore, ReadingAnotherKindGivesTheDefaultAndSettingReplacesTheKind) {
    MemoryPrefStore s;
    s.setFloat("v", 2.5f);
    EXPECT_TRUE(s.hasKey("v"));
    // No conversion takes place: the stored 2.5 comes back as the caller's 9, not as 2.
    EXPECT_EQ(s.getInt("v", 9), 9);
    EXPECT_EQ(s.getString("v", "d"), "d");
    s.setInt("v", 3);
    EXPECT_EQ(s.getInt("v"), 3);
    EXPECT_EQ(s.getFloat("v", -1), -1);
}

TEST(PrefStore, DeleteKeyAndDeleteAll) {
    MemoryPrefStore s;
    s.setInt("a", 1);
    s.setInt("b", 2);
    s.deleteKey("a");
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_TRUE(s.hasKey("b"));
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("b"));
}

// The path is built from the folder, so dir must stay declared before file; members are
// initialised in that order.
class SqlitePrefStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path file = dir / "prefs.sqlite3";
};

TEST_F(SqlitePrefStoreTest, SavedValuesAndUnsavedSetsSurviveANormalQuit) {
    {
        SqlitePrefStore s(file);
        EXPECT_TRUE(s.isOpen());
        EXPECT_EQ(s.notice(), "");
        s.setInt("iNowTicketNo", 4);
        s.setFloat("fSEVolume", 0.25f);
        ASSERT_TRUE(s.save());
        s.setString("sTicketPayData", "2024-03-12 05:00:00");  // set without save
        s.setInt("iLogInBonusShow", 1);
    }
    // The first store is already destroyed here, so the two values set after save() can only have
    // been written while it closed.
    SqlitePrefStore s(file);
    EXPECT_EQ(s.getInt("iNowTicketNo"), 4);
    EXPECT_EQ(s.getFloat("fSEVolume"), 0.25f);
    EXPECT_EQ(s.getString("sTicketPayData"), "2024-03-12 05:00:00");
    EXPECT_EQ(s.getInt("iLogInBonusShow"), 1);
}

TEST_F(SqlitePrefStoreTest, DeletesAndKindChangesPersist) {
    {
        SqlitePrefStore s(file);
        s.setInt("gone", 1);
        s.setInt("kept", 2);
        s.setInt("kind", 3);
        s.save();
        // Neither this delete nor the kind change below is followed by save(), so both depend on
        // the write at close.
        s.deleteKey("gone");
        s.setString("kind", "three");
    }
    {
        SqlitePrefStore s(file);
        EXPECT_FALSE(s.hasKey("gone"));
        EXPECT_EQ(s.getInt("kept"), 2);
        // The default of -1 tells a replaced kind apart from a leftover integer row, which would
        // give 3.
        EXPECT_EQ(s.getInt("kind", -1), -1);
        EXPECT_EQ(s.getString("kind"), "three");
        s.deleteAll();
        s.setInt("after", 5);  // a write after deleteAll survives it
    }
    SqlitePrefStore s(file);
    EXPECT_FALSE(s.hasKey("kept"));
    EXPECT_FALSE(s.hasKey("kind"));
    EXPECT_EQ(s.getInt("after"), 5);
}

TEST_F(SqlitePrefStoreTest, HostileKeysAndValuesRoundTripUnchanged) {
    // The entry with a NUL byte passes its length of 10 explicitly, since building it from the
    // literal alone would stop after "nul". The round trip then shows that lengths, not
    // terminators, decide what is stored.
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\"",
        "a; DROP TABLE prefs; --",
        "'); DELETE FROM prefs; --",
        "日本語のテキスト",
        "emoji 🔍 and tabs\tand\r\nCR LF",
        std::string("nul\0inside", 10),
        "%s %n \\ ?1 :key @x $y",
        std::string(10000, 'x'),
    };
    {
        SqlitePrefStore s(file);
        for (size_t i = 0; i < texts.size(); ++i) {
            // Pairing each text with its successor uses every one both as a key and as a value;
            // the last wraps round to the first.
            s.setString(texts[i], texts[(i + 1) % texts.size()]);
            // The "i" prefix gives the integer its own key. Under the same key it would replace
            // the string just set.
            s.setInt("i" + texts[i], int(i));
        }
        ASSERT_TRUE(s.save());
    }
    SqlitePrefStore s(file);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(s.getString(texts[i]), texts[(i + 1) % texts.size()]) << i;
        EXPECT_EQ(s.getInt("i" + texts[i], -1), int(i)) << i;
    }
}

TEST_F(SqlitePrefStoreTest, ExtremeNumbersComeBackBitForBit) {
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::quiet_NaN()};
    {
        SqlitePrefStore s(file);
        s.setInt("min", std::numeric_limits<std::int32_t>::min());
        s.setInt("max", std::numeric_limits<std::int32_t>::max());
        for (int i = 0; i < 5; ++i) s.setFloat("f" + std::to_string(i), floats[i]);
        ASSERT_TRUE(s.save());  // a NaN must not break the whole save
    }
    SqlitePrefStore s(file);
    EXPECT_EQ(s.getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.getInt("max"), std::numeric_limits<std::int32_t>::max());
    // Bit patterns are compared because NaN never equals itself and -0.0 equals 0.0, so a plain
    // comparison would fail on the first and miss a lost sign on the second. The default 7.0f is
    // not among the inputs, so an absent key cannot pass.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s.getFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << i;
}

// Tracing follows what is written, not each set: "a" is set twice before the first save and gives
// one line, the second save gives none, and the delete is traced when the store closes.
TEST_F(SqlitePrefStoreTest, EverySavedKeyIsTracedOnce) {
    std::vector<std::string> lines;
    int sink = Log::addSink([&](LogChannel ch, const std::string& l) {
        if (ch == LogChannel::Trace) lines.push_back(l);
    });
    {
        SqlitePrefStore s(file);
        s.setInt("a", 1);
        s.setInt("a", 2);
        s.setString("b", "x");
        s.save();
        s.save();  // nothing changed: nothing written
        s.deleteKey("b");
    }
    // Removed only after the store's scope, so that "delete b" is still caught, and before lines
    // goes away, because the sink holds a reference to it.
    Log::removeSink(sink);
    EXPECT_EQ(lines, (std::vector<std::string>{"save a", "save b", "delete b"}));
}

// Files that are not a readable store, each with what the folder holds before opening.
struct BadStore {
    // Becomes the suffix of the generated test's name, so it has to be unique and made of
    // characters GoogleTest accepts there.
    const char* name;
    void (*make)(const fs::path& file);
};

void writeBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

void makeGarbage(const fs::path& f) { writeBytes(f, "this is not a database, just some text\n" + std::string(5000, '#')); }

// The store is closed before the cut. Its 300 values of 200 bytes come to 60000 bytes of text, so
// shortening the file to 4196 bytes is certain to lose data.
void makeTruncatedDb(const fs::path& f) {
    {
        SqlitePrefStore s(f);
        for (int i = 0; i < 300; ++i) s.setString("k" + std::to_string(i), std::string(200, 'v'));
    }
    fs::resize_file(f, 4096 + 100);  // cuts a page in the middle
}

// Makes a sound SQLite file whose prefs table has the wrong columns, so opening it succeeds and
// only a look at the table can turn it down.
void makeForeignDb(const fs::path& f) {
    sqlite3* db = nullptr;
    sqlite3_open(f.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs(a INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The inner folder lets the test recognise this directory after it has been moved.
void makeDirectory(const fs::path& f) { fs::create_directories(f / "inner"); }

class UnreadableStore : public SqlitePrefStoreTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(UnreadableStore, IsMovedAsideReportedAndReplacedByAnEmptyStore) {
    GetParam().make(file);
    fs::path aside = file.string() + ".unreadable-1";
    writeBytes(aside, "an earlier rescue");  // must not be overwritten either
    // Taken before the store touches the file, for the comparison after the move. A directory has
    // no bytes to read and gives an empty string, which later selects the directory check.
    std::string before = fs::is_directory(file) ? "" : [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    {
        SqlitePrefStore s(file);
        EXPECT_TRUE(s.isOpen());
        EXPECT_NE(s.notice().find("could not be read"), std::string::npos) << s.notice();
        // Number 1 is taken by the earlier rescue, so the next free number is used.
        EXPECT_EQ(s.movedAsideTo(), fs::path(file.string() + ".unreadable-2"));
        // Plain words and where the old file went; the raw check output stays in the log.
        EXPECT_NE(s.notice().find(s.movedAsideTo().string()), std::string::npos) << s.notice();
        // The notice contains the file's path, and with it "prefs.sqlite3"; the last entry
        // therefore includes the bracket, to match only a table definition.
        for (const char* raw : {"***", "database", "quick_check", "malformed", "prefs("})
            EXPECT_EQ(s.notice().find(raw), std::string::npos) << s.notice();
        // The truncated store was written with a "k1", so this also shows that nothing is carried
        // over from a damaged file.
        EXPECT_FALSE(s.hasKey("k1"));
        s.setInt("fresh", 1);
    }
    std::ifstream old(aside, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>()),
              "an earlier rescue");
    fs::path moved = file.string() + ".unreadable-2";
    if (!before.empty()) {
        std::ifstream in(moved, std::ios::binary);
        EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) == before)
            << "the unreadable file was changed before it was moved aside";
    } else {
        EXPECT_TRUE(fs::is_directory(moved / "inner"));
    }
    // The replacement must be an ordinary store: it opens without a notice and holds the value
    // that was set without save().
    SqlitePrefStore again(file);
    EXPECT_EQ(again.notice(), "");
    EXPECT_EQ(again.getInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableStore,
                         ::testing::Values(BadStore{"Garbage", makeGarbage}, BadStore{"Truncated", makeTruncatedDb},
                                           BadStore{"ForeignTable", makeForeignDb},
                                           BadStore{"Directory", makeDirectory}),
                         [](const auto& info) { return std::string(info.param.name); });

// SQLite finds a journal by adding "-wal" to the database name. Left behind, the old one would sit
// beside the new store; moved as "prefs.sqlite3.unreadable-1-wal", it still matches its own file.
TEST_F(SqlitePrefStoreTest, AStaleJournalOfAnUnreadableFileIsMovedWithIt) {
    makeGarbage(file);
    writeBytes(file.string() + "-wal", std::string(4096, '\x01'));
    SqlitePrefStore s(file);
    EXPECT_TRUE(fs::exists(file.string() + ".unreadable-1-wal"));
    EXPECT_TRUE(s.isOpen());
}

}  // namespace
}  // namespace eng
