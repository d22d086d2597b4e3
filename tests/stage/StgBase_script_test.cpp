// The stage's talk script and shared tables: talks and the end record from a fixture script,
// line arrays, and scripts refused at load.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "stage/StageRegistry.h"
#include "tests/stage/ProbeStages.h"
#include "tests/stage/StageSceneTest.h"

namespace {

class StgBaseScriptTest : public StageSceneTest {
protected:
    void SetUp() override { registerStage("Stg1_6", ProbeStage::classInfo()); }
};

// One talk row of 16 cells, the marker in column 4.
std::string talkRow(const std::string& text, const std::string& marker, const std::string& end = "\r\n") {
    return text + "\t\t\t\t" + marker + std::string(11, '\t') + end;
}

TEST_F(StgBaseScriptTest, ThreeRowsGiveTheEndRecord) {
    enterGame(1, 6);
    StgBase* s = stage();
    ASSERT_TRUE(s);
    const MyCSV::Grid rows = s->talkRows(1);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].size(), 16u);
    EXPECT_EQ(rows[0][0], "Hello there.");
    EXPECT_EQ(rows[2][15], "3");  // the row's carriage return is not part of its last cell
    EXPECT_EQ(StgBase::endTalkRecord(1, rows.back()),
              (eng::Args{"1", "bgm_night", "0.5b", "4", "3", "2-Yes-No", "Which one?", "0.2", "p-Who did it?",
                         "good"}));
    // A lone "End" row after a note forms talk 2 by itself.
    ASSERT_EQ(s->talkRows(2).size(), 1u);
    EXPECT_EQ(StgBase::endTalkRecord(2, s->talkRows(2)[0]),
              (eng::Args{"2", "", "", "", "", "", "A lone end row.", "", "", ""}));
}

TEST_F(StgBaseScriptTest, SharedTablesKeepTheirLinesAsStored) {
    enterGame(1, 6);
    StgBase* s = stage();
    ASSERT_TRUE(s);
    // Cut at line feeds only: a carriage return stays at the end of its line.
    EXPECT_EQ(s->strItemTmpLoadText[0], "First item caption\r");
    EXPECT_EQ(s->strItemTmpLoadText[1], "Second item caption\r");
    EXPECT_EQ(s->strCharaTmpLoadText[1], "Second person");
    EXPECT_EQ(s->strPlaceTmpLoadText[0], "Fixture hall");
    EXPECT_EQ(s->strCharaTapTmpLoadText[0], "Fixture topic");
    // A line beyond a table reads empty.
    EXPECT_EQ(s->strPlaceTmpLoadText[40], "");
}

struct RefusalCase {
    const char* what;
    std::string script;
    const char* logged;  // "" when the script is accepted
};

TEST_F(StgBaseScriptTest, BrokenScriptsAreRefusedAndTheStageRunsWithoutTalks) {
    const std::string good = talkRow("one", "Next") + talkRow("two", "End");
    const RefusalCase cases[] = {
        {"sound script", good, ""},
        {"a short note row outside talks", "note\r\n" + good, ""},
        {"bare line feeds", talkRow("one", "Next", "\n") + talkRow("two", "End", "\n"),
         "CSV/stg1_6 refused: row 1 does not end with CR LF"},
        {"one bare line feed among CR LF", good + talkRow("three", "End", "\n"),
         "CSV/stg1_6 refused: row 3 does not end with CR LF"},
        {"last row without a line end", good + talkRow("three", "End", ""),
         "CSV/stg1_6 refused: row 3 does not end with CR LF"},
        {"a carriage return inside a row", talkRow("one\rmore", "End"),
         "CSV/stg1_6 refused: row 1 holds a carriage return inside it"},
        {"a talk row of 15 columns", talkRow("one", "Next") + "two\t\t\t\tEnd" + std::string(10, '\t') + "\r\n",
         "CSV/stg1_6 refused: row 2 has 15 columns, a talk row needs 16"},
        {"a comma talk row of 15 columns", "one,,,,End" + std::string(10, ',') + "\r\n",
         "CSV/stg1_6 refused: row 1 has 15 columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeResource("CSV/stg1_6.csv", c.script);
        auto& w = enterGame(1, 6);
        auto* probe = dynamic_cast<ProbeStage*>(stage());
        ASSERT_TRUE(probe);
        if (*c.logged) {
            EXPECT_TRUE(w.log.engineHas(c.logged));
            EXPECT_TRUE(probe->dicTalkListStgBase->empty());
            EXPECT_TRUE(probe->talkRows(1).empty());
        } else {
            EXPECT_FALSE(w.log.engineHas("refused"));
            EXPECT_FALSE(probe->dicTalkListStgBase->empty());
        }
        // The rest of the start-up runs either way.
        EXPECT_EQ(probe->strPlaceTmpLoadText[0], "Fixture hall");
        EXPECT_EQ(probe->events.back(), "StartStg after scFirstAction");
        EXPECT_EQ(prefs.getInt("iPlayingGameContinue", 0), 1);
        prefs.setInt("iPlayingGameContinue", 0);
        w.log.clear();
    }
}

TEST_F(StgBaseScriptTest, RefusedScriptDoesNotLeaveTheStageWithAnEarlierStagesTalks) {
    enterGame(1, 6);
    ASSERT_EQ(stage()->dicTalkListStgBase->size(), 2u);
    writeResource("CSV/stg1_6.csv", talkRow("one", "End", "\n"));
    enterGame(1, 6);
    EXPECT_TRUE(stage()->dicTalkListStgBase->empty());
}

TEST_F(StgBaseScriptTest, MissingScriptIsLoggedAndTheStageStillStarts) {
    // Nothing registered under Stg1_7 for the first entry (the chapter's own class is put back
    // after the test).
    registerStage("Stg1_7", ProbeStage::classInfo());
    StageRegistry::erase("Stg1_7");
    auto& w = enterGame(1, 7);
    EXPECT_FALSE(stage());
    registerStage("Stg1_7", ProbeStage::classInfo());
    w.log.clear();
    enterGame(1, 7);
    ASSERT_TRUE(stage());
    EXPECT_TRUE(world().log.engineHas("text table CSV/stg1_7 is missing"));
    EXPECT_TRUE(stage()->dicTalkListStgBase->empty());
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", 0), 1);
}

}  // namespace
