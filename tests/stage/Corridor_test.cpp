// The corridor of view 9 and the laboratory as a player meets them: a stage opens a sub-view
// by its flag, the fade runs for half a second before anything changes, the search mode comes
// back with the corridor's back button, and tapping that button returns to the corridor.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "tests/stage/CorridorProbeStage.h"
#include "tests/stage/StageSceneTest.h"

namespace {

namespace fs = std::filesystem;

class CorridorTest : public StageSceneTest {
protected:
    void SetUp() override {
        const fs::path bundled = eng::test::resourceDir();
        // The order of the three copies decides which file wins: the footer fixtures replace
        // bundled files of the same name, and the bundled place-name table is then put back over
        // whatever the fixtures brought.
        for (const char* dir : {"Bg", "Common"})
            fs::copy(bundled / dir, root / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(fs::path(eng::test::fixtureDir()) / "footer", root,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy_file(bundled / "CSV" / "placename.csv", root / "CSV" / "placename.csv",
                      fs::copy_options::overwrite_existing);
        registerStage("Stg9_3", CorridorProbeStage::classInfo());
        enterGame(9, 3);
        installInput();
        world().runSeconds(0.5);  // past the start-up fade
        // Lifts the input blocker, which would otherwise keep the taps of the tests from reaching
        // their buttons.
        probe().setAllNotActive(false);
        world().log.clear();
    }

    // The cast holds because SetUp registers this class under the name of the stage it enters; a
    // test that enters another stage must register it the same way.
    CorridorProbeStage& probe() { return *static_cast<CorridorProbeStage*>(stage()); }
    GameManager& gm() { return gameManager(); }
    // Looks the child up in the current background on each call, so the result stays right after a
    // test enters the scene again.
    eng::ObjRef view(const std::string& path) { return probe().goBg->findChild(path); }
    bool shownInView(const std::string& path) { return shown(view(path)); }
    std::string label() { return gm().UilPlaceNameRabel->text; }
    bool searchButtonOn() { return gm().goSearchBtn->getComponent<eng::BoxCollider>()->enabled(); }
    // The search mode shows the file panel, so both the flag and that panel must agree before the
    // mode counts as open.
    bool searchOpen() { return probe().bSearchMenuOpen && shown(gm().goFileMenu); }

    void openSearch() {
        ASSERT_TRUE(tap(gm().goSearchBtn));
        // The blocker holds taps while the mode opens; after this wait the player can tap again.
        world().runSeconds(0.5);
        ASSERT_TRUE(searchOpen());
    }
    // Starts a routine as a stage or a template does, and runs until `secs` after the start.
    double start(const std::string& routine) {
        // Taken before the routine is sent, so that the times passed to runTo count from its very
        // start.
        const double t0 = world().time();
        world().send("SceneManager", routine, {});
        return t0;
    }
    // Stops at the first step at or after t, so it may overshoot by up to one step. The checks
    // around the half-second mark leave 0.05 seconds on either side for that.
    void runTo(double t) {
        while (world().time() < t) world().step();
    }
};

// The sub-view objects that can be shown, in one list for the table below.
const std::vector<std::string> kSubViewObjects = {
    "right/bgRightRow", "left/bgLeftRow", "ori", "ereveter/bgEreveter", "ereveter/leverCol",
    "ereveter/btnPanel", "ereveter/leverCol/lever1"};

struct SubView {
    const char* name;
    // Put, in this order, into bRightGorrelTap, bLeftGorrelTap, bEreveter, bOriFlg, bLever1On and
    // bLeverMove. The rows of the table are filled by position, so a new field must be added to
    // them at the same place.
    bool right, left, elevator, ori, lever1On, leverMove;
    std::string hookFlags;
    std::string labelInside;
    std::vector<std::string> shownInside;
    std::vector<std::string> shownAfterBack;  // what leaving leaves for the stage's hook
};

// The rows pin down the less obvious combinations. The right row shows "ori" only with its flag,
// and the label then stays that of the corridor; the left row shows it without the flag. The lever
// appears when it is set and not yet pulled. Leaving the elevator hides its background but not
// leverCol and btnPanel.
const SubView kSubViews[] = {
    {"right row", true, false, false, false, false, false, "R", "Right cell", {"right/bgRightRow"}, {}},
    {"right row with ori", true, false, false, true, false, false, "R", "Prison corridor",
     {"right/bgRightRow", "ori"}, {}},
    {"left row", false, true, false, false, false, false, "L", "Prison corridor", {"left/bgLeftRow", "ori"}, {}},
    {"elevator, lever set", false, false, true, false, true, false, "E", "Elevator",
     {"ereveter/bgEreveter", "ereveter/leverCol", "ereveter/btnPanel", "ereveter/leverCol/lever1"},
     {"ereveter/leverCol", "ereveter/btnPanel"}},
    {"elevator, lever pulled", false, false, true, false, true, true, "E", "Elevator",
     {"ereveter/bgEreveter", "ereveter/leverCol", "ereveter/btnPanel"}, {"ereveter/leverCol", "ereveter/btnPanel"}},
    {"elevator, no lever", false, false, true, false, false, false, "E", "Elevator",
     {"ereveter/bgEreveter", "ereveter/leverCol", "ereveter/btnPanel"}, {"ereveter/leverCol", "ereveter/btnPanel"}},
};

// The result is compared with what is shown, so a listed object must be visible and an unlisted
// one must not.
bool listed(const std::vector<std::string>& list, const std::string& path) {
    for (const auto& p : list)
        if (p == path) return true;
    return false;
}

TEST_F(CorridorTest, EachSubViewOpensAfterTheFadeAndTheBackButtonReturnsToTheCorridor) {
    for (const SubView& c : kSubViews) {
        SCOPED_TRACE(c.name);
        // Starts each row from a newly entered scene, so objects left on by the row before, such
        // as the elevator's panel, cannot satisfy or spoil the next one.
        enterGame(9, 3);
        world().runSeconds(0.5);
        probe().setAllNotActive(false);
        ASSERT_EQ(label(), "Prison corridor");
        openSearch();
        // The walk sounds are counted from here: one for going in, and two once the back button
        // has been tapped.
        world().log.clear();
        probe().bRightGorrelTap = c.right;
        probe().bLeftGorrelTap = c.left;
        probe().bEreveter = c.elevator;
        probe().bOriFlg = c.ori;
        probe().bLever1On = c.lever1On;
        probe().bLeverMove = c.leverMove;

        const double t0 = start("scGoToRouka");
        EXPECT_EQ(sounds("walk"), 1);
        // This check and the next lie on either side of the half-second mark, where the screen is
        // dark and the view changes: at 0.45 nothing may have happened yet, at 0.55 everything
        // must have.
        runTo(t0 + 0.45);
        EXPECT_TRUE(probe().hooks.empty()) << "nothing changes while the fade darkens";
        for (const auto& p : kSubViewObjects) EXPECT_FALSE(shownInView(p)) << p;
        runTo(t0 + 0.55);
        EXPECT_EQ(probe().hooks, std::vector<std::string>{"go " + c.hookFlags});
        for (const auto& p : kSubViewObjects) EXPECT_EQ(shownInView(p), listed(c.shownInside, p)) << p;
        EXPECT_EQ(label(), c.labelInside);
        EXPECT_TRUE(searchOpen());
        EXPECT_TRUE(shownInView("back"));
        world().runSeconds(0.6);  // the search mode's own blocker and the routine's last wait

        // The player leaves by the corridor's back button.
        probe().hooks.clear();
        ASSERT_TRUE(tap(view("back")));
        EXPECT_EQ(sounds("walk"), 2);
        world().runSeconds(0.5);
        EXPECT_EQ(probe().hooks, std::vector<std::string>{"back " + c.hookFlags}) << "the hook sees the flag";
        // The hook above still recorded the flag, so the flags are cleared after it has run. A
        // stage relies on this order to know which sub-view is being left.
        EXPECT_FALSE(probe().bRightGorrelTap || probe().bLeftGorrelTap || probe().bEreveter);
        EXPECT_FALSE(probe().bOriFlg) << "leaving the right row clears it";
        for (const auto& p : kSubViewObjects) EXPECT_EQ(shownInView(p), listed(c.shownAfterBack, p)) << p;
        EXPECT_EQ(label(), "Prison corridor");
        EXPECT_TRUE(searchOpen());
        EXPECT_FALSE(shownInView("back")) << "no sub-view is open";
    }
}

TEST_F(CorridorTest, WithoutAFlagTheRoutineOnlyFadesRunsTheHookAndReopensTheSearch) {
    // A text no place has makes any write to the label visible; the corridor's own name would hide
    // one, as it is already there.
    gm().UilPlaceNameRabel->text = "kept";
    const double t0 = start("scGoToRouka");
    runTo(t0 + 0.55);
    EXPECT_EQ(probe().hooks, std::vector<std::string>{"go -"});
    for (const auto& p : kSubViewObjects) EXPECT_FALSE(shownInView(p)) << p;
    EXPECT_EQ(label(), "kept");
    EXPECT_TRUE(searchOpen()) << "opened though it was closed before";
    EXPECT_FALSE(shownInView("back"));
}

TEST_F(CorridorTest, TheLockKeepsTheBackButtonHiddenUntilTheSearchOpensAfterItIsCleared) {
    openSearch();
    probe().bGoToRoukaBackLock = true;
    probe().bEreveter = true;
    const double t0 = start("scGoToRouka");
    // The back button is normally up by 0.55 seconds, as the table test shows, so at 1.1 seconds
    // its absence is due to the lock and not to the timing.
    runTo(t0 + 1.1);
    EXPECT_TRUE(shownInView("ereveter/bgEreveter"));
    EXPECT_FALSE(shownInView("back"));

    probe().bGoToRoukaBackLock = false;
    EXPECT_FALSE(shownInView("back")) << "clearing the lock alone shows nothing";
    // The button is looked at again when the search opens, so the mode has to be closed and
    // reopened for the cleared lock to take effect.
    ASSERT_TRUE(tap(gm().goFileMenu->findChild("reset")));
    EXPECT_FALSE(probe().bSearchMenuOpen);
    openSearch();
    EXPECT_TRUE(shownInView("back"));
    ASSERT_TRUE(tap(gm().goFileMenu->findChild("reset")));
    EXPECT_FALSE(shownInView("back")) << "closing the search hides it";
}

TEST_F(CorridorTest, TheBackButtonBelongsToViewNineOnly) {
    probe().bRightGorrelTap = true;
    // Only the number changes; the background object is still that of view 9, so the button can be
    // found while the handlers believe they are elsewhere. The row flag is set, which leaves the
    // view number as the reason for doing nothing.
    probe().iNowBg = 8;  // another view with a child of the same name
    view("back")->setActive(false);
    probe().chkRouyaBackBtnOn();
    EXPECT_FALSE(shownInView("back"));
    // The opposite start state for the second handler: a button that is already off could not show
    // whether it was left alone.
    view("back")->setActive(true);
    probe().chkRouyaBackBtnOff();
    EXPECT_TRUE(shownInView("back"));
}

struct LabCase {
    const char* routine;
    std::string hook;
    double buttonsBackAt;  // seconds after the start
};

TEST_F(CorridorTest, LaboratoryRoutinesFadeInPlaceRemoveTheStandingCharacterAndReopenTheSearch) {
    // Going to the laboratory runs the corridor's "go" hook, and coming back runs the laboratory's
    // own. They also differ in when the footer buttons answer again: after 1.0 and after 0.5
    // seconds.
    const LabCase cases[] = {{"scGoToKenkyusitu", "go -", 1.0}, {"scBackToKenkyusitu", "lab -", 0.5}};
    for (const LabCase& c : cases) {
        SCOPED_TRACE(c.routine);
        for (const bool searchBefore : {false, true}) {
            SCOPED_TRACE(searchBefore ? "search open before" : "search closed before");
            // A pass ends with the search open, so the next one may have to close it first.
            // Tapping without this test would fail when the mode is already as wanted.
            if (probe().bSearchMenuOpen != searchBefore) {
                if (searchBefore)
                    openSearch();
                else
                    ASSERT_TRUE(tap(gm().goFileMenu->findChild("reset")));
            }
            probe().hooks.clear();
            world().log.clear();
            // Greys the buttons and puts up a character first, so that their return and its
            // removal show as changes made by the routine.
            probe().setButtonColorGray();
            probe().bCharaStandBg = true;
            gm().goFullBody->setActive(true);
            const std::string place = label();

            const double t0 = start(c.routine);
            runTo(t0 + 0.45);
            EXPECT_TRUE(probe().hooks.empty());
            EXPECT_TRUE(shown(gm().goFullBody));
            runTo(t0 + 0.52);
            EXPECT_EQ(probe().hooks, std::vector<std::string>{c.hook});
            EXPECT_FALSE(shown(gm().goFullBody));
            EXPECT_FALSE(probe().bCharaStandBg);
            EXPECT_TRUE(searchOpen());
            // At 0.52 seconds the buttons are back for the routine with 0.5 and still off for the
            // one with 1.0.
            EXPECT_EQ(searchButtonOn(), c.buttonsBackAt < 0.52) << "footer buttons back at once";
            runTo(t0 + c.buttonsBackAt + 0.05);
            EXPECT_TRUE(searchButtonOn());
            EXPECT_EQ(sounds("walk"), 0) << "no walk in place";
            EXPECT_EQ(label(), place);
            // Lets the remaining waits of this routine run out, so they do not reach into the next
            // pass.
            world().runSeconds(0.5);
        }
    }
}

TEST_F(CorridorTest, TheLaboratoryRunsTheCorridorsHookWithWhateverFlagIsSet) {
    probe().bLeftGorrelTap = true;
    const double t0 = start("scGoToKenkyusitu");
    runTo(t0 + 0.55);
    EXPECT_EQ(probe().hooks, std::vector<std::string>{"go L"});
    EXPECT_FALSE(shownInView("left/bgLeftRow")) << "the laboratory shows no sub-view itself";
}

TEST_F(CorridorTest, RowBackButtonsFollowTheOpenRow) {
    struct Case {
        const char* name;
        bool right, left;
        const char* handler;
        const char* button;
        // The handler is called once per entry, with the button's expected state after that call.
        // {true, true} means it shows and stays, {true, false} that a second call hides it again.
        std::vector<bool> shownAfterEachCall;
    };
    const Case cases[] = {
        {"right row shows the left row's button once", true, false, "chkLeft", "left/back", {true, true}},
        {"left row flips the right row's button", false, true, "chkRight", "right/back", {true, false}},
        {"corridor: chkLeft does nothing", false, false, "chkLeft", "left/back", {false, false}},
        {"corridor: chkRight does nothing", false, false, "chkRight", "right/back", {false, false}},
        {"left row: chkLeft does nothing", false, true, "chkLeft", "left/back", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both buttons start off, so that a state left by the case before cannot pass for the
        // handler's work.
        view("left/back")->setActive(false);
        view("right/back")->setActive(false);
        probe().bRightGorrelTap = c.right;
        probe().bLeftGorrelTap = c.left;
        for (bool expected : c.shownAfterEachCall) {
            world().send("SceneManager", c.handler, {});
            // Reads the button's own switch, because no row has been opened here and a parent may
            // be hidden.
            EXPECT_EQ(view(c.button)->activeSelf(), expected);
        }
    }
}

TEST_F(CorridorTest, ARowsOwnBackButtonAlsoLeadsBackToTheCorridor) {
    probe().bRightGorrelTap = true;
    const double t0 = start("scGoToRouka");
    runTo(t0 + 1.1);
    ASSERT_TRUE(shownInView("right/bgRightRow"));
    // With the right row open, this handler shows the button under "left"; it must be visible
    // before the tap can land.
    world().send("SceneManager", "chkLeft", {});
    ASSERT_TRUE(tap(view("left/back")));
    world().runSeconds(0.5);
    EXPECT_FALSE(probe().bRightGorrelTap);
    EXPECT_FALSE(shownInView("right/bgRightRow"));
    EXPECT_EQ(label(), "Prison corridor");
}

}  // namespace
