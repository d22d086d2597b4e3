// The true ending on the game clock, its logo into the epilogue, and the epilogue to the title.
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/services/AudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "frontend/TitleManager.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter5Support.h"
#include "tests/support/StageDriver.h"

namespace ch5play {
namespace {

class Chapter5Ending : public Chapter5Play {
protected:
    // Runs until the game clock reads `t`.
    void runTo(double t) {
        while (w->time() + 1e-9 < t) w->runFrames(1);
    }
    eng::ObjRef middle(const std::string& name) { return w->findByName(name + "(Clone)", false); }
    std::string endingText() {
        eng::ObjRef panel = middle("TrueEndPanel");
        eng::ObjRef label = panel ? panel->findChild("Text/Label") : eng::ObjRef{};
        return label ? label->getComponent<eng::Label>()->text : std::string();
    }
    std::string stillName() {
        StgBase* s = driver->stage();
        return s && s->goStill ? s->goStill->name() : std::string();
    }
    // The staff roll's logo once it takes taps (the roll has scrolled to its end).
    eng::ObjRef tappableLogo() {
        eng::ObjRef logo;
        EXPECT_TRUE(driver->runUntil(
            [&] {
                eng::ObjRef roll = middle("StaffRoll");
                logo = roll ? roll->findChild("ScrollPanel/Logo") : eng::ObjRef{};
                return logo && logo->getComponent<eng::BoxCollider>()->enabled();
            },
            200));
        return logo;
    }
    // The footer's menu button pressed through the input system: true when the menu opened.
    bool menuOpensFromTheFooter() {
        driver->tap(driver->game()->goMenuBtn);
        w->runFrames(2);
        return middle("Menu").valid();
    }
    // Talks 1 to 4 played; returns the game time at which the text panel appeared (3 s after
    // the end of talk 4).
    double playUntilThePanel() {
        EXPECT_TRUE(play({talks(4)}));
        EXPECT_TRUE(driver->runUntil([&] { return middle("TrueEndPanel").valid(); }, 4));
        return w->time();
    }
};

// The still each ending line shows from its start.
const char* stillOfLine(int k) {
    static const char* kStill[] = {"01", "01", "02", "02", "03", "03", "03", "04", "04", "05", "05",
                                   "06", "06", "07", "07", "08", "08", "",   "09", ""};
    return kStill[k - 7];
}

TEST_F(Chapter5Ending, LinesAndStillsFollowTheClockAndTheLogoWaitsForTheRoll) {
    prefs.setFloat("fSEVolume", 1.0f);
    prefs.setFloat("fBGMVolume", 0.0f);
    arrangeStore();
    enter(30);
    const double panel = playUntilThePanel();
    const double t0 = panel - 3;  // the end of talk 4
    EXPECT_TRUE(driver->game()->goAllNotActive->activeSelf());

    runTo(t0 + 6.1);
    EXPECT_TRUE(AudioManager::instance()->isPlaySound("endingtrue")) << "heard at the effect volume";
    int slots = 0;
    for (const auto& slot : AudioManager::instance()->C_SoundClass) {
        if (slot.SoundName != "endingtrue" || !slot.ASource) continue;
        ++slots;
        EXPECT_FLOAT_EQ(slot.ASource->volume(), 1.0f) << "the effect volume, not the silent music volume";
        EXPECT_FALSE(slot.ASource->loop()) << "played once";
    }
    EXPECT_EQ(slots, 1);
    EXPECT_NE(app().strBGMName, "endingtrue");

    runTo(t0 + 12.1);
    EXPECT_EQ(endingText(), childwidgets::commonLine(7));
    EXPECT_EQ(stillName(), "endstill_01(Clone)");
    for (int k = 8; k <= 26; ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        const double begins = t0 + 19 + 6.9 * (k - 8);
        runTo(begins - 0.05);
        EXPECT_NE(endingText(), childwidgets::commonLine(k));
        runTo(begins + 0.05);
        EXPECT_EQ(endingText(), childwidgets::commonLine(k));
        const std::string still = stillOfLine(k);
        EXPECT_EQ(stillName(), still.empty() ? "" : "endstill_" + still + "(Clone)");
        auto* tween = middle("TrueEndPanel")->findChild("Text")->getComponent<eng::TweenAlpha>();
        EXPECT_FLOAT_EQ(tween->duration, k >= 24 ? 3.0f : 1.0f) << "fade in";
    }
    EXPECT_FLOAT_EQ(middle("TrueEndPanel")->findChild("Text")->getComponent<eng::TweenAlpha>()->duration, 3.0f);

    runTo(t0 + 155.3);
    eng::ObjRef roll = middle("StaffRoll");
    ASSERT_TRUE(roll);
    EXPECT_FALSE(middle("TrueEndPanel"));
    eng::ObjRef logo = roll->findChild("ScrollPanel/Logo");
    EXPECT_FALSE(logo->getComponent<eng::BoxCollider>()->enabled());
    driver->tap(logo);
    w->runFrames(300);
    EXPECT_EQ(driver->stage()->info().name, "Stg5_30") << "a tap before the roll ends does nothing";

    ASSERT_TRUE(driver->runUntil([&] { return logo->getComponent<eng::BoxCollider>()->enabled(); }, 25));
    EXPECT_FALSE(driver->game()->goAllNotActive->activeSelf());
    ASSERT_TRUE(driver->tap(logo));
    EXPECT_EQ(compMark(30), '1');
    EXPECT_EQ(prefs.getString("sStage5_Lock_Open", "")[31], '1');
    ASSERT_TRUE(waitForStageLoad(31, 5));
    for (const std::string& l : sceneLoads()) EXPECT_NE(l, "scene LoadForGame") << "no ticket is asked";
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 1) << "the epilogue is being played";
}

TEST_F(Chapter5Ending, WithoutTheProgressKeysTheLogoStillLeadsToTheEpilogue) {
    enter(30);
    playUntilThePanel();
    eng::ObjRef logo = tappableLogo();
    ASSERT_TRUE(logo);
    ASSERT_TRUE(driver->tap(logo));
    ASSERT_TRUE(waitForStageLoad(31, 5));
    EXPECT_FALSE(prefs.hasKey("sStage5_Comp"));
    EXPECT_FALSE(prefs.hasKey("sStage5_Lock_Open"));
    EXPECT_EQ(prefs.getString("sPlayingGameStg", ""), "31");
}

// The end of the main road: out of the building by the ending route, the true ending, the
// logo, the epilogue with the ending flag still set, and the title with it cleared.
TEST_F(Chapter5Ending, TheMainRoadEndsOnTheTitle) {
    arrangeStore();
    enter(29);
    ASSERT_TRUE(play({talks(3)}));
    ASSERT_TRUE(waitForStageLoad(30));
    EXPECT_TRUE(app().bEndingFlg);
    playUntilThePanel();
    eng::ObjRef logo = tappableLogo();
    ASSERT_TRUE(logo);
    ASSERT_TRUE(driver->tap(logo));
    ASSERT_TRUE(waitForStageLoad(31, 5));
    EXPECT_TRUE(app().bEndingFlg) << "the true ending's way on keeps it";
    ASSERT_TRUE(play({talks(2)}));
    eng::ObjRef popUp;
    ASSERT_TRUE(driver->runUntil([&] { return (popUp = middle("Review")).valid(); }, 5)) << "shown during an ending too";
    ASSERT_TRUE(driver->tap(popUp->findChild("Window/Close")));
    ASSERT_TRUE(driver->waitForScene("Title", 10));
    EXPECT_FALSE(app().bEndingFlg);
    EXPECT_EQ(prefs.getString("sStage5_Comp", "").substr(29), "111");
    EXPECT_EQ(prefs.getInt("iTitleImgType", 0), 6);
}

// ---- The epilogue -------------------------------------------------------------------------

struct EpilogueCase {
    const char* name;
    int iTitleBefore;  // 0: no key
    bool bReviewedBefore;
    const char* strButton;  // the review pop-up's button pressed; "" when none is shown
};

void PrintTo(const EpilogueCase& c, std::ostream* os) { *os << c.name; }

class Chapter5Epilogue : public Chapter5Ending, public ::testing::WithParamInterface<EpilogueCase> {};

TEST_P(Chapter5Epilogue, RecordsTheFinishedGameAndEndsOnTheTitle) {
    const EpilogueCase& c = GetParam();
    arrangeStore();
    if (c.iTitleBefore) prefs.setInt("iTitleImgType", c.iTitleBefore);
    if (c.bReviewedBefore) prefs.setInt("iReview", 1);
    enter(31);
    EXPECT_FALSE(driver->game()->goFileBtn->getComponent<eng::BoxCollider>()->enabled()) << "no file here";
    ASSERT_TRUE(play({talks(2)}));
    const double t2 = w->time();
    EXPECT_EQ(prefs.getInt("iTitleImgType", 0), 6);
    EXPECT_EQ(compMark(31), '1');
    EXPECT_EQ(prefs.getString("sNextStg", "none"), "none") << "the epilogue records no next stage";

    if (*c.strButton) {
        eng::ObjRef popUp;
        ASSERT_TRUE(driver->runUntil([&] { return (popUp = middle("Review")).valid(); }, 5));
        EXPECT_NEAR(w->time() - t2, 4.0, 0.2);
        EXPECT_EQ(popUp->findChild("Window/Label1")->getComponent<eng::Label>()->text, childwidgets::commonLine(61));
        ASSERT_TRUE(driver->tap(popUp->findChild(std::string("Window/") + c.strButton)));
        if (std::string(c.strButton) == "Yes") {
            EXPECT_EQ(native.openedUrls().size(), 1u) << "the store page";
            EXPECT_EQ(prefs.getInt("iReview", 0), 1);
            eng::ObjRef thanks;
            ASSERT_TRUE(driver->runUntil([&] { return (thanks = middle("ReviewAfter")).valid(); }, 1));
            EXPECT_EQ(thanks->findChild("Window/Label1")->getComponent<eng::Label>()->text, childwidgets::commonLine(62));
            ASSERT_TRUE(driver->tap(thanks->findChild("Window/Close")));
        } else {
            EXPECT_EQ(prefs.getInt("iReview", 0), 0);
        }
    }
    ASSERT_TRUE(driver->waitForScene("Title", 10));
    if (!*c.strButton) {
        EXPECT_NEAR(w->time() - t2, 7.0, 0.2);
    }
    EXPECT_FALSE(middle("Review"));
    EXPECT_FALSE(app().bEndingFlg);
    EXPECT_FALSE(app().bSSFlg);
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
    auto* title = w->findWithTag("SceneManager")->getComponent<TitleManager>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->iTitleType, 6) << "the title shows its last picture";
}

INSTANTIATE_TEST_SUITE_P(
    Chapter5, Chapter5Epilogue,
    ::testing::Values(EpilogueCase{"FirstCompletionAccepts", 5, false, "Yes"},
                      EpilogueCase{"NoTitleKeyDeclines", 0, false, "Close"},
                      EpilogueCase{"TitleAlreadySixAccepts", 6, false, "Yes"},
                      EpilogueCase{"ReviewedBeforeGoesStraightOn", 5, true, ""}),
    [](const ::testing::TestParamInfo<EpilogueCase>& i) { return std::string(i.param.name); });

// The still of talk 1: the figures change at rows 15 to 17, change back and fade in at 26, a
// third figure at 28, and the two fade out from row 30.
TEST_F(Chapter5Ending, TheEpilogueStillMovesAtItsRows) {
    enter(31);
    ASSERT_TRUE(driver->waitForTalk());
    auto shown = [&](const char* child) {
        eng::ObjRef still = driver->stage()->goStill;
        eng::ObjRef c = still ? still->findChild(child) : eng::ObjRef{};
        return c && c->activeSelf();
    };
    EXPECT_TRUE(shown("a1"));
    EXPECT_FALSE(shown("b1"));
    ASSERT_TRUE(tapToRow(1, 17));
    EXPECT_FALSE(shown("a1"));
    EXPECT_TRUE(shown("a2"));
    EXPECT_FALSE(shown("b1"));
    EXPECT_TRUE(shown("b2"));
    ASSERT_TRUE(tapToRow(1, 28));
    EXPECT_FALSE(shown("a2"));
    EXPECT_FALSE(shown("b2"));
    EXPECT_TRUE(shown("b1"));
    EXPECT_TRUE(shown("a3"));
    ASSERT_TRUE(tapToRow(1, 30));
    w->runFrames(120);
    eng::ObjRef a3 = driver->stage()->goStill->findChild("a3");
    EXPECT_NEAR(a3->getComponent<eng::Widget>()->color.a, 0.0f, 0.01f) << "faded out";
}

// ---- Taps on the way out ------------------------------------------------------------------

// The logo pressed again one frame later and once more during the fade, and the footer's menu
// pressed then: the epilogue starts as after one tap, not yet cleared, and it is the epilogue
// that is being played.
TEST_F(Chapter5Ending, TheLogoTappedAgainDuringItsWayOutCountsOnce) {
    arrangeStore();
    enter(30);
    playUntilThePanel();
    eng::ObjRef logo = tappableLogo();
    ASSERT_TRUE(logo);
    ASSERT_TRUE(driver->tap(logo));
    driver->tap(logo);
    driver->runUntil([] { return false; }, 1.0);
    driver->tap(logo);
    EXPECT_FALSE(menuOpensFromTheFooter()) << "the blocker is up while the way out fades";
    EXPECT_EQ(compMark(30), '1');
    ASSERT_TRUE(waitForStageLoad(31, 5));
    EXPECT_EQ(compMark(31), '0') << "the epilogue is marked cleared only once it has been played";
    EXPECT_EQ(prefs.getString("sStage5_Lock_Open", "")[31], '1');
    EXPECT_EQ(prefs.getString("sPlayingGameStg", ""), "31");
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 1) << "the epilogue is being played";
}

// The menu pressed during the epilogue's closing fade and during its way to the title: the
// finished game goes to the title with nothing left to continue, as without the presses.
TEST_F(Chapter5Ending, TheMenuPressedWhileTheEpilogueClosesChangesNothing) {
    arrangeStore();
    prefs.setInt("iReview", 1);  // straight from the fade to the title: its last 7 seconds
    enter(31);
    ASSERT_TRUE(play({talks(2)}));
    const double t2 = w->time();
    for (double at : {0.5, 3.5, 4.5, 6.5}) {
        runTo(t2 + at);
        SCOPED_TRACE("pressed " + std::to_string(at) + " s after the last talk");
        EXPECT_FALSE(menuOpensFromTheFooter());
    }
    ASSERT_TRUE(driver->waitForScene("Title", 10));
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0) << "a finished epilogue is nothing to continue";
    EXPECT_EQ(prefs.getInt("iTitleImgType", 0), 6);
    EXPECT_EQ(compMark(31), '1');
}

// The review request is drawn over the closing fade, and while it is shown its back covers the
// footer; closing it twice leads to the title once.
TEST_F(Chapter5Ending, TheReviewRequestCoversTheFooterAndClosesOnce) {
    arrangeStore();
    enter(31);
    ASSERT_TRUE(play({talks(2)}));
    eng::ObjRef popUp;
    ASSERT_TRUE(driver->runUntil([&] { return (popUp = middle("Review")).valid(); }, 5));
    auto* fade = middle("FadeOut")->getComponent<eng::Widget>();
    EXPECT_LT(fade->depth, popUp->findChild("Back")->getComponent<eng::Widget>()->depth) << "the request is seen";
    EXPECT_FALSE(menuOpensFromTheFooter());
    eng::Vec3 close = popUp->findChild("Window/Close")->worldPosition();
    driver->tapAt({close.x, close.y});
    driver->tapAt({close.x, close.y});
    ASSERT_TRUE(driver->waitForScene("Title", 10));
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
    EXPECT_EQ(prefs.getInt("iReview", 0), 0) << "declined: asked again next time";
}

}  // namespace
}  // namespace ch5play
