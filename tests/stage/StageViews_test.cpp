// Views and backgrounds: every view of the table built from the bundled templates with its
// place label, the stage's hook after the build, two-part views, stills and the layers.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/stage/AreaProbeStage.h"
#include "tests/stage/StageSceneTest.h"

namespace {

namespace fs = std::filesystem;

class StageViewsTest : public StageSceneTest {
protected:
    // Runs for each test on a fixture of its own, so no view or flag carries over. Tables,
    // templates and the probe class are in place before the game is entered, because the entry
    // loads the scene and attaches the stage.
    void SetUp() override {
        for (const char* dir : {"Bg", "Still"})
            fs::copy(fs::path(eng::test::resourceDir()) / dir, root / dir, fs::copy_options::recursive);
        std::string places;  // "place 0" ... "place 39", as the bundled table has 40 lines
        // Line numbers count from 0, so a label names the line it was read from.
        for (int i = 0; i < 40; ++i) places += "place " + std::to_string(i) + "\n";
        writeResource("CSV/placename.csv", places);
        registerStage("Stg8_2", AreaProbeStage::classInfo());
        enterGame(8, 2);
        s = dynamic_cast<AreaProbeStage*>(stage());
        ASSERT_TRUE(s);
    }

    std::string label() { return gameManager().UilPlaceNameRabel->text; }
    // Selects the view by its number, then has the stage build it; setObjBg takes no argument and
    // works from iNowBg.
    void build(int view) {
        s->iNowBg = view;
        s->setObjBg();
    }

    AreaProbeStage* s = nullptr;
};

TEST_F(StageViewsTest, EveryViewOfTheTableIsBuiltFromItsTemplateWithItsPlaceLabel) {
    struct Case {
        int view;
        const char* label;  // nullptr: left as it was
    };
    const Case cases[] = {
        {1, "place 0"},   {2, "place 1"},   {3, "place 2"},   {4, "place 3"},   {5, "place 4"},
        {6, "place 5"},   {7, "place 6"},   {8, "place 7"},   {9, "place 8"},   {10, "place 9"},
        {11, "place 10"}, {12, "place 11"}, {13, "place 12"}, {14, "place 13"}, {15, "place 14"},
        {16, "place 15"}, {17, "place 16"}, {18, "place 17"}, {19, "place 18"}, {20, "place 21"},
        {21, "place 22"}, {22, "place 23"}, {23, "place 24"}, {30, "place 19"}, {50, ""},
        {51, ""},         {52, ""},         {70, "place 25"}, {71, "place 26"}, {72, "place 27"},
        {73, "place 28"}, {74, "place 29"}, {75, "place 30"}, {76, "place 31"}, {77, "place 32"},
        {78, "place 33"}, {79, "place 34"}, {80, "place 35"}, {81, "place 36"}, {82, "place 10"},
        {83, nullptr},    {90, nullptr},    {91, nullptr},
    };
    eng::ObjRef before;
    for (const auto& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.view));
        // A text that no view writes, so a label left alone can be told from one set to empty.
        gameManager().UilPlaceNameRabel->text = "earlier";
        build(c.view);
        char name[32];
        // Pads to two digits: view 1 gives Bg01(Clone).
        std::snprintf(name, sizeof name, "Bg%02d(Clone)", c.view);
        ASSERT_TRUE(s->goBg);
        EXPECT_EQ(s->goBg->name(), name);
        EXPECT_EQ(s->goBg->parent(), gameManager().goBottomObj);
        EXPECT_TRUE(s->goBg->getComponent<eng::Sprite>());  // what the night tint colours
        EXPECT_EQ(label(), c.label ? c.label : "earlier");
        // An ObjRef tests false once its object is destroyed. In the first pass it is still empty,
        // so the check starts to count from the second view.
        EXPECT_FALSE(before);  // the view before is gone
        before = s->goBg;
    }
    EXPECT_EQ(gameManager().goBottomObj->childCount(), 1);
    EXPECT_TRUE(s->bFirstShowPlaceBg01 && s->bFirstShowPlaceBg23 && s->bFirstShowPlaceBg30);
}

TEST_F(StageViewsTest, ViewOutsideTheTableRemovesTheViewAndBuildsNothing) {
    // One number below the table, two in its gaps (24 lies between 23 and 30, 60 between 52 and
    // 70) and one above its last view, 91.
    for (int view : {0, 24, 60, 92}) {
        SCOPED_TRACE(view);
        build(1);
        eng::ObjRef shown = s->goBg;
        build(view);
        EXPECT_FALSE(shown);
        EXPECT_FALSE(s->goBg);
        // The label still shows what view 1 wrote, since a number outside the table does not touch
        // it.
        EXPECT_EQ(label(), "place 0");
    }
}

TEST_F(StageViewsTest, HookRunsAfterTheBuildAndBeforeTheViewsFlags) {
    // Seeded so that the hook's record shows the room as it was before the view assigned its own.
    s->strRoomName = "earlier";
    build(3);
    ASSERT_EQ(s->opte3.size(), 1u);
    EXPECT_EQ(s->opte3[0].view, "Bg03(Clone)");  // Base has built it
    EXPECT_EQ(s->opte3[0].label, "place 2");
    EXPECT_FALSE(s->opte3[0].bFirstShown);
    EXPECT_EQ(s->opte3[0].strRoomName, "earlier");
    EXPECT_EQ(s->strRoomName, "tetu");
    EXPECT_TRUE(s->bFirstShowPlaceBg03);

    ASSERT_TRUE(world().send("SceneManager", "changeView", eng::Args{}));
    EXPECT_EQ(s->strRoomName, "nagi");
    build(3);  // a second build returns to the first half's room
    ASSERT_EQ(s->opte3.size(), 2u);
    // The second record sees the flag that the first build set and the room that changeView left,
    // before the build assigns tetu again.
    EXPECT_TRUE(s->opte3[1].bFirstShown);
    EXPECT_EQ(s->opte3[1].strRoomName, "nagi");
    EXPECT_EQ(s->strRoomName, "tetu");

    // Raised by hand so that the hook can see them set and the check after the build can see them
    // cleared.
    s->bRightGorrelTap = s->bEreveter = true;
    build(9);  // the corridor flags are cleared only after the hook
    ASSERT_EQ(s->opte9.size(), 1u);
    EXPECT_TRUE(s->opte9[0].bCorridorFlags);
    EXPECT_FALSE(s->bRightGorrelTap || s->bLeftGorrelTap || s->bEreveter);
}

TEST_F(StageViewsTest, ChangeViewButtonSwitchesTheHalvesAndTheRoom) {
    build(5);
    // The halves are the template's children 1 and 2; the first is the one active after a build.
    eng::ObjRef one = s->goBg->findChild("1"), two = s->goBg->findChild("2");
    ASSERT_TRUE(one && two);
    ASSERT_TRUE(one->activeSelf() && !two->activeSelf());
    const std::string button = "BottomObj/Bg05(Clone)/changeView";

    ASSERT_TRUE(world().send(button, "OnClick"));  // the template's own binding
    EXPECT_TRUE(!one->activeSelf() && two->activeSelf());
    EXPECT_EQ(s->strRoomName, "mituru");
    ASSERT_TRUE(world().send(button, "OnClick"));
    EXPECT_TRUE(one->activeSelf() && !two->activeSelf());
    EXPECT_EQ(s->strRoomName, "naoya");
    EXPECT_EQ(s->iChangeViewOpt, 2);
    EXPECT_TRUE(world().log.traceHas("sound button"));

    // The room of another view is left alone; one of view 3 or 5 still switches.
    build(11);
    s->strRoomName = "study";
    s->changeView();
    EXPECT_EQ(s->strRoomName, "study");
    // The switch goes by the room's name and not by the view: tetu belongs to view 3, yet at view
    // 19 it still turns into nagi.
    s->strRoomName = "tetu";
    build(19);
    s->changeView();
    EXPECT_EQ(s->strRoomName, "nagi");
}

TEST_F(StageViewsTest, NightTintColoursTheBuiltView) {
    build(7);
    MyMethod::changeNight(true, s->goBg);
    EXPECT_EQ(s->goBg->getComponent<eng::Sprite>()->color, eng::Color::from8(140, 140, 210, 255));
    MyMethod::changeNight(false, s->goBg);
    EXPECT_EQ(s->goBg->getComponent<eng::Sprite>()->color, eng::Color::from8(255, 255, 255, 255));
}

TEST_F(StageViewsTest, StillIsShownOverTheOverlayReplacedByAnotherAndRemoved) {
    GameManager& gm = gameManager();
    s->setStill("still_46");
    // Kept as a second reference, so the object's removal can be checked after goStill has moved
    // on.
    eng::ObjRef first = s->goStill;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "still_46(Clone)");
    EXPECT_EQ(first->parent(), gm.goMiddleObj);
    EXPECT_TRUE(gm.goOverRay->activeSelf());

    s->setStill("still_46");  // the same still stays
    EXPECT_EQ(s->goStill, first);
    s->setStill("endstill_01");  // another replaces it
    EXPECT_FALSE(first);
    ASSERT_TRUE(s->goStill);
    EXPECT_EQ(s->goStill->name(), "endstill_01(Clone)");

    eng::ObjRef second = s->goStill;
    s->setStill("");
    EXPECT_FALSE(second);
    EXPECT_FALSE(s->goStill);
    EXPECT_FALSE(gm.goOverRay->activeSelf());

    // With a background zoom open the overlay belongs to the zoom and stays.
    s->setStill("endstill_02");
    gm.bZmBgSelect = true;
    s->resetStill();
    EXPECT_FALSE(s->goStill);
    EXPECT_TRUE(gm.goOverRay->activeSelf());
}

TEST_F(StageViewsTest, NamedBackgroundAndTheLayers) {
    GameManager& gm = gameManager();
    s->setBg("Bg12");
    ASSERT_TRUE(s->goBg);
    eng::ObjRef named = s->goBg;
    s->setBg("Bg12");
    EXPECT_EQ(s->goBg, named);
    s->setBg("Bg13");
    EXPECT_FALSE(named);
    EXPECT_EQ(s->goBg->name(), "Bg13(Clone)");
    EXPECT_FALSE(gm.goOverRay->activeSelf());  // no overlay for a background
    s->resetBg();
    EXPECT_FALSE(s->goBg);

    eng::ObjRef held = s->setBottomObj("Bg/Bg01");
    EXPECT_EQ(s->goTmp, held);
    EXPECT_EQ(held->parent(), gm.goBottomObj);
    s->setMiddleObj("Bg/Bg02");  // kept in the scene, not held
    EXPECT_FALSE(s->goTmp);
    EXPECT_EQ(gm.goMiddleObj->childCount(), 1);
    eng::ObjRef top;
    // Given a live object first, so that finding it empty afterwards proves the clearing.
    s->goTmp2 = held;
    s->setTopObj("Bg/Bg04", top);
    EXPECT_EQ(top->parent(), gm.goTopObj);
    EXPECT_FALSE(s->goTmp2);  // the scratch references are cleared
}

TEST_F(StageViewsTest, NowPlacePanelFollowsTheMapShownAndTheView) {
    GameManager& gm = gameManager();
    // setMapStatus takes both map flags from whether this object under the move menu is active;
    // inactive means map 2.
    eng::ObjRef map1 = world().createObject("Map1", gm.goMoveMenu);
    struct Case {
        int view;
        bool bMap1Shown;
        bool bPanel;
    };
    // The views sit at the edges of each map's range. With map 1 shown, 13 has the panel and 14
    // does not; with map 2 shown, 17 has it and 18 does not. View 15 gives opposite results under
    // the two maps.
    const Case cases[] = {{1, true, true}, {13, true, true}, {14, true, false}, {15, true, false},
                          {15, false, true}, {17, false, true}, {18, false, false}, {5, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.view) + (c.bMap1Shown ? ", map 1" : ", map 2"));
        map1->setActive(c.bMap1Shown);
        // The flags are refreshed before the check, so chkNowPlace runs against the map of this
        // row.
        ASSERT_TRUE(world().send("SceneManager", "setMapStatus", eng::Args{}));
        EXPECT_EQ(s->bMap1, c.bMap1Shown);
        EXPECT_EQ(s->bMap2, !c.bMap1Shown);
        s->iNowBg = c.view;
        ASSERT_TRUE(world().send("SceneManager", "chkNowPlace", eng::Args{}));
        EXPECT_EQ(gm.goNowPlacePanel->activeSelf(), c.bPanel);
    }
}

}  // namespace

namespace {

TEST(BundledPlaceNames, HoldEveryLineTheViewsAndCorridorScenesRead) {
    eng::test::TestWorld w(eng::test::resourceDir());
    auto text = w.resources().readText("CSV/placename");
    ASSERT_TRUE(text);
    const auto lines = std::count(text->begin(), text->end(), '\n');
    EXPECT_GE(lines, 38);  // line 37 is the highest one read
}

}  // namespace
