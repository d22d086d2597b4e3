// The item manager: one item zoom at a time from the tab's templates, the overlay's depth over
// a background zoom or a standing character, and the auxiliary record's queries.
#include <string>

#include <gtest/gtest.h>

#include "tests/stage/ItemSceneTest.h"

namespace {

class ItemZoomTest : public ItemSceneTest {};

TEST_F(ItemZoomTest, ASecondZoomIsRefusedAndTheFirstStaysAsItWas) {
    // With this flag set, setZmItem builds from the item templates;
    // PeopleTabOpensThePersonTemplate covers the cleared flag.
    gm().bFileMenuItem = true;
    eng::ObjRef first = im().setZmItem("item5");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "ZmItem_item5(Clone)");
    EXPECT_EQ(first->parent(), gm().goMiddleObj);
    EXPECT_TRUE(gm().bZmItemSelect);
    EXPECT_TRUE(gm().goItemBack->activeSelf());
    EXPECT_TRUE(gm().goOverRay->activeSelf());
    // Switched off by hand after the first zoom raised it, so a refused call that still touched
    // the overlay would show.
    gm().goOverRay->setActive(false);

    EXPECT_FALSE(im().setZmItem("item6"));
    EXPECT_EQ(im().goZmItem, first);
    EXPECT_EQ(im().strNowZmItemName, "item5");
    EXPECT_FALSE(gm().goOverRay->activeSelf()) << "the refused call touches nothing";
    EXPECT_FALSE(world().findByName("ZmItem_item6(Clone)", true));
}

TEST_F(ItemZoomTest, OverlayRisesOverABackgroundZoomOrAStandingCharacterOnly) {
    struct Case {
        bool bBgZoom, bFullBody;
        int depth;
    };
    // Either condition alone gives 89 and both together give the same 89, so the rise is a fixed
    // depth and not a sum.
    const Case cases[] = {{false, false, 60}, {true, false, 89}, {false, true, 89}, {true, true, 89}};
    gm().bFileMenuItem = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bBgZoom ? "bg zoom " : "") + (c.bFullBody ? "full body" : ""));
        // Each case starts from 60, so an 89 can only come from the setZmItem call below and not
        // from the case before.
        gm().goOverRay->getComponent<eng::Sprite>()->depth = 60;
        gm().bZmBgSelect = c.bBgZoom;
        gm().goFullBody->setActive(c.bFullBody);
        ASSERT_TRUE(im().setZmItem("item1"));
        EXPECT_EQ(overlayDepth(), c.depth);
        // The zoom has to close here: setZmItem refuses while one is open, and the next round
        // would stop at its ASSERT_TRUE.
        probe().destroyZmItem();
    }
}

TEST_F(ItemZoomTest, PeopleTabOpensThePersonTemplate) {
    gm().bFileMenuItem = false;
    eng::ObjRef z = im().setZmItem("char3");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->name(), "ZmChara_char3(Clone)");
    EXPECT_TRUE(z->findChild("namepanel"));
    EXPECT_EQ(im().strNowZmItemName, "char3");
}

// The zoomed name outlives the zoom, so a filled strNowZmItemName does not mean that one is open;
// goZmItem and bZmItemSelect tell that.
TEST_F(ItemZoomTest, ClosingLeavesTheZoomedNameAsItWas) {
    gm().bFileMenuItem = true;
    im().setZmItem("item2");
    probe().destroyZmItem();
    EXPECT_FALSE(im().goZmItem);
    EXPECT_FALSE(gm().bZmItemSelect);
    EXPECT_EQ(im().strNowZmItemName, "item2");
    EXPECT_TRUE(im().setZmItem("item3")) << "a new zoom opens once the old one is closed";
}

TEST_F(ItemZoomTest, RecordIsSizedByTheSceneAndAnswersItsQueries) {
    ItemManager& m = im();
    ASSERT_EQ(m.strArrItemHave.size(), std::size_t(gm().iItemMaxNum));
    ASSERT_EQ(m.iArrItemChoice.size(), std::size_t(gm().iItemMaxNum));
    EXPECT_EQ(m.strArrItemGet.size(), 20u);
    // The number counts from 1 and names the next free place: 1 for an empty record, 3 once two
    // places are filled below.
    EXPECT_EQ(m.getItemNo(), 1);
    EXPECT_FALSE(m.chkAllItemChoice());

    m.strArrItemGet[0] = "item1";
    m.strArrItemGet[1] = "item2";
    m.strArrItemHave[0] = "item2";
    m.strArrItemHave[1] = "item3";
    m.iArrItemChoice[1] = 1;
    struct Case {
        const char* name;
        bool bGet, bHave, bUse, bChoice;
        int num;
    };
    // An item counts as used when it was got but is no longer held, as item1 here. The number is
    // the place in strArrItemHave counted from 1, with 0 for an item that is not held, so item3 at
    // index 1 answers 2.
    const Case cases[] = {
        {"item1", true, false, true, false, 0},
        {"item2", true, true, false, false, 1},
        {"item3", false, true, false, true, 2},
        {"item9", false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.chkTargetItemGet(c.name), c.bGet);
        EXPECT_EQ(m.chkTargetItemHave(c.name), c.bHave);
        EXPECT_EQ(m.chkTargetItemUse(c.name), c.bUse);
        EXPECT_EQ(m.chkTargetItemChoice(c.name), c.bChoice);
        EXPECT_EQ(m.chkTargetItemNum(c.name), c.num);
    }
    EXPECT_EQ(m.getItemNo(), 3);
    // One chosen entry out of the two held is enough for true, so this does not ask whether all of
    // them are chosen.
    EXPECT_TRUE(m.chkAllItemChoice());
}

TEST_F(ItemZoomTest, ChoiceFramesFollowTheRecordAndIgnorePlacesOutsideIt) {
    ItemManager& m = im();
    m.strArrItemHave[0] = "item1";
    m.strArrItemHave[2] = "item3";
    // Places arrive as text and count from 1, so "1" and "3" mark indexes 0 and 2, the two filled
    // above.
    m.setItemChoiceOnOff(eng::Args{"1"}, true);
    m.setItemChoiceOnOff(eng::Args{"3"}, true);
    EXPECT_TRUE(gm().goArrItemSelectBg[0]->activeSelf());
    EXPECT_TRUE(gm().goArrItemSelectBg[2]->activeSelf());

    // The named item keeps its mark while the others lose theirs, in the record and in the frames
    // alike.
    m.setOtherItemChoiceoff("item3");
    EXPECT_EQ(m.iArrItemChoice[0], 0);
    EXPECT_EQ(m.iArrItemChoice[2], 1);
    EXPECT_FALSE(gm().goArrItemSelectBg[0]->activeSelf());

    for (const char* place : {"0", "16", "x", ""}) {
        SCOPED_TRACE(place);
        m.setItemChoiceOnOff(eng::Args{place}, true);
    }
    // The single mark left is the one of item3 from before the loop, so none of the refused places
    // changed the record.
    EXPECT_EQ(std::count(m.iArrItemChoice.begin(), m.iArrItemChoice.end(), 1), 1);
    EXPECT_TRUE(world().log.engineHas("place \"16\" is outside the record"));
}

}  // namespace
