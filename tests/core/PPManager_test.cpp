// The save-data component: saved writes, mirrors, flag strings and durability at quit.
#include <functional>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/services/SqlitePrefStore.h"
#include "tests/core/CoreFixture.h"

namespace eng::test {
namespace {

class PPManagerTest : public CoreTest {
protected:
    // Calls holders() before instance(), since the singleton is null until the Holders scene has
    // loaded. A test that swaps platform().prefs does so before its first call here, so the world
    // starts on that store.
    PPManager& pp() {
        holders();
        return *PPManager::instance();
    }
};

const std::string k28Zeros(28, '0');

TEST_F(PPManagerTest, EveryWriteIsSavedAtOnce) {
    PPManager& p = pp();
    // The check after each setPP call belongs to that one write, so a later save cannot hide an
    // earlier write that stayed pending.
    p.setPP("iNowTicketNo", 5);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    p.setPP("fJINMON_2_3", 0.75f);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    p.setPP("sNowNewChallenge", std::string("2_3"));
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    p.saveAmazonAndKilnLocal("iStockTicketNo", 2);
    p.saveAmazonAndKilnLocal("fX", 1.5f);
    p.saveAmazonAndKilnLocal("sX", std::string("abc"));
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    // Reading through prefs instead of PPManager shows that the values reached the store. The
    // floats compare exactly because 0.75 and 1.5 have exact binary forms.
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
    EXPECT_EQ(prefs.getFloat("fJINMON_2_3"), 0.75f);
    EXPECT_EQ(prefs.getString("sNowNewChallenge"), "2_3");
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 2);
    EXPECT_EQ(prefs.getFloat("fX"), 1.5f);
    EXPECT_EQ(prefs.getString("sX"), "abc");
}

TEST_F(PPManagerTest, FourStageMirrors) {
    PPManager& p = pp();
    AppManager& app = *AppManager::instance();
    // The member pointer lets one loop check four different AppManager fields, through
    // app.*c.field.
    struct Case { const char* key; int AppManager::*field; };
    const Case cases[] = {
        {"sPlayingGameChapter", &AppManager::iChallengeChapter},
        {"sPlayingGameStg", &AppManager::iChallengeStgNum},
        {"sNextChapter", &AppManager::iNextChapter},
        {"sNextStg", &AppManager::iNextStgNum},
    };
    for (auto& c : cases) {
        // The three values give different numbers, 12, 7 and -3, so a mirror that missed a write
        // would still show the previous one.
        p.setPP(c.key, std::string("12"));
        EXPECT_EQ(prefs.getString(c.key), "12") << c.key;
        EXPECT_EQ(app.*c.field, 12) << c.key;
        p.setPP(c.key, std::string("07"));  // stored with its zero, mirrored as the number
        EXPECT_EQ(prefs.getString(c.key), "07") << c.key;
        EXPECT_EQ(app.*c.field, 7) << c.key;
        p.setPP(c.key, std::string("-3"));
        EXPECT_EQ(app.*c.field, -3) << c.key;
    }
    // All four fields hold -3 by now, so a 4 landing in one of them would be noticed.
    p.setPP("sNowNewChallenge", std::string("4"));  // not mirrored
    for (auto& c : cases) EXPECT_EQ(app.*c.field, -3) << c.key;
    EXPECT_FALSE(prefs.hasUnsavedChanges());
}

TEST_F(PPManagerTest, TwoVolumeMirrors) {
    PPManager& p = pp();
    AppManager& app = *AppManager::instance();
    p.setPP("fBGMVolume", 0.5f);
    EXPECT_EQ(prefs.getFloat("fBGMVolume"), 0.5f);
    EXPECT_EQ(app.fBGMVolme, 0.5f);
    // The other volume still has its starting 0, which shows that each key reaches only its own
    // field.
    EXPECT_EQ(app.fSEVolme, 0.0f);
    p.setPP("fSEVolume", 0.25f);
    EXPECT_EQ(prefs.getFloat("fSEVolume"), 0.25f);
    EXPECT_EQ(app.fSEVolme, 0.25f);
    p.setPP("fJINMON_1_4", 0.9f);  // another float key changes no field
    EXPECT_EQ(app.fBGMVolme, 0.5f);
    EXPECT_EQ(app.fSEVolme, 0.25f);
}

// Stage code writes plain double literals; they store and mirror as the float forms do.
TEST_F(PPManagerTest, DoubleLiteralsStoreAsFloats) {
    PPManager& p = pp();
    p.setPP("fBGMVolume", 0.75);
    EXPECT_EQ(prefs.getFloat("fBGMVolume"), 0.75f);
    EXPECT_EQ(AppManager::instance()->fBGMVolme, 0.75f);
    p.setPP("fJINMON_2_3", 0.5);
    EXPECT_EQ(prefs.getFloat("fJINMON_2_3"), 0.5f);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
}

TEST_F(PPManagerTest, NonIntegerStageValueIsStoredAsGivenWithoutMirror) {
    PPManager& p = pp();
    AppManager& app = *AppManager::instance();
    // Starts the mirror at 4, so that a rejected value which reset it to 0 would not pass as
    // unchanged.
    p.setPP("sNextStg", std::string("4"));
    // The whole text has to be a number: these fail for no digits, trailing or leading extra
    // characters, a decimal point, a lone or doubled sign, and a value above the int limit of
    // 2147483647. A parser that stops at the first bad character would wrongly take 12 from "12a".
    for (const char* bad : {"", "abc", "12a", " 12", "1.5", "+", "+-1", "99999999999"}) {
        // Cleared for each value, so the expected count of 1 belongs to this write alone.
        world().log.clear();
        p.setPP("sNextStg", std::string(bad));
        EXPECT_EQ(prefs.getString("sNextStg"), bad) << '"' << bad << '"';
        EXPECT_EQ(app.iNextStgNum, 4) << '"' << bad << '"';
        EXPECT_EQ(world().log.engineCount("is not a decimal integer"), 1u) << '"' << bad << '"';
        EXPECT_FALSE(prefs.hasUnsavedChanges());
    }
    // A single leading plus is accepted, and the mirror still follows after the run of rejected
    // values.
    p.setPP("sNextStg", std::string("+8"));
    EXPECT_EQ(app.iNextStgNum, 8);
}

TEST_F(PPManagerTest, ChkStrFlgOnAbsentEmptyAndFullKeys) {
    PPManager& p = pp();
    EXPECT_EQ(p.chkStrFlg("sStage1_Comp", 0), "0");  // absent
    prefs.setString("sStage1_Comp", "");
    EXPECT_EQ(p.chkStrFlg("sStage1_Comp", 0), "0");  // empty
    // Nine characters, so position 8 is the last valid one. The result is a one-character string,
    // not a char.
    prefs.setString("sGalleryCard", "012000002");
    EXPECT_EQ(p.chkStrFlg("sGalleryCard", 0), "0");
    EXPECT_EQ(p.chkStrFlg("sGalleryCard", 1), "1");
    EXPECT_EQ(p.chkStrFlg("sGalleryCard", 2), "2");
    EXPECT_EQ(p.chkStrFlg("sGalleryCard", 8), "2");
    // A key holding an int reads like an absent one.
    prefs.setInt("iNotAString", 1);
    EXPECT_EQ(p.chkStrFlg("iNotAString", 0), "0");
}

TEST_F(PPManagerTest, ChkStrFlgOutsideTheStringReadsZeroAndLogs) {
    PPManager& p = pp();
    prefs.setString("sStage2_Comp", "111");  // shorter than the chapter
    // Position 3 is the first one past the end of "111", 34 is far beyond it and -1 lies before
    // it. The stored characters are all '1', so the "0" cannot have come from the string.
    for (int pos : {3, 34, -1}) {
        world().log.clear();
        EXPECT_EQ(p.chkStrFlg("sStage2_Comp", pos), "0") << pos;
        EXPECT_EQ(world().log.engineCount("is outside \"sStage2_Comp\""), 1u) << pos;
    }
}

TEST_F(PPManagerTest, UpDateStringPrefsChangesOneCharacterOfAnExistingKey) {
    PPManager& p = pp();
    // The arguments are key, position, length and new character. Since an absent key stays absent,
    // the full string has to be stored before single flags can be changed.
    p.upDateStringPrefs("sStage1_Comp", 3, 28, '1');
    EXPECT_FALSE(prefs.hasKey("sStage1_Comp"));  // an absent key is not created

    prefs.setString("sStage1_Comp", k28Zeros);
    p.upDateStringPrefs("sStage1_Comp", 3, 28, '1');
    std::string expected = k28Zeros;
    expected[3] = '1';
    EXPECT_EQ(prefs.getString("sStage1_Comp"), expected);
    // The setString above went straight into the store without a save, so it is the update that
    // leaves nothing pending.
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    // Position 27 is the last of the 28 characters and lies beyond the given length of 5, yet the
    // write succeeds, because the limit is the stored string's own size. Character code 50 is '2'.
    p.upDateStringPrefs("sStage1_Comp", 27, 5, static_cast<char>(50));  // the length plays no part
    expected[27] = '2';
    EXPECT_EQ(prefs.getString("sStage1_Comp"), expected);
}

TEST_F(PPManagerTest, UpDateStringPrefsOutsideTheStringChangesNothingAndLogs) {
    PPManager& p = pp();
    // Position 3 is just past the end of "000", so this also shows that an update never appends.
    // With the empty string no position is valid.
    for (const std::string& stored : {std::string(""), std::string("000")}) {
        prefs.setString("sFuwaShinrai", stored);
        prefs.save();
        for (int pos : {3, 40, -1}) {
            world().log.clear();
            p.upDateStringPrefs("sFuwaShinrai", pos, 3, '1');
            EXPECT_EQ(prefs.getString("sFuwaShinrai"), stored) << pos;
            EXPECT_EQ(world().log.engineCount("is outside \"sFuwaShinrai\""), 1u) << pos;
        }
    }
    prefs.setInt("iNotAString", 7);  // a key of another kind is not turned into a string
    p.upDateStringPrefs("iNotAString", 0, 1, '1');
    EXPECT_EQ(prefs.getInt("iNotAString"), 7);
}

TEST_F(PPManagerTest, CheckStrAryDataCountsMatchingCharacters) {
    PPManager& p = pp();
    EXPECT_EQ(p.checkStrAryData("sStampBreak", '1'), 0);  // absent
    // One '1' and two '0' characters: the count depends on the character asked for, not on the
    // string's length.
    prefs.setString("sStampBreak", "010");
    EXPECT_EQ(p.checkStrAryData("sStampBreak", '1'), 1);
    EXPECT_EQ(p.checkStrAryData("sStampBreak", '0'), 2);
    prefs.setString("sStage1_Comp", std::string(28, '1'));
    EXPECT_EQ(p.checkStrAryData("sStage1_Comp", '1'), 28);
    prefs.setString("sEmpty", "");
    EXPECT_EQ(p.checkStrAryData("sEmpty", '0'), 0);
}

TEST_F(PPManagerTest, OperationsWithoutCallers) {
    PPManager& p = pp();
    prefs.setInt("ClearFlg", 1);
    prefs.setInt("ClearStgNum", 9);
    prefs.setInt("iReview", 2);
    // Each recognised key is copied into its own field of PPManager, and "Other" goes through
    // without disturbing them.
    for (const char* k : {"ClearFlg", "ClearStgNum", "iReview", "Other"}) p.getPP(k);
    EXPECT_EQ(p.iClearFlg, 1);
    EXPECT_EQ(p.iClearStgNum, 9);
    EXPECT_EQ(p.iReviewFlg, 2);
    // The key here is "Review", while the read above used "iReview". The text "5" arrives in
    // iReviewFlg as the number 5.
    p.setPP("Review", std::string("5"));
    EXPECT_EQ(p.iReviewFlg, 5);

    p.getPPAudioSetting();
    EXPECT_EQ(p.iAudioSetting, 1);  // absent: 1
    p.iAudioSetting = 0;
    p.setPPAudioSetting();
    // The fallback of 1 differs from the expected 0, so a key that was never written would fail
    // here.
    EXPECT_EQ(prefs.getInt("iAudio", 1), 0);
    EXPECT_FALSE(prefs.hasUnsavedChanges());

    prefs.setString("sLock", "0000");
    // Keeps the first 2 characters and appends a '1', giving "00" + "1". The result is only
    // returned: had "001" been stored, the next call would give "0011" instead of "00001".
    EXPECT_EQ(p.ctrlOverRideStrPrefs("sLock", 2), "001");
    EXPECT_EQ(p.ctrlOverRideStrPrefs("sLock", 9), "00001");  // cut at most at its length
    EXPECT_EQ(p.ctrlOverRideStrPrefs("sAbsent", 2), "1");
}

TEST_F(PPManagerTest, ValueSetStraightIntoTheStoreSurvivesANormalQuit) {
    const auto file = dataDir / "prefs.sqlite3";
    SqlitePrefStore disk(file);
    // Installed before holders() builds the world, so that quitting flushes this store and not the
    // fixture's own.
    platform().prefs = &disk;
    TestWorld& w = holders();
    disk.setInt("iLogInBonusShow", 1);  // straight into the store, no save
    {
        // A second store on the same file sees only what is on disk, which proves that the value
        // is still just in memory. The inner scope ends it before the quit writes.
        SqlitePrefStore before(file);
        EXPECT_FALSE(before.hasKey("iLogInBonusShow"));
    }
    w.quit();
    EXPECT_FALSE(disk.hasUnsavedChanges());
    // Opened fresh after the quit, so the value has to come from the file and not from the memory
    // of disk.
    SqlitePrefStore after(file);
    EXPECT_EQ(after.getInt("iLogInBonusShow"), 1);
}

// With no store installed nothing can be kept past the run: the game goes on with the values in
// memory, every reader sees what PPManager wrote, and the log says so once.
TEST_F(PPManagerTest, WithoutAStoreValuesLiveInMemoryAndTheLogSaysSoOnce) {
    platform().prefs = nullptr;
    PPManager& p = pp();
    p.setPP("sNextStg", std::string("12"));
    p.saveAmazonAndKilnLocal("sStage1_Comp", k28Zeros);
    p.upDateStringPrefs("sStage1_Comp", 3, 28, '1');
    // With no store installed, saveStore() is where the values are found; the fixture's prefs is
    // not in use here.
    EXPECT_EQ(saveStore().getString("sNextStg"), "12");
    EXPECT_EQ(p.chkStrFlg("sStage1_Comp", 3), "1");
    EXPECT_EQ(AppManager::instance()->iNextStgNum, 12);
    // May be 0 or 1, depending on which tests ran earlier in the process. The last check therefore
    // compares with this count instead of a fixed number.
    const std::size_t told = world().log.engineCount("no preference store installed");
    EXPECT_LE(told, 1u) << "told more than once";  // once per run: an earlier test may have been told
    saveStore().setInt("iVibeMode", 1);
    EXPECT_EQ(world().log.engineCount("no preference store installed"), told);
}

// A store that counts the writes handed to its backend, which takes them or refuses them.
class CountingStore : public MemoryPrefStore {
public:
    int writes = 0;
    bool refuse = false;

protected:
    // Returning false reports a refused write, after which the change stays pending and
    // hasUnsavedChanges() remains true.
    bool commit(const PrefChanges&) override {
        ++writes;
        return !refuse;
    }
};

// One set is one write, also when the disk refuses it (the change then waits for the next save;
// a second write at once would only meet the same refusal).
TEST_F(PPManagerTest, EverySetIsWrittenOnce) {
    CountingStore counting;
    platform().prefs = &counting;
    PPManager& p = pp();
    struct Case { const char* what; std::function<void()> set; };
    const Case cases[] = {
        {"int", [&] { p.setPP("iNowTicketNo", 3); }},
        {"float", [&] { p.setPP("fBGMVolume", 0.5f); }},
        {"double", [&] { p.setPP("fJINMON_2_3", 0.5); }},
        {"mirrored string", [&] { p.setPP("sNextStg", std::string("12")); }},
        {"string", [&] { p.setPP("sNowNewChallenge", std::string("2_3")); }},
        {"not a number", [&] { p.setPP("sNextStg", std::string("abc")); }},
        {"saveAmazonAndKilnLocal", [&] { p.saveAmazonAndKilnLocal("sX", std::string("abc")); }},
    };
    // In the refusing round the changes pile up, yet each set still makes a single commit, since
    // the counter is reset before every case.
    for (bool refuse : {false, true}) {
        counting.refuse = refuse;
        for (const Case& c : cases) {
            counting.writes = 0;
            c.set();
            EXPECT_EQ(counting.writes, 1) << c.what << (refuse ? ", refused" : "");
            // Pending exactly when the backend refused: an accepted write leaves nothing behind.
            EXPECT_EQ(counting.hasUnsavedChanges(), refuse) << c.what;
        }
    }
    // "abc" is the last value set on sNextStg in each round, and the mirror keeps the 12 from
    // before it.
    EXPECT_EQ(AppManager::instance()->iNextStgNum, 12);
    EXPECT_EQ(AppManager::instance()->fBGMVolme, 0.5f);
}

}  // namespace
}  // namespace eng::test
