// Entering a stage from the my page, played as a player: the start button and the stage
// buttons, the free and seamless stages, continue and replay, the ticket confirmation
// spending a free ticket before a stock one, no ticket at all, ending stages, the fade and
// the relay into "StartStage" or "Game", and the ticket display.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "tests/core/NtpTestServer.h"
#include "tests/frontend/MyPagePlayer.h"

namespace {

using Loads = std::vector<std::string>;
// These pop-ups hang under MiddleObj as instantiated copies, hence the "(Clone)" suffix.
// world().at() on such a path is therefore a test for whether the pop-up exists, while shown()
// asks whether it can be seen. The spellings have to match the object names exactly.
const std::string kConfirm = "MiddleObj/Confirm_TicketUse(Clone)";
const std::string kFree = "MiddleObj/NonTicektPop(Clone)";
const std::string kReplay = "MiddleObj/yomikaesi(Clone)";
const std::string kContinue = "MiddleObj/TyuudanPop(Clone)";
const std::string kResume = "MiddleObj/TyuudanPopBingo(Clone)";
const std::string kFade = "MiddleObj/BlackFadeOut_Panel5(Clone)/Fade";

// Drives the my page through stored preferences and taps. request() reaches a stage through its
// chapter's list, and playing() sets up what the start button finds. The checks then read the
// pop-up, the ticket counts and the scene loads that follow.
class StageEntryTest : public MyPagePlayer {
protected:
    // Taps the stage's button in its chapter's stage list (the stage opened first).
    void request(int chapter, int stage) {
        // The lock string holds one character per stage, indexed by stage number, so it must
        // already be longer than the stage asked for. request(2, 3), for example, sets characters
        // 0 and 3 of "sStage2_Lock_Open" to '1' and leaves the others as they were.
        std::string lock = prefs.getString("sStage" + std::to_string(chapter) + "_Lock_Open");
        lock[std::size_t(stage)] = '1';
        lock[0] = '1';  // the chapter itself is open
        prefs.setString("sStage" + std::to_string(chapter) + "_Lock_Open", lock);
        openStageList(chapter);
        // A failure here returns from this helper only: the tap is skipped, but the calling test
        // carries on to its own checks.
        ASSERT_TRUE(world().at(stageList(chapter)));
        tap(stageButton(chapter, stage));
    }
    // Stores the stage last played, as the start button will find it. With unfinished at 1 the
    // stage was left midway and can be continued; with 0 it was not.
    void playing(const char* chapter, const char* stage, int unfinished) {
        prefs.setString("sPlayingGameChapter", chapter);
        prefs.setString("sPlayingGameStg", stage);
        prefs.setInt("iPlayingGameContinue", unfinished);
    }
};

// --- Stages that start without a ticket --------------------------------------------------

TEST_F(StageEntryTest, FreshInstallStartButtonStartsTheFirstStageAtOnceIntoTheChapterTitle) {
    enterMyPage();
    tap("BottomObj/StartBtn");
    EXPECT_FALSE(world().at(kConfirm));
    EXPECT_FALSE(world().at(kFree));
    EXPECT_TRUE(played("startbutton"));
    EXPECT_TRUE(shown("TopObj/AllNotActive"));
    EXPECT_FLOAT_EQ(world().at(kFade)->getComponent<eng::TweenAlpha>()->duration, 0.7f);
    EXPECT_EQ(prefs.getString("sPlayingGameChapter"), "1");
    EXPECT_EQ(prefs.getString("sPlayingGameStg"), "0");
    // Five is the full free count, so starting the first stage has spent nothing.
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
    // The two waits bracket the 0.7-second fade: nothing has loaded after 0.6 seconds, and both
    // loads are there after 0.8.
    EXPECT_EQ(loadsAfter(0.6), Loads{});
    EXPECT_EQ(loadsAfter(0.2), (Loads{"scene Load", "scene StartStage"}));
}

TEST_F(StageEntryTest, FreeStageFromItsListStartsWithoutSpendingEvenWithNoTicket) {
    // There are no free tickets in either round. A stock of 3 shows that the stage leaves tickets
    // alone, and a stock of 0 that it does not need one.
    for (int stock : {3, 0}) {
        SCOPED_TRACE(stock);
        returningPlayer(0, stock);
        enterMyPage();
        request(1, 5);
        ASSERT_TRUE(shown(kFree));
        EXPECT_EQ(text(kFree + "/PopUp/Label1"), line(83));
        EXPECT_FALSE(shown(stageList(1)));  // the list makes way for the pop-up
        tap(kFree + "/PopUp/Label1/Btns/Yes");
        EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
        EXPECT_EQ(prefs.getInt("iStockTicketNo"), stock);
        EXPECT_EQ(prefs.getString("sPlayingGameStg"), "5");
        // A free stage is not recorded as the last one paid for, so the key stays absent.
        EXPECT_FALSE(prefs.hasKey("sNowNewChallenge"));
    }
}

TEST_F(StageEntryTest, ClearedStageIsReplayedWithoutSpending) {
    returningPlayer(2, 4);
    // The completion flag for stage 3 is what turns the request below into a replay instead of a
    // ticket confirmation.
    prefs.setString("sStage2_Comp", flags(2, {3}));
    // Naming another stage as the last one paid for keeps 2_3 from being offered as a resume. It
    // also gives the final check a value that a replay must leave untouched.
    prefs.setString("sNowNewChallenge", "1_9");
    enterMyPage();
    request(2, 3);
    ASSERT_TRUE(shown(kReplay));
    EXPECT_EQ(text(kReplay + "/PopUp/Label1"), line(79));
    tap(kReplay + "/PopUp/Label1/Btns/Yes");
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 4);
    EXPECT_EQ(prefs.getString("sNowNewChallenge"), "1_9");
}

TEST_F(StageEntryTest, EndingStageStartsAtOnceWithoutATicket) {
    // Both counts are zero, so the stage cannot have started by spending a ticket.
    returningPlayer(0, 0);
    enterMyPage();
    request(3, 25);  // its button carries the ending flag
    EXPECT_TRUE(app().bEndingFlg);
    EXPECT_FALSE(world().at(kConfirm));
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
    EXPECT_EQ(prefs.getString("sPlayingGameChapter"), "3");
    EXPECT_EQ(prefs.getString("sPlayingGameStg"), "25");
}

// --- The ticket confirmation ---------------------------------------------------------------

struct SpendCase {
    const char* name;
    // Ticket counts before the tap on Yes; the "After" fields below are the counts it must leave.
    int free, stock;
    int icons;           // icons shown
    // Whether the AM5 mark is expected, which in these cases goes with having no free ticket left.
    bool am5;
    int freeAfter, stockAfter;
    // Icons are numbered from 1, so 0 can stand for none. The one that plays is the last icon
    // shown, the ticket being used up: with two free tickets it is icon 2.
    int animated;        // the icon whose tween plays, 0 for none
};

// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added. Inheriting TestWithParam as well would bring that base in twice.
class StageEntrySpendTest : public StageEntryTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(StageEntrySpendTest, YesSpendsAFreeTicketBeforeAStockOneAndRecordsTheStage) {
    const SpendCase& c = GetParam();
    returningPlayer(c.free, c.stock);
    // A record for a different stage is needed to reach the confirmation. With no record at all,
    // the request itself would become the record and open the resume pop-up.
    prefs.setString("sNowNewChallenge", "1_9");
    enterMyPage();
    request(2, 3);
    ASSERT_TRUE(shown(kConfirm));
    EXPECT_TRUE(played("pera"));
    const std::string icons = kConfirm + "/Window/Ticket/Ticket";
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(shown(icons + std::to_string(i)), i <= c.icons) << i;
    EXPECT_EQ(shown(kConfirm + "/Window/AM5"), c.am5);
    EXPECT_EQ(text(kConfirm + "/Window/Text/StockTicket"), std::to_string(c.stock));

    tap(kConfirm + "/Window/Btns/Yes");
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), c.freeAfter);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), c.stockAfter);
    EXPECT_EQ(text(kConfirm + "/Window/Text/StockTicket"), std::to_string(c.stockAfter));
    // The pop-up is still there right after the tap, so the tweens can be read. At most one may be
    // enabled, and none when the ticket came from stock.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(world().at(icons + std::to_string(i))->getComponent<eng::TweenScale>()->enabled(), i == c.animated) << i;
    // Spending moves the record from "1_9" to "2_3", written as chapter, underscore, stage. The
    // application object carries the same pair as numbers for the scene that follows.
    EXPECT_EQ(prefs.getString("sNowNewChallenge"), "2_3");
    EXPECT_EQ(app().iChallengeChapter, 2);
    EXPECT_EQ(app().iChallengeStgNum, 3);
    // The my page's own gauge is redrawn with what is left.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shown("BottomObj/Header/TicketGauge/Point" + std::to_string(i)), i < c.freeAfter) << i;
    // Checked before time moves on: the spent ticket and the new record must be saved by the tap
    // itself, not by the later scene change.
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
}

// With 2 free and 4 in stock, Yes leaves 1 and 4. With none free, the stock drops from 4 to 3 and
// no icon plays. With 5 free and no stock, 4 remain. The last argument turns the case names into
// test names, which must be valid identifiers.
INSTANTIATE_TEST_SUITE_P(Tickets, StageEntrySpendTest,
                         ::testing::Values(SpendCase{"TwoFreeFourStock", 2, 4, 2, false, 1, 4, 2},
                                           SpendCase{"NoFreeFourStock", 0, 4, 0, true, 0, 3, 0},
                                           SpendCase{"FiveFree", 5, 0, 5, false, 4, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageEntryTest, WithNoTicketAtAllYesSaysSoAndNothingStarts) {
    returningPlayer(0, 0);
    prefs.setString("sNowNewChallenge", "1_9");
    enterMyPage();
    request(2, 3);
    ASSERT_TRUE(shown(kConfirm));
    tap(kConfirm + "/Window/Btns/Yes");
    EXPECT_TRUE(shown(kConfirm + "/Window/Text/Label_GotoShop"));
    EXPECT_EQ(text(kConfirm + "/Window/Text/Label_GotoShop"), line(34));
    for (const char* hidden : {"Window/Index", "Window/Text/Label", "Window/Text/StockCaption", "Window/Text/StockTicket",
                               "Window/Ticket", "Window/AM5"}) {
        // A path that does not exist would also count as not shown, so existence is checked first.
        ASSERT_TRUE(world().at(kConfirm + "/" + hidden)) << hidden;
        EXPECT_FALSE(shown(kConfirm + "/" + hidden)) << hidden;
    }
    tap(kConfirm + "/Window/Btns/Yes");  // still nothing
    // Two seconds is well past the 0.7-second fade, so a start that was merely delayed would be
    // caught.
    EXPECT_EQ(loadsAfter(2), Loads{});
    // The blocker that comes up with a stage start must stay away, or the No button below could
    // not be tapped.
    EXPECT_FALSE(shown("TopObj/AllNotActive"));
    EXPECT_EQ(prefs.getString("sNowNewChallenge"), "1_9");

    tap(kConfirm + "/Window/Btns/No");
    EXPECT_FALSE(world().at(kConfirm));
    EXPECT_TRUE(played("cancel"));
}

// --- Continue and resume -------------------------------------------------------------------

TEST_F(StageEntryTest, TheStageLastPaidForIsResumedWithoutATicket) {
    returningPlayer(2, 4);
    prefs.setString("sNowNewChallenge", "1_9");
    enterMyPage();
    request(2, 3);
    tap(kConfirm + "/Window/Btns/Yes");
    // One second outlasts the fade, so the game scene is reached before the my page is entered
    // again.
    world().runSeconds(1);  // into the game, left unfinished, and back
    // Written by hand, since no stage is actually played here. The paid-for record "2_3" was left
    // by the tap on Yes above.
    playing("2", "3", 1);
    enterMyPage();
    request(2, 3);
    ASSERT_TRUE(shown(kResume));
    EXPECT_EQ(text(kResume + "/PopUp/Label1"), line(64));
    EXPECT_FALSE(world().at(kConfirm));
    tap(kResume + "/PopUp/Label1/Btns/Yes");
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 1);  // only the first visit spent
}

TEST_F(StageEntryTest, WithoutARecordOfTheLastPaidStageTheFirstRequestBecomesIt) {
    returningPlayer(2, 4);
    // Opens the chapter (index 0) and stage 3 before the page is entered.
    prefs.setString("sStage2_Lock_Open", flags(2, {0, 3}));
    enterMyPage();
    request(2, 3);
    // Checked before any button of the pop-up is tapped: the request alone writes the record, and
    // the stage then counts as already paid for.
    EXPECT_EQ(prefs.getString("sNowNewChallenge"), "2_3");
    ASSERT_TRUE(shown(kResume));
    EXPECT_TRUE(manager().bNowChallenge);
    tap(kResume + "/PopUp/Label1/Btns/No");
    EXPECT_FALSE(world().at(kResume));
    EXPECT_TRUE(shown(stageList(2)));  // the list comes back
}

TEST_F(StageEntryTest, StartButtonContinuesTheUnfinishedStageButNotAnEnding) {
    struct Case { const char* stage; bool popup; };
    // Stage 25 is chapter 3's ending. Left unfinished, it brings up the stage selection instead of
    // the continue pop-up, so the rest of the round is skipped for it.
    for (Case c : {Case{"4", true}, Case{"25", false}}) {
        SCOPED_TRACE(c.stage);
        returningPlayer(1, 0);
        playing("3", c.stage, 1);
        enterMyPage();
        tap("BottomObj/StartBtn");
        EXPECT_EQ(shown(kContinue), c.popup);
        EXPECT_EQ(shown("MiddleObj/SelectStagePopup"), !c.popup);
        if (!c.popup) continue;
        EXPECT_EQ(text(kContinue + "/PopUp/Label1"), line(63));
        tap(kContinue + "/PopUp/Label1/Btns/Yes");
        EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
        EXPECT_EQ(prefs.getString("sPlayingGameStg"), "4");
        // Continuing costs nothing: the single free ticket is still there.
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), 1);
    }
}

TEST_F(StageEntryTest, StartButtonOffersTheNextStageAsReplayOrConfirmation) {
    struct Case { bool cleared; };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.cleared);
        returningPlayer(1, 0);
        // Stage 7 is not unfinished, so the start button moves on to the stored next stage, 2_8,
        // instead of offering to continue.
        playing("2", "7", 0);
        prefs.setString("sNextChapter", "2");
        prefs.setString("sNextStg", "8");
        // The last paid stage is 2_7, not the 2_8 on offer, so 2_8 has to be paid for unless its
        // completion flag makes it a replay.
        prefs.setString("sNowNewChallenge", "2_7");
        if (c.cleared) prefs.setString("sStage2_Comp", flags(2, {8}));
        enterMyPage();
        tap("BottomObj/StartBtn");
        EXPECT_EQ(shown(kReplay), c.cleared);
        EXPECT_EQ(shown(kConfirm), !c.cleared);
        const std::string yes = c.cleared ? kReplay + "/PopUp/Label1/Btns/Yes" : kConfirm + "/Window/Btns/Yes";
        tap(yes);
        EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
        EXPECT_EQ(prefs.getString("sPlayingGameChapter"), "2");
        EXPECT_EQ(prefs.getString("sPlayingGameStg"), "8");
        // A replay keeps the one free ticket; the confirmation spends it, leaving 0.
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), c.cleared ? 1 : 0);
    }
}

TEST_F(StageEntryTest, StageZeroOfAChapterGoesThroughTheChapterTitle) {
    returningPlayer(1, 0);
    prefs.setString("sNowNewChallenge", "1_9");
    enterMyPage();
    request(4, 0);
    tap(kConfirm + "/Window/Btns/Yes");
    // Stage 0 loads "StartStage" where other stages load "Game", although the ticket is spent in
    // the same way.
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene StartStage"}));
    EXPECT_EQ(app().iChallengeChapter, 4);
    EXPECT_EQ(app().iChallengeStgNum, 0);
}

TEST_F(StageEntryTest, StageChecksReadTheArgumentArrays) {
    enterMyPage();
    struct Case { const char* ch; const char* st; bool seamless, free; };
    // In chapter 1, stage 0 is seamless but not free, stages 1 and 26 are free, and 27, that
    // chapter's ending, is neither. Stage 0 of chapter 2 shows that the seamless start does not
    // carry over to it, and "Title" with an empty stage that arguments which are not numbers are
    // answered with no.
    for (Case c : {Case{"1", "0", true, false}, Case{"1", "1", false, true}, Case{"1", "26", false, true},
                   Case{"1", "27", false, false}, Case{"2", "0", false, false}, Case{"Title", "", false, false}}) {
        SCOPED_TRACE(std::string(c.ch) + "_" + c.st);
        EXPECT_EQ(manager().chkSeamless(eng::Args{c.ch, c.st}), c.seamless);
        EXPECT_EQ(manager().chkNonTicket(eng::Args{c.ch, c.st}), c.free);
    }
    struct Ending { int ch, st; bool ending; };
    // endingJudge() takes no arguments, so the stage is set through the application object. The
    // ending's number differs by chapter, and chapter 6 with stage 0 must not match.
    for (Ending e : {Ending{1, 27, true}, Ending{2, 32, true}, Ending{4, 36, true}, Ending{5, 31, true},
                     Ending{2, 5, false}, Ending{6, 0, false}}) {
        app().iChallengeChapter = e.ch;
        app().iChallengeStgNum = e.st;
        EXPECT_EQ(manager().endingJudge(), e.ending) << e.ch << "_" << e.st;
    }
}

// --- The ticket display --------------------------------------------------------------------

TEST_F(StageEntryTest, TheTicketDisplayShowsFreePointsAndStock) {
    struct Case { bool has; int free; int points; bool am5; };
    enterMyPage();
    // A count of 9 is capped at five points, and -2 lights none. The AM5 mark belongs to exactly
    // 0, so -2 does not bring it up. With no stored count the display falls back to 5 and stores
    // it.
    for (Case c : {Case{true, 3, 3, false}, Case{true, 9, 5, false}, Case{true, 0, 0, true}, Case{true, -2, 0, false},
                   Case{false, 0, 5, false}}) {
        SCOPED_TRACE(c.free);
        // The cases share one page, so the mark is hidden first; otherwise the one raised for 0
        // could still be showing when -2 is checked.
        world().at("BottomObj/Header/AM5")->setActive(false);
        if (c.has) {
            prefs.setInt("iNowTicketNo", c.free);
        } else {
            prefs.deleteKey("iNowTicketNo");
        }
        // The offset keeps the stock different from the free count, so the label cannot pass by
        // showing the wrong one: 3 free gives "+13", and -2 gives "+8".
        prefs.setInt("iStockTicketNo", c.free + 10);
        world().send("SceneManager", "setTicket");
        world().send("SceneManager", "setTicketStock");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(shown("BottomObj/Header/TicketGauge/Point" + std::to_string(i)), i < c.points) << i;
        EXPECT_EQ(shown("BottomObj/Header/AM5"), c.am5);
        EXPECT_EQ(text("BottomObj/Header/StockTicket"), "+" + std::to_string(c.free + 10));
        if (!c.has) {
            EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
        }
    }
}

// A refill landing on the my page: the five points come back and the 05:00 mark goes; a
// bonus day it brings counts in the stock label.
TEST_F(StageEntryTest, TheDailyRefillOfTheNetworkTimeRedrawsTheMyPagesTickets) {
    struct Case { int free, stock; int bonusDaysSoFar; int stockAfter; };  // bonus days -1: none running
    // The first case has no bonus running, so its stock stays at 7. The second has four days
    // behind it, and the fifth raises the stock from 4 to 7.
    for (Case c : {Case{2, 7, -1, 7}, Case{0, 4, 4, 7}}) {  // day 5 brings three stock tickets
        SCOPED_TRACE(c.free);
        eng::test::ScriptedTimeServer server;
        // Five hours past the stored refill time below, and one day after the stored iBeforeDay of
        // 12.
        server.now = eng::CivilDateTime{2024, 3, 13, 10, 0, 0}.toSys();  // the zone is UTC
        returningPlayer(c.free, c.stock);
        prefs.setString("sTicketPayData", "2024-03-13 05:00:00");
        prefs.setInt("iFirstKidouHour", 999);
        prefs.setInt("iBeforeDay", 12);
        // The comparison is stored as 1 or 0. A count of -1 therefore switches the bonus off, and
        // the next line stores 0 instead of the negative number.
        prefs.setInt("iLogInBonusShow", c.bonusDaysSoFar >= 0);
        prefs.setInt("iLogInBonus", std::max(c.bonusDaysSoFar, 0));
        start();
        // Installed after start(), so the scripted time first reaches the game on the relayed
        // entry to the my page that follows.
        eng::platform().network = &server;
        world().log.clear();
        app().strLoadScene = "MyPage";
        app().setMoveScene("Load");
        // These frames cover the relay through "Load", the entry to the my page and the answer to
        // the time request, so the display is checked after the refill.
        world().runFrames(6);
        ASSERT_EQ(world().activeScene(), "MyPage");
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
        EXPECT_EQ(prefs.getInt("iStockTicketNo"), c.stockAfter);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(shown("BottomObj/Header/TicketGauge/Point" + std::to_string(i))) << i;
        ASSERT_TRUE(world().at("BottomObj/Header/AM5"));
        EXPECT_FALSE(shown("BottomObj/Header/AM5"));
        EXPECT_EQ(text("BottomObj/Header/StockTicket"), "+" + std::to_string(c.stockAfter));
        eng::platform().network = &network;
    }
}

// Closing a pop-up brings the stage list back only when the list opened it.
TEST_F(StageEntryTest, ClosingTheFreeStagePopUpReturnsToWhereItCameFrom) {
    struct Case { bool fromList; };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.fromList ? "stage list" : "start button");
        returningPlayer(1, 0);
        playing("1", "5", 0);
        enterMyPage();
        // Both ways lead to the same pop-up for stage 1_5, so any difference after No comes from
        // where it was opened.
        if (c.fromList) request(1, 5); else tap("BottomObj/StartBtn");
        ASSERT_TRUE(shown(kFree));
        tap(kFree + "/PopUp/Label1/Btns/No");
        EXPECT_FALSE(world().at(kFree));
        EXPECT_TRUE(played("cancel"));
        EXPECT_EQ(shown(stageList(1)), c.fromList);
        // The flag must be down after closing, whichever way the pop-up was opened.
        EXPECT_FALSE(manager().bInCtrGameNonTicket);
    }
}

TEST_F(StageEntryTest, BackToTheTitleFromTheMyPage) {
    enterMyPage();
    tap("BottomObj/TitleBtn");
    EXPECT_TRUE(played("button"));
    // The title is reached through the same "Load" relay as a stage, within the same second.
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Title"}));
}

}  // namespace
