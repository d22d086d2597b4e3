/*
 * Checks which button a tap reaches, and how the wheel moves a scroll view. The tests queue taps,
 * presses and wheel turns on the shared Input, then step the world, which delivers them in order.
 * Each press is tested against the colliders as they stand at that moment, so what an earlier
 * event of the same frame hid or scrolled already counts. Results are read from the buttons' click
 * counts, the view's offset and the positions Input remembers.
 */
#include <gtest/gtest.h>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "tests/engine/ui/ui_support.h"

namespace eng::test {
namespace {

// `w` and `input` refer into `ui`, which therefore has to be declared first.
struct Taps : ::testing::Test {
    UiWorld ui;
    TestWorld& w = ui.world;
    Input& input = ui.input;
    ObjRef root = w.createObject("Root");
};

TEST_F(Taps, FullScreenBlockerSwallowsTapsUntilHiddenOrSwitchedOff) {
    auto& button = ui.button("Button", root, {0, -100, 0}, {200, 80}, 1);
    auto& blocker = ui.button("Blocker", root, {}, {540, 959}, 10);
    // A tap on an object is only aimed at its position. It goes through the same hit test as any
    // press, so the full-screen blocker at depth 10 takes it from the button at depth 1.
    input.tapObject(button.gameObject());
    w.step();
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(blocker.clicks, 1);

    blocker.getComponent<BoxCollider>()->setEnabled(false);
    input.tapObject(button.gameObject());
    w.step();
    EXPECT_EQ(button.clicks, 1) << "a switched-off collider lets taps through";

    // The collider is switched on again first, so that only the hidden object can explain the next
    // result.
    blocker.getComponent<BoxCollider>()->setEnabled(true);
    blocker.object().setActive(false);
    input.tapObject(button.gameObject());
    w.step();
    EXPECT_EQ(button.clicks, 2) << "a hidden blocker lets taps through";
    EXPECT_EQ(blocker.clicks, 1);
}

// Presses of one frame are hit-tested one at a time, each when it is delivered.
TEST_F(Taps, TapOnAButtonHiddenEarlierInTheSameFrameReachesNothing) {
    // The buttons span y from 60 to 140 and from -140 to -60. They do not overlap, so only the
    // hiding can cost the second its click.
    auto& first = ui.button("First", root, {0, 100, 0}, {200, 80}, 1);
    auto& second = ui.button("Second", root, {0, -100, 0}, {200, 80}, 1);
    first.hideOnClick = second.gameObject();
    input.tapObject(first.gameObject());
    input.tapObject(second.gameObject());
    w.step();
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 0);
    // The tap that hit nothing has still been used up; it does not wait for a later frame.
    EXPECT_EQ(input.pending(), 0u);
    EXPECT_TRUE(w.log.engine().empty()) << "a press that hits nothing is no problem";
}

// Two overlapping colliders: which one takes the tap.
TEST_F(Taps, TopmostOfOverlappingCollidersWins) {
    struct Case {
        const char* what;
        int panelA, depthA, panelB, depthB;
        bool aWins;
    };
    // Panel depth is compared first and widget depth only within equal panels: 1 with 0 beats 0
    // with 9. On a full tie B wins, being created after A.
    const Case cases[] = {
        {"higher widget depth in one panel", 0, 5, 0, 2, true},
        {"higher panel depth beats widget depth", 1, 0, 0, 9, true},
        {"lower panel loses", 0, 9, 1, 0, false},
        {"equal depths: later in the tree", 0, 3, 0, 3, false},
    };
    for (const auto& c : cases) {
        auto pa = w.createObject("PanelA", root);
        pa->addComponent<Panel>()->depth = c.panelA;
        auto pb = w.createObject("PanelB", root);
        pb->addComponent<Panel>()->depth = c.panelB;
        // A spans x from -90 to 110 and B from -110 to 90, so the press at the origin lies in
        // both.
        auto& a = ui.button("A", pa, {10, 0, 0}, {200, 200}, c.depthA);
        auto& b = ui.button("B", pb, {-10, 0, 0}, {200, 200}, c.depthB);
        input.pressVirtual({0, 0});
        w.step();
        EXPECT_EQ(a.clicks, c.aWins ? 1 : 0) << c.what;
        EXPECT_EQ(b.clicks, c.aWins ? 0 : 1) << c.what;
        // Both panels go before the next case, or their buttons would compete for its press.
        w.destroy(pa);
        w.destroy(pb);
    }
}

// The last press is kept in screen pixels and in interface-world coordinates, which follow
// the interface camera; object taps aim through the camera too.
TEST_F(Taps, LastPressPositionInScreenAndWorldCoordinates) {
    auto camera = w.createObject("Camera");
    camera->addComponent<UICamera>();
    camera->localPosition = {100, 50, 0};
    auto& button = ui.button("Button", root, {100, 50, 0}, {40, 40}, 0);
    EXPECT_FALSE(input.hasPressed());

    input.pressScreen({270, 479.5f});  // the screen's centre
    w.step();
    EXPECT_EQ(button.clicks, 1);
    EXPECT_TRUE(input.hasPressed());
    EXPECT_EQ(input.lastScreenPosition(), (Vec2{270, 479.5f}));
    EXPECT_EQ(input.lastWorldPosition(), (Vec3{100, 50, 0}));

    input.pressScreen({0, 0});  // top-left corner: misses, but is still the last press
    w.step();
    EXPECT_EQ(button.clicks, 1);
    EXPECT_NEAR(input.lastWorldPosition().x, 100 - 270, 1e-3);
    EXPECT_NEAR(input.lastWorldPosition().y, 50 + 479.5, 1e-3);

    // The button's world position (100, 50) is the screen's centre for this camera. Used as a view
    // position without the camera, it would land on world (200, 100) and miss the 40 x 40 box.
    input.tapObject(button.gameObject());
    w.step();
    EXPECT_EQ(button.clicks, 2);
}

TEST_F(Taps, ScrolledOutContentIsNotHitAndResetBringsItBack) {
    auto view = w.createObject("View", root);
    auto* scroll = view->addComponent<ScrollView>();
    scroll->size = {300, 100};
    auto& item = ui.button("Item", view, {}, {100, 50}, 0);
    scroll->setContentOffset({0, 200});
    EXPECT_EQ(item.object().worldPosition(), (Vec3{0, 200, 0}));
    // Aimed at the item's exact centre, so only the view's box, y from -50 to 50, can make it
    // miss.
    input.pressVirtual({0, 200});
    w.step();
    EXPECT_EQ(item.clicks, 0) << "outside the visible box";

    scroll->resetPosition();
    EXPECT_EQ(item.object().worldPosition(), (Vec3{0, 0, 0}));
    input.pressVirtual({0, 0});
    w.step();
    EXPECT_EQ(item.clicks, 1);
}

// The wheel moves the view under the pointer within its content (its colliders), and a tap
// queued after a wheel turn in the same frame meets the content where the turn left it.
TEST_F(Taps, WheelOverAViewScrollsWithinItsContentInTheFrameOrder) {
    auto view = w.createObject("View", root);
    auto* scroll = view->addComponent<ScrollView>();
    scroll->size = {300, 100};
    // The item's lower edge is at -125 and the box's at -50, so the offset can grow to 75 at most.
    auto& item = ui.button("Item", view, {0, -100, 0}, {100, 50}, 0);  // 75 below the box
    auto wheel = [&](Vec2 at, float notches) {
        input.wheelVirtual(at, notches);
        w.step();
        return scroll->contentOffset().y;
    };
    // One notch is 40 units, and each call goes on from the offset the last one left: 40, then 80
    // held to 75, later 75 - 40 = 35, and 35 - 200 held to 0.
    EXPECT_EQ(wheel({0, 0}, -1), 40);
    EXPECT_EQ(wheel({0, 0}, -1), 75) << "stops where the content's end meets the box";
    EXPECT_EQ(wheel({0, 0}, -3), 75);
    EXPECT_EQ(wheel({0, 80}, 1), 75) << "the pointer outside the box";
    EXPECT_EQ(wheel({0, 0}, 1), 35);
    EXPECT_EQ(wheel({0, 0}, 5), 0) << "and stops at the start";

    // Two notches bring the offset to 75 and the item to y from -50 to 0, where the press at -20
    // meets it. Before the turn it spans -125 to -75 and would be missed.
    input.wheelVirtual({0, 0}, -2);
    input.pressVirtual({0, -20});
    w.step();
    EXPECT_EQ(item.clicks, 1);

    // The offset is still 75 here; in a visible view two notches back would bring it to 0.
    view->setActive(false);
    EXPECT_EQ(wheel({0, 0}, 2), 75) << "a hidden view does not move";
}

// An object without a collider and an empty reference both give false and leave the queue empty,
// so a caller can tell at once that no tap will come.
TEST_F(Taps, TapObjectWithoutColliderQueuesNothing) {
    auto plain = w.createObject("Plain", root);
    EXPECT_FALSE(input.tapObject(plain));
    EXPECT_FALSE(input.tapObject(ObjRef{}));
    EXPECT_EQ(input.pending(), 0u);
    EXPECT_TRUE(w.log.engineHas("Plain has no collider"));
}

}  // namespace
}  // namespace eng::test
