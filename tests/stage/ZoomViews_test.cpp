// Background zooms: opening replaces an open one, the reset with and without its sound, the
// close by message that leaves the overlay, and the second-level close.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/stage/ItemSceneTest.h"

namespace {

using Names = std::vector<std::string>;

class ZoomViewsTest : public ItemSceneTest {
protected:
    // Puts one value in all four counters, so that a later dialsAre tells a reset, which zeroes
    // them, from a close or a replacement, which keeps them.
    void setDials(int v) {
        probe().iDaiyaruCounterOne = probe().iDaiyaruCounterTwo = v;
        probe().iDaiyaruCounterThree = probe().iDaiyaruCounterFour = v;
    }
    bool dialsAre(int v) {
        const ItemProbeStage& p = probe();
        return p.iDaiyaruCounterOne == v && p.iDaiyaruCounterTwo == v && p.iDaiyaruCounterThree == v &&
               p.iDaiyaruCounterFour == v;
    }
    static constexpr const char* kZoom = "Zm_test_lock";
};

TEST_F(ZoomViewsTest, OpeningShowsTheZoomOverTheViewAndASecondReplacesIt) {
    probe().setBgZm(kZoom);
    // Kept as a second reference to the first zoom: it turns false only if that object is really
    // destroyed, not merely dropped from goZmBg when the new one is stored.
    eng::ObjRef first = probe().goZmBg;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Zm_test_lock(Clone)");
    EXPECT_EQ(first->parent(), gm().goMiddleObj);
    EXPECT_TRUE(gm().goOverRay->activeSelf());
    EXPECT_TRUE(gm().goZmBgCancel->activeSelf());
    EXPECT_TRUE(gm().bZmBgSelect);

    setDials(3);
    probe().setBgZm(kZoom);
    EXPECT_FALSE(first);
    EXPECT_TRUE(probe().goZmBg);
    // Counts the clones under the middle object, as goZmBg alone could not reveal an old zoom left
    // behind there.
    int zooms = 0;
    for (eng::ObjRef c : gm().goMiddleObj->children()) zooms += c->name() == "Zm_test_lock(Clone)";
    EXPECT_EQ(zooms, 1);
    EXPECT_TRUE(dialsAre(3)) << "replacing is not a reset";
    EXPECT_TRUE(probe().hooks.empty());
}

TEST_F(ZoomViewsTest, ResetClosesTheZoomZeroesTheDialsAndPlaysCancelOnlyOnRequest) {
    struct Case {
        eng::Args args;
        bool bOpen;
        int cancels;
    };
    // Only "SoundOn" plays the cancel sound; "SoundOff" and a call without arguments stay silent.
    // The last case has no zoom open, yet the sound, the clearing and the hook still happen.
    const Case cases[] = {
        {{"SoundOn"}, true, 1}, {{"SoundOff"}, true, 0}, {{""}, true, 0}, {{}, true, 0}, {{"SoundOn"}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.args.empty() ? "(none)" : c.args[0]) + (c.bOpen ? " open" : " closed"));
        if (c.bOpen) probe().setBgZm(kZoom);
        // Switched on by hand so that the case without a zoom also starts with everything set;
        // otherwise its checks for false would pass without the reset doing anything.
        gm().goOverRay->setActive(true);
        gm().goZmBgCancel->setActive(true);
        gm().bZmBgSelect = true;
        setDials(7);
        // Cleared after the setup, so that only what the reset itself causes is counted.
        probe().hooks.clear();
        world().log.clear();
        probe().resetBgZm(c.args);
        EXPECT_EQ(sounds("cancel"), c.cancels);
        EXPECT_FALSE(probe().goZmBg);
        EXPECT_FALSE(gm().goOverRay->activeSelf());
        EXPECT_FALSE(gm().goZmBgCancel->activeSelf());
        EXPECT_FALSE(gm().bZmBgSelect);
        EXPECT_TRUE(dialsAre(0));
        EXPECT_EQ(probe().hooks, Names{"resetBgZmOpt"});
    }
}

TEST_F(ZoomViewsTest, CancelButtonOfTheSceneResetsWithItsSound) {
    probe().setBgZm(kZoom);
    world().log.clear();
    // Goes through the scene's own button instead of calling resetBgZm, so it also covers the link
    // from the button to the reset.
    ASSERT_TRUE(tap(gm().goZmBgCancel));
    EXPECT_EQ(sounds("cancel"), 1);
    EXPECT_FALSE(probe().goZmBg);
    EXPECT_FALSE(gm().goZmBgCancel->activeSelf());
    EXPECT_EQ(probe().hooks, Names{"resetBgZmOpt"});
}

// Unlike resetBgZm, this close keeps the overlay, the cancel button and the dials, and calls
// showStandChara before its own hook.
TEST_F(ZoomViewsTest, CloseByMessageLeavesTheOverlayAndTheDials) {
    probe().setBgZm(kZoom);
    setDials(2);
    world().log.clear();
    world().send("SceneManager", "closeBgZoom");
    EXPECT_EQ(sounds("cancel"), 1);
    EXPECT_FALSE(probe().goZmBg);
    EXPECT_FALSE(gm().bZmBgSelect);
    EXPECT_TRUE(gm().goOverRay->activeSelf());
    EXPECT_TRUE(gm().goZmBgCancel->activeSelf());
    EXPECT_TRUE(dialsAre(2));
    EXPECT_EQ(probe().hooks, (Names{"showStandChara", "closeBgZoomOpt"}));
    // The close has already emptied goZmBg, which is the condition for a still's reset to hide the
    // overlay.
    probe().resetStill();
    EXPECT_FALSE(gm().goOverRay->activeSelf()) << "with no zoom open, a still's reset takes the overlay";
}

TEST_F(ZoomViewsTest, SecondLevelCloseWithoutAZoomPlaysCancelAndHidesTheMask) {
    // Only the mask is set up and no second zoom exists, so the close must cope with an empty
    // goZmBg2 and still call its hook.
    gm().goMask->setActive(true);
    world().send("SceneManager", "closeBgZoomSecond");
    EXPECT_EQ(sounds("cancel"), 1);
    EXPECT_FALSE(gm().goMask->activeSelf());
    EXPECT_FALSE(probe().goZmBg2);
    EXPECT_EQ(probe().hooks, Names{"closeBgZoomSecondOpt"});
}

}  // namespace
