// The talk engine on a fixture script in the game scene: taps while typing, the skip button,
// skip, the automatic fade, view move and next talk on its timeline, the backlog, a missing
// talk and the talk-status strings.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "stage/ScriptCell.h"
#include "stage/TypingText.h"
#include "tests/stage/ScriptRow.h"
#include "tests/stage/StageSceneTest.h"
#include "tests/stage/TalkProbeStage.h"

namespace fs = std::filesystem;

namespace {

std::string row(std::vector<std::string> cells) { return scriptRow(std::move(cells)); }

// The first line is a note that belongs to no talk. Talks are numbered by their order, each closed
// by its End row, so inserting one shifts the numbers used in the tests and in the next-talk
// cells.
std::string fixtureScript() {
    std::string s = "Talk engine fixture\r\n";
    // Talk 1: two "Next" rows and an end row with every end column filled.
    s += row({"First line.", "", "", "", "Next"});
    s += row({"Second line.", "", "", "", "Next"});
    // Cells count from 0: 7 holds 0.2, 10 the bgm entry, 11 the question, 12 the p- entry, 13 the
    // fade, 14 the next talk and 15 the view. The x in cell 9 turns up in no end record.
    s += row({"Last line.", "", "", "", "End", "", "", "0.2", "", "x", "bgm_end", "2-Yes-No", "p-Who did it?", "0.5b",
              "4", "3"});
    // Talk 2: one row, a next talk but no fade.
    s += row({"Only row.", "", "", "", "End", "", "", "", "", "", "", "", "", "", "4", ""});
    // Talk 3: fade 0.5b to view 3, then talk 4.
    s += row({"Fade row.", "", "", "", "End", "", "", "", "", "", "", "", "", "0.5b", "4", "3"});
    // Talk 4.
    s += row({"Fourth talk.", "", "", "", "End"});
    // Talk 5: twelve rows for the backlog, the last with "%" and "@".
    for (int i = 1; i <= 11; ++i) s += row({"Line " + std::to_string(i), "", "", "", "Next"});
    s += row({"Say %@bye", "", "", "", "End"});
    return s;
}

// Plays talks through ctrlTalk and taps, then reads the outcome from the game manager's objects,
// the probe's recorded hook calls and the world's log.
class TalkEngineTest : public StageSceneTest {
protected:
    void SetUp() override {
        fs::copy(fs::path(eng::test::resourceDir()) / "Common", root / "Common", fs::copy_options::recursive);
        // The stream in writeResource creates a file but no folder, so Bg has to exist first.
        fs::create_directories(root / "Bg");
        writeResource("Bg/Bg03.json", R"({ "name": "Bg03" })");
        writeResource("CSV/stg9_1.csv", fixtureScript());
        registerStage("Stg9_1", TalkProbeStage::classInfo());
        enterGame(9, 1);
        input = std::make_unique<eng::Input>(world());
        input->install();
    }

    TalkProbeStage& probe() { return *static_cast<TalkProbeStage*>(stage()); }
    TypingText& typer() { return *gameManager().goTyperText->getComponent<TypingText>(); }
    bool typing() { return gameManager().goTyperText->activeSelf() && typer().bAnimeStatus; }

    void tap(const eng::ObjRef& button) {
        // A failed ASSERT returns from this helper but not from the test that called it, so the
        // test goes on with the failure recorded.
        ASSERT_TRUE(input->tapObject(button));
        world().runFrames(1);
    }
    // Runs frames until the condition holds; false after `seconds` without it.
    bool runUntil(const std::function<bool()>& done, double seconds = 5) {
        // The condition is tested before each frame, so no frame runs if it already holds. Time is
        // counted in frames of 1/60 second: the default 5 seconds allow about 300.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            world().runFrames(1);
        }
        return done();
    }
    // Waits for the start of typing before its end. Right after a talk is opened the line may not
    // have begun, and waiting just for no typing would succeed at once.
    void finishTyping() { ASSERT_TRUE(runUntil([&] { return typing(); }, 1)); ASSERT_TRUE(runUntil([&] { return !typing(); })); }
    // The colon closes the row number, so a search for 1 1 does not match a logged row 1 11.
    bool shown(const std::string& talkRow) { return world().log.traceHas("talk " + talkRow + ":"); }
    std::string tapTarget() { return gameManager().goTap->getComponent<BtnMng>()->strFuncName; }

    // Hides the member of the same name in StageSceneTest; the tap of this class works with this
    // one.
    std::unique_ptr<eng::Input> input;
};

TEST_F(TalkEngineTest, TapWhileTypingSpeedsTheLineUpAndTheNextTapAdvances) {
    probe().ctrlTalk(1, 0, true, true);
    ASSERT_TRUE(runUntil([&] { return typing(); }, 1));

    tap(gameManager().goTap);
    EXPECT_FLOAT_EQ(typer().fIntervalQ, typer().fFastSpeedText);
    EXPECT_FALSE(shown("1 1"));

    ASSERT_TRUE(runUntil([&] { return !typing(); }));
    tap(gameManager().goTap);
    EXPECT_TRUE(shown("1 1"));
    EXPECT_FLOAT_EQ(typer().fIntervalQ, typer().fNormalSpeedText);
    ASSERT_EQ(probe().nextTalkOpts.size(), 1u);
    EXPECT_EQ(probe().nextTalkOpts[0], (eng::Args{"1", "1"}));

    // The end row while typing: the tap only speeds it up as well.
    finishTyping();
    // Row 1 is complete here, so this tap opens the End row. The one after it arrives while that
    // row types and must not end the talk.
    tap(gameManager().goTap);
    ASSERT_TRUE(runUntil([&] { return typing(); }, 1));
    tap(gameManager().goTap);
    EXPECT_TRUE(probe().ends.empty());
    EXPECT_TRUE(probe().bTalkingFlg);
}

TEST_F(TalkEngineTest, SkipButtonOnNextRowsOnlyAndCarriesTheLastRowsRecord) {
    // The record's order is the talk number, then cells 10, 13, 14, 15, 11, 0, 7 and 12 of the End
    // row; its last entry is empty here.
    const eng::Args lastRow{"1", "bgm_end", "0.5b", "4", "3", "2-Yes-No", "Last line.", "0.2", "p-Who did it?", ""};
    struct Case { int talk, row; bool skipShown; } cases[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("talk " + std::to_string(c.talk) + " row " + std::to_string(c.row));
        probe().ctrlTalk(c.talk, c.row, true, true);
        EXPECT_EQ(gameManager().goSkip->activeSelf(), c.skipShown);
        EXPECT_EQ(tapTarget(), c.skipShown ? "setNextTalk" : "setEndTalk");
        // Rows 0 and 1 already carry the End row's record, and it is still on the button at row 2,
        // where the button is hidden.
        if (c.talk == 1) {
            EXPECT_EQ(gameManager().goSkip->getComponent<BtnMng>()->strArrArg, lastRow);
        }
        // A talk opened over a line still typing would keep that line's tap target, so each case
        // lets its line finish first.
        finishTyping();
    }
}

TEST_F(TalkEngineTest, SkipWhileTypingEndsTheTalkWithTheLastRowsEndColumns) {
    probe().ctrlTalk(1, 0, true, true);
    ASSERT_TRUE(runUntil([&] { return typing(); }, 1));

    tap(gameManager().goSkip);
    ASSERT_EQ(probe().ends.size(), 1u);
    EXPECT_EQ(probe().ends[0].record,
              (eng::Args{"1", "bgm_end", "0.5b", "4", "3", "2-Yes-No", "Last line.", "0.2", "p-Who did it?", ""}));
    EXPECT_FALSE(probe().ends[0].bTalkingFlg);
    EXPECT_FALSE(shown("1 1"));
    EXPECT_FALSE(shown("1 2"));
    // The last row's question brings the talk window back, under its answer menu.
    EXPECT_TRUE(gameManager().goTalkCommon->activeSelf());
    EXPECT_TRUE(probe().goQuestionMenu);
    EXPECT_FALSE(gameManager().goTyperText->activeSelf());
    EXPECT_TRUE(typer().strMessageText.empty());
    EXPECT_FALSE(probe().bSkipflg);
    EXPECT_EQ(gameManager().UilNameRabel->text, "");
    EXPECT_EQ(gameManager().uilFullLabel->color, (eng::Color{1, 1, 1, 1}));
}

TEST_F(TalkEngineTest, FadeMovesToView3AndOpensTalk4OnItsTimeline) {
    probe().ctrlTalk(3, 0, true, true);
    finishTyping();
    tap(gameManager().goTap);
    ASSERT_EQ(probe().ends.size(), 1u);
    // The timeline is measured from the end of the talk, which the hook recorded, and not from the
    // start of the fade row.
    const double end = probe().ends[0].time;
    EXPECT_TRUE(probe().ends[0].bLockAfterAutoFade);  // the routine's first step ran inside the hook
    EXPECT_FALSE(probe().bEndFooterMenuLock);         // and the end of the talk cleared it again
    eng::ObjRef fade = world().at("MiddleObj")->findChild("FadeInOut0.5b(Clone)");
    ASSERT_TRUE(fade);
    // The fade covers the footer: a tap on Move or Search lands on the fade.
    for (const eng::ObjRef& button : {gameManager().goMoveBtn, gameManager().goSearchBtn}) {
        const eng::Vec3 at = button->worldPosition();
        EXPECT_EQ(eng::Input::hitTest(world(), {at.x, at.y}), fade) << button->name();
    }

    // The checks bracket the view move at 0.5 seconds: nothing after about 0.45, built after about
    // 0.55.
    world().runSeconds(0.45);
    EXPECT_NE(probe().iNowBg, 3);
    EXPECT_TRUE(probe().view3Builds.empty());
    world().runSeconds(0.1);
    EXPECT_EQ(probe().iNowBg, 3);
    ASSERT_EQ(probe().view3Builds.size(), 1u);
    // The allowance of 1.5/60, or 0.025 seconds, is one and a half frames, as the build can happen
    // just on a frame.
    EXPECT_NEAR(probe().view3Builds[0] - end, 0.5, 1.5 / 60);
    EXPECT_EQ(probe().autoFadeOpts, std::vector<int>{4});
    EXPECT_FALSE(shown("4 0"));

    world().runSeconds(0.5);
    EXPECT_TRUE(shown("4 0"));
    EXPECT_FALSE(probe().bAutoFadeMoveTalk);
    world().runSeconds(0.1);
    EXPECT_FALSE(fade);  // the fade removed itself
}

TEST_F(TalkEngineTest, MoveAndTalkBuildsTheViewThenOpensTheTalk) {
    // Arguments are talk, view and fade. The timeline matches that of a talk ending with a fade,
    // but here no talk has to end first.
    probe().startRoutine(probe().scMoveAndTalk(4, 3, "0.5b"), "scMoveAndTalk");
    EXPECT_TRUE(world().at("MiddleObj")->findChild("FadeInOut0.5b(Clone)"));
    world().runSeconds(0.45);
    EXPECT_TRUE(probe().view3Builds.empty());
    world().runSeconds(0.1);
    EXPECT_EQ(probe().view3Builds.size(), 1u);
    EXPECT_FALSE(shown("4 0"));
    world().runSeconds(0.5);
    EXPECT_TRUE(shown("4 0"));
}

TEST_F(TalkEngineTest, ATalkOpenedWhileALineTypesKeepsThatLineAndItsTapButAppliesTheNewRow) {
    probe().ctrlTalk(1, 0, true, true);
    ASSERT_TRUE(runUntil([&] { return typing(); }, 1));

    probe().ctrlTalk(4, 0, true, true);
    // The open line wins for the text and the tap: the tap still leads to talk 1, row 1. The skip
    // button's record and the backlog already belong to talk 4, so the two buttons point to
    // different talks.
    EXPECT_EQ(typer().strMessageText, "First line.");
    EXPECT_EQ(tapTarget(), "setNextTalk");
    EXPECT_EQ(gameManager().goTap->getComponent<BtnMng>()->strArrArg, (eng::Args{"1", "1"}));
    EXPECT_TRUE(gameManager().goSkip->activeSelf());
    EXPECT_EQ(gameManager().goSkip->getComponent<BtnMng>()->strArrArg,
              (eng::Args{"4", "", "", "", "", "", "Fourth talk.", "", "", ""}));
    ASSERT_FALSE(probe().listStrBackLog.empty());
    EXPECT_EQ(probe().listStrBackLog.back(), "\r\nFourth talk.");
}

TEST_F(TalkEngineTest, EmptyFadeWithANextTalkOpensNothing) {
    probe().ctrlTalk(2, 0, true, true);
    finishTyping();
    tap(gameManager().goTap);
    ASSERT_EQ(probe().ends.size(), 1u);
    // Talk 2 names talk 4 as next but has an empty fade cell. Three seconds is well past the
    // roughly one second that a 0.5b fade takes to open its next talk, so a late opening would be
    // caught.
    world().runSeconds(3);
    EXPECT_FALSE(shown("4 0"));
    EXPECT_EQ(probe().iNowBg, 0);
    EXPECT_FALSE(probe().bAutoFadeMoveTalk);
    EXPECT_FALSE(probe().bTalkingFlg);
}

// Twelve rows logged, the backlog opened by its button: the text runs from the top of the view
// and the view opens at its end, the newest row in view; the wheel turned toward the start
// reaches the oldest of the ten kept, and no further either way.
TEST_F(TalkEngineTest, BacklogOpensAtTheNewestRowAndTheWheelReachesTheOldestKept) {
    probe().ctrlTalk(5, 0, true, true);
    // Rows 0 to 10 are finished and tapped away, which opens row 11; its own typing is finished
    // after the loop.
    for (int i = 0; i < 11; ++i) {
        finishTyping();
        tap(gameManager().goTap);
    }
    finishTyping();
    tap(world().at("GameUI/TalkCommon/BackLogBtn"));
    ASSERT_TRUE(gameManager().goBackLog->activeSelf());
    eng::ObjRef view = gameManager().goBackLog->findChild("Scroll View");
    eng::ViewRect box;
    ASSERT_TRUE(view->getComponent<eng::ScrollView>()->clipBox(box));
    const float viewTop = box.y + box.h / 2, viewBottom = box.y - box.h / 2;
    eng::Label& text = *gameManager().uilBackLog;
    // Functions and not stored values, because scrolling moves the text between the checks.
    auto textTop = [&] { return text.object().worldPosition().y + text.height / 2; };
    auto textBottom = [&] { return text.object().worldPosition().y - text.height / 2; };
    ASSERT_GT(text.height, box.h) << "more than the view holds";
    EXPECT_FLOAT_EQ(text.height, text.printedSize().y);
    EXPECT_NEAR(textBottom(), viewBottom, 0.5) << "the newest row at the bottom of the view";
    EXPECT_EQ(text.text.substr(text.text.size() - 5), "%\nbye") << "the newest row is the text's last";

    // The wheel turns for a fixed 100 notches, not until the top is reached, so the position
    // checked is where the view settles.
    for (int notch = 0; notch < 100; ++notch) {
        input->wheelVirtual({box.x, box.y}, 1);
        world().runFrames(1);
    }
    EXPECT_NEAR(textTop(), viewTop, 0.5) << "the oldest kept row at the top";
    EXPECT_EQ(text.text.rfind("\r\n-----------------------------------\r\n\r\nLine 3", 0), 0u);
    for (int notch = 0; notch < 100; ++notch) {
        input->wheelVirtual({box.x, box.y}, -1);
        world().runFrames(1);
    }
    EXPECT_NEAR(textBottom(), viewBottom, 0.5) << "and back down to the newest, no further";
}

TEST_F(TalkEngineTest, BacklogShowsTheLastTenEntriesEachAfterTheSeparator) {
    probe().ctrlTalk(5, 0, true, true);
    for (int i = 0; i < 11; ++i) {
        finishTyping();
        tap(gameManager().goTap);
    }
    ASSERT_TRUE(shown("5 11"));
    const std::string sep = "\r\n-----------------------------------\r\n";
    std::string expected;
    for (int i = 3; i <= 11; ++i) expected += sep + "\r\nLine " + std::to_string(i);
    expected += sep + "\r\nSay %\nbye";  // "%" with no chosen name stays; "@" is a line break

    world().send("SceneManager", "openBackLog", eng::Args{});
    EXPECT_TRUE(gameManager().goBackLog->activeSelf());
    EXPECT_EQ(gameManager().uilBackLog->text, expected);
    EXPECT_EQ(probe().listStrBackLog.size(), 10u);

    world().send("SceneManager", "openBackLog", eng::Args{});  // again, without closing
    // Opening appends to the label and does not clear it; resetBackLog is what empties it.
    EXPECT_EQ(gameManager().uilBackLog->text, expected + expected);

    world().send("SceneManager", "resetBackLog", eng::Args{});
    EXPECT_FALSE(gameManager().goBackLog->activeSelf());
    EXPECT_EQ(gameManager().uilBackLog->text, "");
}

TEST_F(TalkEngineTest, ATalkTheScriptLacksOpensNothingAndGivesInputBack) {
    probe().startRoutine("scWaitTalk", 99);
    EXPECT_TRUE(gameManager().goAllNotActive->activeSelf());
    world().runSeconds(2.1);
    EXPECT_TRUE(world().log.engineHas("no talk 99"));
    EXPECT_FALSE(gameManager().goAllNotActive->activeSelf());
    EXPECT_FALSE(probe().bTalkingFlg);
    EXPECT_FALSE(gameManager().goTalkCommon->activeSelf());

    probe().ctrlTalk(1, 7, true, true);  // a row past the talk's end
    // One message comes from talk 99 and one from the row; talk 1 has just rows 0 to 2.
    EXPECT_EQ(world().log.engineCount("nothing opens"), 2u);
}

TEST(TalkStatusTest, MarksOrReplacesOnePositionCountedFromOne) {
    StgBase s;
    // An empty status counts as twelve zeros, of which position 3 is marked.
    EXPECT_EQ(s.setStatusChage("", 3), "001000000000");
    EXPECT_EQ(s.setStatusChage("0000", 1), "1000");
    EXPECT_EQ(s.setStatusChage("1000", 1), "1000");
    EXPECT_EQ(s.setStatusChage("0000", 4, "2"), "0002");
    EXPECT_EQ(s.setStatusChage("", 12, "1"), "000000000001");
    EXPECT_EQ(s.setStatusChage("0000", 5), "0000");  // outside: unchanged
    EXPECT_EQ(s.setStatusChage("0000", 0, "1"), "0000");
}

TEST(ScriptCellTest, FadeSecondsAreTheFirstThreeCharactersWithADecimalPoint) {
    // The code 0.5b is cut to 0.5 before it is read. Texts shorter than three characters give 0,
    // and so does x.5b, whose first three characters are no number.
    struct Case { const char* code; float seconds; } cases[] = {
        {"0.5b", 0.5f}, {"1.0b", 1.0f}, {"1.3b", 1.3f}, {"0.7", 0.7f}, {"ab", 0}, {"3", 0}, {"", 0}, {"x.5b", 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(scriptcell::fadeSeconds(c.code), c.seconds) << c.code;
    EXPECT_EQ(scriptcell::decimal("1,5"), std::nullopt);  // a comma is never a decimal point
    EXPECT_EQ(scriptcell::integer("4"), 4);
    EXPECT_EQ(scriptcell::integer("4b"), std::nullopt);
}

}  // namespace
