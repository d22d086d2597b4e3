/*
 * Carries out scripted routes against a live game world and checks where they end. Saved values go
 * into prefs first, then enter builds the world and the driver that the playing and reading
 * methods depend on. play turns each Step into taps and waits, and expectOutcome picks up right
 * after the last one, following the scene change and comparing the saved strings. Waiting is done
 * by polling with a time limit, so a route that stalls fails instead of hanging.
 */
#include "tests/play/Chapter5Support.h"

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

namespace ch5play {

// The count travels in n, which play reads for Talks steps only; the other kinds carry their
// target in arg.
Step talks(int n) { return {Step::Talks, "", n}; }
Step answer(const std::string& label) { return {Step::Answer, label}; }
Step present(const std::string& entry) { return {Step::Present, entry}; }
Step skip() { return {Step::Skip, ""}; }

// Both strings have 32 positions, one per stage. Stages 0 to 3 are cleared and 0 to 4 open, so a
// '1' found later at position 4 or beyond in the completion string was written during play.
void Chapter5Play::arrangeStore() {
    prefs.setString("sStage5_Comp", std::string(4, '1') + std::string(28, '0'));
    prefs.setString("sStage5_Lock_Open", std::string(5, '1') + std::string(27, '0'));
}

StageDriver& Chapter5Play::enter(int iStage) {
    w = &makeWorld();
    w->loadSceneNow("PreTitle");
    w->runFrames(3);
    driver = std::make_unique<StageDriver>(*w);
    // A failed entry is recorded but does not stop the caller, which still gets the driver.
    EXPECT_TRUE(driver->enter(5, iStage)) << "stage 5_" << iStage;
    return *driver;
}

bool Chapter5Play::play(const std::vector<Step>& steps) {
    StageDriver& d = *driver;
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Talks:
                for (int i = 0; i < s.n; ++i) {
                    // A talk already on screen is used as it is; otherwise the next one is
                    // awaited. talks(2) thus covers two talks even when there is a gap between
                    // them.
                    if (!d.talking() && !d.waitForTalk()) {
                        ADD_FAILURE() << "no talk opened; rows so far: " << d.talkRows().size();
                        return false;
                    }
                    d.tapThroughTalk();
                }
                break;
            case Step::Answer:
                if (!d.answer(s.arg)) {
                    ADD_FAILURE() << "no answer labelled " << s.arg;
                    return false;
                }
                break;
            case Step::Present: {
                eng::ObjRef icon;
                // The icon is looked up again on each poll because it may not exist until the file
                // is open. "item64" is searched as "item64icon(Clone)", and success leaves icon
                // set for the taps below.
                if (!d.runUntil([&] { return fileOpen() && (icon = w->findByName(s.arg + "icon(Clone)", false)); }, 5)) {
                    ADD_FAILURE() << "the file does not offer " << s.arg;
                    return false;
                }
                w->runFrames(30);  // the file has slid in
                // Presenting takes two taps in this order, the entry and then the character; if
                // the first fails, the second is not tried.
                if (!d.tap(icon) || !d.tap(d.game()->goFullBody)) {
                    ADD_FAILURE() << "could not present " << s.arg;
                    return false;
                }
                break;
            }
            case Step::Skip: {
                if (!d.talking() && !d.waitForTalk()) return false;
                eng::ObjRef skipBtn = w->at("GameUI/TalkCommon/Skip");
                if (!d.tap(skipBtn)) {
                    ADD_FAILURE() << "no skip button";
                    return false;
                }
                break;
            }
        }
    }
    return true;
}

bool Chapter5Play::tapToRow(int talk, int row, double maxSeconds) {
    // The closing colon keeps row 3 from matching row 30.
    const std::string want = "talk " + std::to_string(talk) + " " + std::to_string(row) + ":";
    const auto shown = [&] {
        for (const std::string& r : driver->talkRows())
            if (r.rfind(want, 0) == 0) return true;
        return false;
    };
    return driver->runUntil(
        [&] {
            // Looking before tapping stops the taps as soon as the row appears, so the caller can
            // check the scene while that row is the latest one.
            if (shown()) return true;
            if (driver->talking()) driver->tap(driver->game()->goTap);
            w->runFrames(5);
            return false;
        },
        maxSeconds);
}

bool Chapter5Play::waitForStageLoad(int iStage, double maxSeconds) {
    const auto games = [&] {
        int n = 0;
        for (const std::string& l : sceneLoads()) n += l == "scene Game";
        return n;
    };
    // Loads made so far are counted at the call, so the Game scene already running cannot satisfy
    // the wait. With one load before, a second is needed, which means calling this before the new
    // load begins.
    const int before = games();
    return driver->runUntil(
        [&] {
            StgBase* s = driver->stage();
            return games() > before && s && s->isStarted() && s->info().name == "Stg5_" + std::to_string(iStage);
        },
        maxSeconds);
}

void Chapter5Play::expectOutcome(int iStage, const Outcome& out) {
    StageDriver& d = *driver;
    switch (out.kind) {
        case Outcome::Result:
            ASSERT_TRUE(d.waitForScene("LoadForGame")) << ::testing::PrintToString(d.talkRows());
            EXPECT_EQ(prefs.getString("sNextChapter", ""), "5");
            EXPECT_EQ(prefs.getString("sNextStg", ""), std::to_string(out.iStage));
            EXPECT_EQ(prefs.getString("sStage5_Lock_Open", "")[std::size_t(out.iStage)], '1');
            EXPECT_EQ(compMark(iStage), '1');
            break;
        case Outcome::Ending:
            ASSERT_TRUE(waitForStageLoad(out.iStage)) << "no stage 5_" << out.iStage << "; rows: " << ::testing::PrintToString(d.talkRows());
            EXPECT_EQ(app().iChallengeStgNum, out.iStage);
            EXPECT_TRUE(app().bEndingFlg);
            EXPECT_EQ(compMark(iStage), '1');
            // An ending goes straight from one Game scene to the next, so the between-stages scene
            // must not appear among the recorded loads.
            for (const std::string& l : sceneLoads()) EXPECT_NE(l, "scene LoadForGame") << "no ticket is asked";
            break;
        case Outcome::Panel: {
            eng::ObjRef title;
            ASSERT_TRUE(d.runUntil([&] {
                StgBase* s = d.stage();
                title = s && s->goEnding ? s->goEnding->findChild("Title") : eng::ObjRef{};
                // The button is tapped only once it is active and goAllNotActive has been switched
                // off.
                return title && title->activeSelf() && !d.game()->goAllNotActive->activeSelf();
            }));
            auto* no = d.stage()->goEnding->findChild("Base/StageNo")->getComponent<eng::Sprite>();
            EXPECT_EQ(no->spriteName, "ending" + out.strEnding);
            EXPECT_EQ(compMark(iStage), '1');
            ASSERT_TRUE(d.tap(title));
            ASSERT_TRUE(d.waitForScene("Title", 8));
            EXPECT_FALSE(app().bEndingFlg);
            break;
        }
    }
}

float Chapter5Play::shownGauge() { return driver->game()->goEXP->getComponent<eng::Sprite>()->fillAmount(); }
float Chapter5Play::logicGauge() { return driver->game()->goEXPhide->getComponent<eng::Sprite>()->fillAmount(); }
// With no stage present this is false rather than an error, so it can be polled across scene
// changes.
bool Chapter5Play::fileOpen() { return driver->stage() && driver->stage()->bFileMenuOpen; }
// The saved string must already reach position iStage; arrangeStore provides that length, while an
// absent key would give an empty string.
char Chapter5Play::compMark(int iStage) { return prefs.getString("sStage5_Comp", "")[std::size_t(iStage)]; }
AppManager& Chapter5Play::app() { return *AppManager::instance(); }

}  // namespace ch5play
