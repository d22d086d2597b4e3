// Chapter 1's finale played: the deduction under the gauge with its loop, its right way out
// and its empty gauge; the closing deduction's two ways; the bad end's ending screen.
#include <string>
#include <vector>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter1Play.h"

namespace {

using FinalePlay = Chapter1Play;

// Pages the help on screen to its end.
void pageHelpToEnd(Chapter1Play& t, StageDriver& play) {
    ASSERT_TRUE(play.runUntil([&] { return static_cast<bool>(play.stage()->goHelp); }, 3)) << "no help on screen";
    for (int page = 0; page < 5 && play.stage()->goHelp; ++page) {
        ASSERT_TRUE(play.tap(play.stage()->goHelp->findChild("Next")));
        play.runUntil([] { return false; }, 0.1);
    }
    EXPECT_FALSE(play.stage()->goHelp);
    (void)t;
}

TEST_F(FinalePlay, DeductionWaitsForItsHelpThenLoopsUntilTheRightAnswer) {
    enterStage(25);
    EXPECT_EQ(prefs.getString("sFuwaShinrai", ""), "000");
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 3));
    world().runSeconds(2);
    EXPECT_FALSE(talkSeen(1));  // nothing talks behind the help
    pageHelpToEnd(*this, *play);
    playTalk(1);
    answer("Someone from the school");
    playTalk(3);
    EXPECT_EQ(prefs.getString("sFuwaShinrai", ""), "100");
    // Wrong, wrong, then right: the loop of talks 2..5 re-asks until the help answer.
    answer("To frighten us");
    playTalk(4);
    answer("To ask for help");
    playTalk(6);
    EXPECT_TRUE(play->waitForScene("LoadForGame", 12));
    EXPECT_EQ(prefs.getString("sNextStg", ""), "26");
    EXPECT_EQ(prefs.getString("sStage1_Comp", "").substr(25, 1), "1");
}

TEST_F(FinalePlay, DeductionFirstAnswerLeavesTheTrustFlagAlone) {
    prefs.setString("sFuwaShinrai", "010");
    enterStage(25);
    pageHelpToEnd(*this, *play);
    playTalk(1);
    answer("A stranger");
    playTalk(2);
    EXPECT_EQ(prefs.getString("sFuwaShinrai", ""), "010");  // an existing string is not rewritten
    answer("To ask for help");
    playTalk(6);
    EXPECT_TRUE(play->waitForScene("LoadForGame", 12));
}

TEST_F(FinalePlay, DeductionWithAnEmptyGaugeFallsToTheBadEnd) {
    enterStage(25);
    pageHelpToEnd(*this, *play);
    playTalk(1);
    answer("A stranger");
    std::vector<int> wrong;
    for (int i = 0; i < 6 && !talkSeen(7); ++i) {
        const int t = i % 2 == 0 ? 2 : 4;
        if (i > 0) answer(i % 2 == 1 ? "To frighten us" : "To get rid of it");
        play->runUntil([&] { return play->talking() || talkSeen(7); }, 5);
        if (talkSeen(7)) break;
        play->tapThroughTalk();
        wrong.push_back(t);
    }
    ASSERT_TRUE(reachTalk(7, 10)) << "the gauge never ran out";
    play->tapThroughTalk();
    ASSERT_TRUE(play->runUntil([&] { return play->stage() && play->stage()->info().name == "Stg1_27"; }, 12));
    EXPECT_EQ(AppManager::instance()->iChallengeStgNum, 27);
}

TEST_F(FinalePlay, PagingAnotherHelpSetStartsNothing) {
    enterStage(25);
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 3));
    // The menu's help replaces the stage's; paging it to its end is not the stage's help ending.
    world().sendMessage(world().at("SceneManager"), "showHelp", eng::Args{});
    pageHelpToEnd(*this, *play);
    world().runSeconds(2);
    EXPECT_FALSE(talkSeen(1));
}

TEST_F(FinalePlay, ClosingDeductionWrongAnswerEndsInTheBadEndAndItsScreen) {
    enterStage(26);
    playTalk(1);
    answer("Naoya did");
    ASSERT_TRUE(play->runUntil([&] { return play->stage() && play->stage()->info().name == "Stg1_27"; }, 12));
    EXPECT_TRUE(AppManager::instance()->bEndingFlg);
    seen = stageFrom = play->talkRows().size();
    EXPECT_EQ(stg().iNowBg, 3);
    playTalks({1, 2, 3, 4, 5});
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(world().findByName("Ending(Clone)", true)); }, 10));
    EXPECT_EQ(prefs.getString("sStage1_Comp", "").substr(27, 1), "1");
}

TEST_F(FinalePlay, ClosingDeductionRightAnswerEndsTheChapterThroughItsHelp) {
    prefs.setInt("iTitleImgType", 1);
    prefs.setInt("iNowTicketNo", 5);
    network.setReachable(true);  // the between-stages scene offers the next stage only online
    prefs.setString("sStage2_Lock_Open", std::string(35, '0'));
    prefs.setString("sStage2_Comp", std::string(35, '0'));
    enterStage(26);
    playTalk(1);
    answer("His grandfather did");
    playTalks({2, 3, 4, 5});
    EXPECT_EQ(prefs.getInt("iTitleImgType", 0), 2);
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 3));
    pageHelpToEnd(*this, *play);
    // The between-stages scene offers chapter 2's first stage; the player takes it.
    ASSERT_TRUE(play->waitForScene("LoadForGame", 12));
    // The chapter's last position is marked (not 26's), and chapter 2 opens.
    EXPECT_EQ(prefs.getString("sStage1_Comp", "").substr(27, 1), "1");
    EXPECT_EQ(prefs.getString("sStage2_Lock_Open", "").substr(0, 1), "1");
    EXPECT_EQ(prefs.getString("sNextChapter", ""), "2");
    EXPECT_EQ(prefs.getString("sNextStg", ""), "0");
    play->runUntil([] { return false; }, 1.5);
    eng::ObjRef yes = world().at("MiddleObj/Confirm_TicketUseForLoad(Clone)/Window/Btns/Yes");
    if (!yes) yes = world().at("MiddleObj/NonTicektPop(Clone)/PopUp/Label1/Btns/Yes");
    ASSERT_TRUE(yes) << "no offer of the next stage";
    ASSERT_TRUE(play->tap(yes));
    ASSERT_TRUE(play->waitForScene("StartStage", 12));
    play->runUntil([] { return false; }, 2.5);
    ASSERT_TRUE(play->tap(world().at("Card/Base/StartBtn")));
    // Chapter 2's stage 0 runs if its class is built; without one the game scene still loads.
    EXPECT_TRUE(play->waitForScene("Game", 12));
    EXPECT_EQ(AppManager::instance()->iChallengeChapter, 2);
    EXPECT_EQ(AppManager::instance()->iChallengeStgNum, 0);
}

TEST_F(FinalePlay, TitlePictureIsNeverLowered) {
    prefs.setInt("iTitleImgType", 4);
    enterStage(26);
    playTalk(1);
    answer("His grandfather did");
    playTalks({2, 3, 4, 5});
    EXPECT_EQ(prefs.getInt("iTitleImgType", 0), 4);
}

}  // namespace

namespace {

TEST_F(FinalePlay, BadEndTurnsNightOnTheSecondBuildAndClosesOnItsScreenAndTheTitle) {
    enterStage(27);
    EXPECT_TRUE(AppManager::instance()->bEndingFlg);
    EXPECT_TRUE(shown(stg().goBg, "1/LightEffect"));  // the first build is by day
    playTalk(1);
    ASSERT_TRUE(reachTalk(2));
    for (int taps = 0; play->talkRows().back().rfind("talk 2 14:", 0) != 0; ++taps) {
        ASSERT_LT(taps, 200);
        play->tap(play->game()->goTap);
        world().runFrames(5);
    }
    EXPECT_TRUE(world().findByName("RedFlashOne(Clone)", true));  // the red flash before row 14
    play->tapThroughTalk();
    seen = play->talkRows().size();
    playTalk(3);
    EXPECT_FALSE(shown(stg().goBg, "1/LightEffect"));  // built again by the jump: at night
    playTalks({4, 5});
    ASSERT_TRUE(play->runUntil([&] { return shown(stg().goEnding, "Title"); }, 8));
    EXPECT_EQ(childwidgets::spriteName(stg().goEnding, "Base/StageNo"), "ending01");
    EXPECT_EQ(prefs.getString("sStage1_Comp", "").substr(27, 1), "1");
    ASSERT_TRUE(play->tap(stg().goEnding->findChild("Title")));
    EXPECT_TRUE(play->waitForScene("Title", 8));
}

}  // namespace
