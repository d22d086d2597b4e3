// The my page after the between-stages scene, played as a player: the next stage declined
// there, the relay to the my page, and its start button, which continues the story with the
// stage offered next.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frontend/MyPagePlayer.h"

namespace {

using Loads = std::vector<std::string>;
const std::string kFree = "MiddleObj/NonTicektPop(Clone)";
const std::string kLoadConfirm = "MiddleObj/Confirm_TicketUseForLoad(Clone)";
const std::string kGoToMyPage = "MiddleObj/GoToMypage(Clone)/Window/Btns/Yes";

// The start button after the next stage was declined between stages: its pop-up's Yes starts
// the stage offered next (not the one just played), and spends no ticket.
struct Continuation {
    const char* name;
    int chapter, played, nextChapter, nextStage;
    bool chapterEnd;
    std::string decline;  // the No of the question the between-stages scene asked
    const char* scene;
};

void PrintTo(const Continuation& c, std::ostream* os) { *os << c.name; }

class StartButtonTest : public MyPagePlayer, public ::testing::WithParamInterface<Continuation> {
protected:
    // The store as a stage's way out leaves it: `played` and every stage before it cleared,
    // the stage offered next stored, then the relay into the between-stages scene.
    void leaveStage(int chapter, int played, int nextChapter, int nextStage, bool chapterEnd) {
        returningPlayer(2, 1);
        std::string comp = flags(chapter);
        for (int s = 0; s <= played; ++s) comp[std::size_t(s)] = '1';
        if (chapterEnd) comp.back() = '1';  // the chapter's last position
        prefs.setString("sStage" + std::to_string(chapter) + "_Comp", comp);
        std::string open = flags(nextChapter);
        for (int s = 0; s <= nextStage; ++s) open[std::size_t(s)] = '1';
        prefs.setString("sStage" + std::to_string(nextChapter) + "_Lock_Open", open);
        prefs.setString("sPlayingGameChapter", std::to_string(chapter));
        prefs.setString("sPlayingGameStg", std::to_string(played));
        prefs.setString("sNowNewChallenge", "1_0");
        prefs.setInt("iPlayingGameContinue", 0);
        start();
        network.setReachable(true);
        PPManager::instance()->setPP("sNextChapter", std::to_string(nextChapter));
        PPManager::instance()->setPP("sNextStg", std::to_string(nextStage));
        app().bScGoToStart = chapterEnd;
        app().strLoadScene = "LoadForGame";
        app().setMoveScene("Load");
        ASSERT_TRUE(runUntilScene("LoadForGame", 1));
        world().runSeconds(1);  // the music fades, then the question opens
    }
    bool runUntilScene(const std::string& scene, double seconds) {
        const double end = world().time() + seconds;
        while (world().activeScene() != scene && world().time() < end) world().step();
        return world().activeScene() == scene;
    }
    // The question declined, then its "go to the my page?" accepted, up to the my page.
    void declineToMyPage(const std::string& no) {
        tap(no);
        tap(kGoToMyPage);
        ASSERT_TRUE(runUntilScene("MyPage", 3));
        world().runFrames(3);
        loadsAtEntry = sceneLoads().size();
    }
};

TEST_P(StartButtonTest, ContinuesTheStoryWithTheStageOfferedNext) {
    const Continuation& c = GetParam();
    leaveStage(c.chapter, c.played, c.nextChapter, c.nextStage, c.chapterEnd);
    ASSERT_TRUE(shown(c.decline));
    declineToMyPage(c.decline);
    tap("BottomObj/StartBtn");
    ASSERT_TRUE(shown(kFree));
    EXPECT_EQ(text(kFree + "/PopUp/Label1"), line(83));
    tap(kFree + "/PopUp/Label1/Btns/Yes");
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", std::string("scene ") + c.scene}));
    EXPECT_EQ(prefs.getString("sPlayingGameChapter"), std::to_string(c.nextChapter));
    EXPECT_EQ(prefs.getString("sPlayingGameStg"), std::to_string(c.nextStage));
    EXPECT_EQ(app().iChallengeChapter, c.nextChapter);
    EXPECT_EQ(app().iChallengeStgNum, c.nextStage);
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    MyPage, StartButtonTest,
    ::testing::Values(Continuation{"AfterStage1_5", 1, 5, 1, 6, false, kFree + "/PopUp/Label1/Btns/No", "Game"},
                      Continuation{"AfterChapter1sEnd", 1, 26, 2, 0, true, kLoadConfirm + "/Window/Btns/No",
                                   "StartStage"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
