// Moving between views as a player does: the move menu's buttons in the stage's order and
// their grid, a tap on a place with its walk, fade and new view, taps during a move, the
// menu's close, the direct switch of view templates and the script's move-to-view column.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "tests/stage/FooterSceneTest.h"

namespace {

class MoveViewsTest : public FooterSceneTest {
protected:
    // The 0.35 s outlasts the blocker that holds taps while the menu opens, so a tap straight
    // after this call reaches the buttons. A failed ASSERT here leaves this helper but not the
    // test that called it.
    void openMenu() {
        ASSERT_TRUE(tap(gm().goMoveBtn));
        world().runSeconds(0.35);
    }
    // Takes the place's plain name and adds the "(Clone)" suffix that the built buttons carry in
    // the scene.
    eng::ObjRef button(const std::string& name) { return world().at(gmPath() + "/" + name + "(Clone)"); }
    static std::string gmPath() { return "GameUI/MoveMenu/MoveMenu/SelectBtns/Scroll View/MoveScrollBtn"; }
    int overlayDepth() { return gm().goOverRay->getComponent<eng::Sprite>()->depth; }
    // Gives an empty string while no view is built, so a comparison fails with a readable value
    // instead of following a null reference.
    std::string view() { return probe().goBg ? probe().goBg->name() : ""; }
    eng::TweenPosition& slide() { return *world().at("GameUI/MoveMenu/MoveMenu")->getComponent<eng::TweenPosition>(); }
};

TEST_F(MoveViewsTest, MenuShowsThePlacesInTheStagesOrderOnTheGridAndMarksTheCurrentOne) {
    ASSERT_TRUE(tap(gm().goMoveBtn));
    EXPECT_FALSE(tap(button("tika3_330"))) << "the input blocker holds taps while the menu opens";
    EXPECT_FALSE(probe().bMoveViewBtn);
    world().runSeconds(0.35);
    EXPECT_TRUE(probe().bMoveMenuOpen);
    EXPECT_EQ(overlayDepth(), 89);
    EXPECT_TRUE(shown(gm().goOverRay));
    EXPECT_FALSE(shown(gm().goAllNotActive));
    EXPECT_TRUE(shown("GameUI/MoveMenu/MoveTitle"));
    const std::vector<std::string> order{"tika7_rougoku", "tika6_soukansitumusitu", "tika1_genkan", "tika3_330"};
    ASSERT_EQ(gm().goMoveScrollBtn->childCount(), order.size());
    // Cells fill left to right, then down. The third button starts the second row at -151.23 while
    // its neighbour sits at -150, so the two rows cannot be checked with one formula.
    const eng::Vec3 cells[] = {{-134, 0, 0}, {134, 0, 0}, {-134, -151.23f, 0}, {134, -150, 0}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        eng::ObjRef b = gm().goMoveScrollBtn->child(int(i));
        EXPECT_EQ(b->name(), order[i] + "(Clone)");
        EXPECT_EQ(b->tag(), "MoveBtn");
        EXPECT_FLOAT_EQ(b->localPosition.x, cells[i].x);
        EXPECT_FLOAT_EQ(b->localPosition.y, cells[i].y);
        EXPECT_EQ(b->findChild("NowPlace")->activeSelf(), order[i] == "tika1_genkan") << "view 1 is the current one";
    }
    EXPECT_EQ(probe().iCounter, 0);
    // 87.57 is the height the menu slides to when it opens; the walk test below reads the same
    // tween with its closing target of -380.
    EXPECT_FLOAT_EQ(slide().to.y, 87.57f);
    EXPECT_FLOAT_EQ(slide().duration, 0.5f);

    ASSERT_TRUE(tap("GameUI/MoveMenu/MoveMenu/close"));
    EXPECT_FALSE(probe().bMoveMenuOpen);
    EXPECT_EQ(overlayDepth(), 60);
    EXPECT_FALSE(shown(gm().goMoveMenu));
    EXPECT_TRUE(world().findAllWithTag("MoveBtn", true).empty());
    EXPECT_TRUE(shown(gm().goFooter));
    EXPECT_EQ(sounds("cancel"), 2) << "the footer's close, then the menu's own";
}

TEST_F(MoveViewsTest, TheNinthAndLaterButtonsStackAtTheOrigin) {
    const char* more[] = {"tika2_syokudou", "tika3_rouka", "tika3_318", "tika4_kanrininsitu", "tika5_syoko",
                          "tika8_goumonsitu"};
    // The new places take view numbers 20 to 25. Together with the four that the stage already has
    // they make ten buttons, two more than the grid has cells for.
    int viewNo = 20;
    for (const char* name : more) probe().dicStrMovePossiblePlace.Add(viewNo++, name);
    openMenu();
    ASSERT_EQ(gm().goMoveScrollBtn->childCount(), 10);
    // Lists buttons 4 to 9 only, hence the index i - 4: button 7 reads cells[3], the last grid
    // cell at (134, -450), and button 8 reads cells[4], the origin.
    const eng::Vec3 cells[] = {{-134, -300, 0}, {134, -300, 0}, {-134, -450, 0}, {134, -450, 0}, {0, 0, 0}, {0, 0, 0}};
    for (int i = 4; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(gm().goMoveScrollBtn->child(i)->localPosition.x, cells[i - 4].x);
        EXPECT_FLOAT_EQ(gm().goMoveScrollBtn->child(i)->localPosition.y, cells[i - 4].y);
    }
}

TEST_F(MoveViewsTest, TapOnAPlaceWalksFadesAndBuildsTheViewAfterOneAndAHalfSeconds) {
    openMenu();
    // Clears the sounds made by opening the menu, so the counts of "walk" and "cancel" below
    // belong to the move alone.
    world().log.clear();
    // Taken before the tap, so each time below counts from the moment the place is chosen.
    const double t0 = world().time();
    eng::ObjRef target = button("tika6_soukansitumusitu");
    ASSERT_TRUE(tap(target));
    EXPECT_EQ(sounds("walk"), 1);
    EXPECT_TRUE(target->getComponent<eng::TweenColor>()->enabled()) << "the tapped place lights up";
    // The view number changes at the tap, but the view object follows much later: until the build,
    // iNowBg is 8 while the screen still holds Bg01. Code that reads iNowBg during a walk gets the
    // destination.
    EXPECT_EQ(probe().iNowBg, 8);
    EXPECT_TRUE(probe().bMoveViewBtn);

    // The walk holds taps: neither a second place nor the menu's close button is reached.
    const std::size_t builds = probe().viewBuilds.size();
    EXPECT_FALSE(tap(button("tika3_330")));
    EXPECT_FALSE(tap(gm().goMoveMenu->findChild("MoveMenu/close")));
    EXPECT_TRUE(probe().bMoveMenuOpen);
    EXPECT_EQ(probe().iNowBg, 8);
    EXPECT_EQ(sounds("walk"), 1);

    while (world().time() < t0 + 0.6) world().step();
    // At 0.6 s the fade exists and the menu is already sliding out, well before the view changes
    // behind it.
    EXPECT_TRUE(probe().goFadeInOut);
    EXPECT_EQ(probe().goFadeInOut->parent(), gm().goBottomObj);
    EXPECT_FLOAT_EQ(slide().to.y, -380);
    EXPECT_FLOAT_EQ(slide().duration, 0.2f);

    while (world().time() < t0 + 1.45) world().step();
    // The old view at 1.45 s and the new one at 1.6 s put the build between the two, which allows
    // for frame steps around the 1.5 s mark.
    EXPECT_EQ(view(), "Bg01(Clone)");
    while (world().time() < t0 + 1.6) world().step();
    EXPECT_EQ(view(), "Bg08(Clone)");
    EXPECT_EQ(probe().viewBuilds.back(), 8);
    EXPECT_EQ(probe().viewBuilds.size(), builds + 1) << "one view built for one walk";
    EXPECT_FALSE(shown(gm().goAllNotActive));
    EXPECT_FALSE(probe().bMoveMenuOpen || probe().bMoveViewBtn);
    EXPECT_FALSE(shown(gm().goMoveMenu));
    EXPECT_TRUE(shown(gm().goFooter));
    EXPECT_FALSE(shown(gm().goPopUpBack));
    EXPECT_EQ(overlayDepth(), 60);
    EXPECT_EQ(sounds("cancel"), 0) << "the move closes its menu silently";

    // The walk's fade still covers the screen and takes the tap; once it is gone the next
    // opening moves again and marks the new place.
    EXPECT_FALSE(tap(gm().goMoveBtn));
    EXPECT_FALSE(probe().bMoveMenuOpen);
    while (probe().goFadeInOut) world().step();
    // Opened afresh because the move closed the menu; the marker is read from newly built buttons.
    openMenu();
    EXPECT_TRUE(button("tika6_soukansitumusitu")->findChild("NowPlace")->activeSelf());
    ASSERT_TRUE(tap(button("tika3_330")));
    world().runSeconds(1.6);
    EXPECT_EQ(view(), "Bg03(Clone)");
}

TEST_F(MoveViewsTest, TheMoveClosesAnOpenSearchModeAndDoesNotReopenIt) {
    ASSERT_TRUE(tap(gm().goSearchBtn));
    world().runSeconds(0.6);
    ASSERT_TRUE(probe().bSearchMenuOpen);
    // Called directly while search mode is open, in place of a tap on the footer's move button.
    probe().openFooterMenu(eng::Args{"Move", ""});
    world().runSeconds(0.35);
    ASSERT_TRUE(tap(button("tika7_rougoku")));
    world().runSeconds(1.6);
    EXPECT_EQ(view(), "Bg09(Clone)");
    EXPECT_FALSE(probe().bSearchMenuOpen);
    EXPECT_FALSE(shown(gm().goFileMenu));
    // Waits a further second after the move has ended, so that a delayed reopening of search mode
    // would show up here.
    world().runSeconds(1);
    EXPECT_FALSE(probe().bSearchMenuOpen);
}

TEST_F(MoveViewsTest, PlacesWithoutMarkerOrButtonStillLeaveNoBlockerAndEndClosed) {
    // The current view is not in the list, and view 20 has no button object to highlight.
    probe().dicStrMovePossiblePlace.Add(20, "extra20");
    // View 2 is not among the listed places, so the loop below expects no button to carry the
    // marker.
    probe().iNowBg = 2;
    openMenu();
    EXPECT_FALSE(shown(gm().goAllNotActive));
    for (const eng::ObjRef& b : world().findAllWithTag("MoveBtn", true))
        EXPECT_FALSE(b->findChild("NowPlace")->activeSelf()) << b->name();
    // The view number goes in as text, and the call stands in for a tap because this place has no
    // button. The wait is the same 1.6 s as for a tapped place.
    probe().moveView(eng::Args{"20"});
    world().runSeconds(1.6);
    EXPECT_EQ(probe().iNowBg, 20);
    EXPECT_EQ(view(), "Bg20(Clone)");
    EXPECT_FALSE(probe().bMoveMenuOpen || probe().bMoveViewBtn);
    EXPECT_FALSE(shown(gm().goAllNotActive));
}

TEST_F(MoveViewsTest, DirectSwitchRebuildsAtOnceWithoutFadeOrMenu) {
    // Raised by hand so that the check below can see the switch clear it.
    probe().bCharaStandBg = true;
    ASSERT_TRUE(tap(probe().goBg->findChild("toView3")));
    // No time is run between the tap and this check: the new view has to be in place when the tap
    // returns.
    EXPECT_EQ(view(), "Bg03(Clone)");
    EXPECT_FALSE(probe().bCharaStandBg);
    EXPECT_FALSE(probe().goFadeInOut);
    EXPECT_FALSE(probe().bMoveMenuOpen);
    EXPECT_EQ(sounds("view"), 0) << "no sound slot holds \"view\"";
    probe().autoMoveView(eng::Args{"three"});
    // The view is already 3 from the tap above, so a refused argument has to leave that number as
    // it was.
    EXPECT_EQ(probe().iNowBg, 3) << "a number that is no number moves nowhere";
}

TEST_F(MoveViewsTest, ScriptsMoveToViewColumnBuildsTheViewAfterTheFade) {
    playTalk(2);
    // Counted from the return of playTalk. The checks at 0.45 s and 0.55 s place the build near
    // half a second, against one and a half for a walk from the menu.
    const double t0 = world().time();
    while (world().time() < t0 + 0.45) world().step();
    EXPECT_EQ(view(), "Bg01(Clone)");
    while (world().time() < t0 + 0.55) world().step();
    EXPECT_EQ(view(), "Bg03(Clone)");
    EXPECT_EQ(probe().iNowBg, 3);
}

}  // namespace
