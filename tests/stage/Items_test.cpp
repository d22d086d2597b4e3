// Items, people and the file: what each chapter and stage starts with, the item gain (zoom,
// list, flag, pick-ups hidden, icons rebuilt while the file is hidden), the icon grid, the tap
// rules of the file, captions, closing the zooms and using items up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/BtnMng.h"
#include "core/MyMethod.h"
#include "engine/ui/BoxCollider.h"
#include "tests/stage/ItemSceneTest.h"

namespace {

using Names = std::vector<std::string>;

class ItemsTest : public ItemSceneTest {
protected:
    // Only the progress values change; the entered scene stays as the fixture left it, so one test
    // can walk through many chapters without loading each stage.
    void playAs(int chapter, int stage, bool bSideStory = false) {
        app().iChallengeChapter = chapter;
        app().iChallengeStgNum = stage;
        app().bSSFlg = bSideStory;
    }
    Names startingItems(int chapter, int stage, bool bSideStory = false) {
        playAs(chapter, stage, bSideStory);
        // Emptied first, so the result holds what initHaveItem adds for this point and nothing
        // from the case before.
        probe().listStrItem.clear();
        probe().initHaveItem();
        return probe().listStrItem;
    }
    Names people(int chapter, int stage) {
        playAs(chapter, stage);
        probe().listStrChara.clear();
        probe().initCharaAdd();
        return probe().listStrChara;
    }
    // An empty parent puts the object under goMiddleObj, where it is on screen. The tag decides
    // which gains hide it.
    eng::ObjRef pickUp(const std::string& name, const std::string& tag, eng::ObjRef parent) {
        eng::ObjRef o = world().createObject(name, parent ? parent : gm().goMiddleObj);
        o->setTag(tag);
        return o;
    }
    // Gives null both when the path is not found and when the object has no BtnMng, so a caller
    // has to check before it reads the binding.
    BtnMng* button(const eng::ObjRef& parent, const std::string& path) {
        eng::ObjRef b = parent->findChild(path);
        return b ? b->getComponent<BtnMng>() : nullptr;
    }
    // Calls the gain directly, without a tap. The zoom it opens stays open until the test closes
    // it.
    void gain(const std::string& item) { probe().ctrlGetItem(eng::Args{item}); }
};

TEST_F(ItemsTest, StartingItemsFollowTheChapterAndStage) {
    struct Case {
        int c, s;
        int i53, i54, i63;  // stored "iItemGeted_" values
        Names expected;
    };
    const Names ch5Tail = {"item22", "item24", "item30", "item31"};
    // Order matters in these lists, since icons take their places in list order. Stored values
    // count only in some stages: 1 and 2 for items 53 and 54 add both at 4_27, while 1 and 1 add
    // neither at 4_2, and item63 comes with its value at 5_6 but not at 5_22. Items can also leave
    // again, as item42 does between 2_4 and 2_5.
    const Case cases[] = {
        {1, 0, 0, 0, 0, {}},
        {1, 1, 0, 0, 0, {}},
        {1, 2, 0, 0, 0, {"item1"}},
        {1, 9, 0, 0, 0, {"item1", "item9"}},
        {2, 0, 0, 0, 0, {"item1", "item9", "item10", "item42"}},
        {2, 4, 0, 0, 0, {"item1", "item9", "item22", "item24", "item25", "item10", "item42"}},
        {2, 5, 0, 0, 0, {"item1", "item9", "item22", "item24", "item25"}},
        {2, 14, 0, 0, 0, {"item1", "item9", "item22", "item24", "item25", "item28"}},
        {3, 2, 0, 0, 0, {"item1", "item9", "item24", "item28", "item22", "item25"}},
        {3, 9, 0, 0, 0, {"item1", "item9", "item24", "item28", "item10", "item22", "item25", "item30", "item31"}},
        {3, 30, 0, 0, 0, {"item1", "item9", "item24", "item28", "item10", "item30", "item31"}},
        {4, 2, 1, 1, 0, {"item1", "item9", "item10", "item24", "item30", "item31", "item28"}},
        {4, 24, 0, 0, 0, {"item1", "item9", "item10", "item24", "item30", "item31", "item28", "item32", "item33",
                          "item34", "item42"}},
        {4, 27, 1, 2, 0, {"item1", "item9", "item10", "item24", "item30", "item31", "item28", "item32", "item33",
                          "item37", "item53", "item54", "item42"}},
        {4, 33, 2, 3, 0, {"item1", "item9", "item10", "item24", "item30", "item31", "item28", "item32", "item33",
                          "item58", "item37", "item42"}},
        {5, 3, 0, 0, 0, {"item1", "item9", "item10", "item22", "item24", "item30", "item31", "item32", "item33",
                         "item28", "item37", "item54", "item42"}},
        {5, 6, 0, 0, 1, {"item1", "item9", "item61", "item22", "item24", "item30", "item31", "item32", "item33",
                         "item28", "item65", "item63", "item37", "item54", "item42"}},
        {5, 22, 0, 0, 1, {"item22", "item24", "item30", "item31", "item33", "item28", "item66", "item42"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.c) + " stage " + std::to_string(c.s));
        // All three values are written for each case, zeros included, so nothing stored by an
        // earlier row reaches a later one.
        prefs.setInt("iItemGeted_53", c.i53);
        prefs.setInt("iItemGeted_54", c.i54);
        prefs.setInt("iItemGeted_63", c.i63);
        EXPECT_EQ(startingItems(c.c, c.s), c.expected);
    }
    // The same 2_4 gives seven items in the table above, so the empty list comes from the side
    // story flag. Chapters 6 and 0 are empty because they lie outside the five chapters that have
    // items.
    EXPECT_EQ(startingItems(2, 4, true), Names{}) << "a side story starts with nothing";
    EXPECT_EQ(startingItems(6, 1), Names{});
    EXPECT_EQ(startingItems(0, 1), Names{});
}

TEST_F(ItemsTest, ChapterFiveStampRecordDecidesItem62AndIsWrittenOnlyWhereItIsGiven) {
    struct Case {
        int s;
        const char* stored;  // nullptr: absent
        bool bItem62;
        const char* after;   // nullptr: still absent
    };
    // Stages 14, 15 and 19 give item62 and turn an absent or "000" record into "100". Stage 16
    // gives it only when the record already has a mark, as with "010", and stage 20 does not give
    // it even then. Where nothing is given, the record stays as it was, absent included.
    const Case cases[] = {
        {14, nullptr, true, "100"}, {14, "000", true, "100"},  {15, "000", true, "100"},
        {19, nullptr, true, "100"}, {16, nullptr, false, nullptr}, {16, "000", false, "000"},
        {20, nullptr, false, nullptr}, {13, nullptr, false, nullptr}, {16, "010", true, "010"},
        {20, "010", false, "010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.s) + " stamps " + (c.stored ? c.stored : "absent"));
        // An earlier case may have written "100", which would turn the absent cases into stored
        // ones.
        prefs.deleteKey("sStampBreak");
        if (c.stored) prefs.setString("sStampBreak", c.stored);
        const Names items = startingItems(5, c.s);
        // Counting instead of searching also catches an item62 that was added twice.
        EXPECT_EQ(std::count(items.begin(), items.end(), "item62"), c.bItem62 ? 1 : 0);
        EXPECT_EQ(items.back(), "item42");
        if (c.after)
            EXPECT_EQ(prefs.getString("sStampBreak"), c.after);
        else
            EXPECT_FALSE(prefs.hasKey("sStampBreak"));
    }
    prefs.deleteKey("sStampBreak");
    // Stage 13 comes before item62, so this pins the head of the list without it: item61 stands
    // right after item9.
    const Names early = startingItems(5, 13);
    EXPECT_EQ(Names(early.begin(), early.begin() + 3), (Names{"item1", "item9", "item61"}));
}

TEST_F(ItemsTest, PeopleMetFollowTheChapterAndStage) {
    const Names upTo5 = {"char1", "char2", "char3", "char4", "char5"};
    auto with = [](Names base, Names extra) {
        base.insert(base.end(), extra.begin(), extra.end());
        return base;
    };
    const Names all10 = with(upTo5, {"char6", "char7", "char8", "char9", "char10"});
    struct Case {
        int c, s;
        Names expected;
    };
    // The order follows the rules and not the numbers: at 1_17 char8 comes after char9. People can
    // also leave and return: char11 is listed at 1_19, missing at 1_27 and 2_4, and back from 2_5
    // on. At 1_19 the slice drops char10, who has not been met yet.
    const Case cases[] = {
        {1, 0, {}},
        {1, 1, {"char1", "char5", "char9"}},
        {1, 2, {"char1", "char5", "char9"}},
        {1, 3, {"char1", "char2", "char5", "char9"}},
        {1, 4, {"char1", "char2", "char4", "char5", "char9"}},
        {1, 5, with(upTo5, {"char9", "char20"})},
        {1, 17, with(upTo5, {"char9", "char8", "char20"})},
        {1, 18, with(upTo5, {"char7", "char9", "char8", "char20"})},
        {1, 19, with(Names(all10.begin(), all10.end() - 1), {"char11", "char20"})},
        {1, 27, with(all10, {"char20"})},
        {2, 4, with(all10, {"char20"})},
        {2, 5, with(all10, {"char11", "char20"})},
        {5, 31, with(all10, {"char11", "char20"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.c) + " stage " + std::to_string(c.s));
        EXPECT_EQ(people(c.c, c.s), c.expected);
    }
    // A side story fills by whatever chapter and stage are held.
    probe().listStrChara.clear();
    // The result equals the plain 1_3 row, unlike the items, which a side story starts without.
    playAs(1, 3, true);
    probe().initCharaAdd();
    EXPECT_EQ(probe().listStrChara, (Names{"char1", "char2", "char5", "char9"}));
}

TEST_F(ItemsTest, StageStartRestoresItemsAndPeopleBeforeTheStartHook) {
    // The probe has to be registered under the name for this chapter and stage before the scene is
    // entered, as the fixture does for 9_1.
    registerStage("Stg2_4", ItemProbeStage::classInfo());
    enterGame(2, 4);
    EXPECT_EQ(probe().itemsAtStart, (Names{"item1", "item9", "item22", "item24", "item25", "item10", "item42"}));
    // Eleven are the ten numbered people and char20, the same as the 2_4 row of the people table.
    EXPECT_EQ(probe().peopleAtStart.size(), 11u);
    EXPECT_EQ(probe().peopleAtStart.back(), "char20");
    EXPECT_FALSE(probe().bItem1Get) << "starting items are not gains";
}

TEST_F(ItemsTest, GainOpensTheZoomWithItsCaptionAndTheHiddenFileListsIt) {
    // One item is already held, so the gained one must land on the second grid place, index 1, and
    // the rebuild has to draw both.
    probe().listStrItem = {"item1"};
    ASSERT_FALSE(shown(gm().goFileMenu));
    gain("item5");

    EXPECT_EQ(soundsPlayed(), Names{"get"});
    ASSERT_TRUE(zoom());
    EXPECT_EQ(zoom()->name(), "ZmItem_item5(Clone)");
    EXPECT_EQ(zoom()->parent(), gm().goMiddleObj);
    // The fixture numbers its caption lines from 1, so item5 reads index 4 of the table; an
    // off-by-one would show as 4 or 6.
    EXPECT_EQ(caption(), "item caption 5");
    EXPECT_TRUE(shown(gm().goItemBack));
    EXPECT_TRUE(gm().goOverRay->activeSelf());
    EXPECT_TRUE(gm().bFileMenuItem);
    EXPECT_TRUE(gm().bZmItemSelect);
    EXPECT_EQ(probe().listStrItem, (Names{"item1", "item5"}));
    EXPECT_EQ(probe().strSelectItemName, "item5");
    EXPECT_TRUE(probe().bItem5Get);

    for (const char* name : {"item1", "item5"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(icon(name));
        EXPECT_EQ(icon(name)->parent(), gm().goFileMenu);
        EXPECT_EQ(icon(name)->tag(), "ItemIcon");
        EXPECT_FALSE(icon(name)->findChild("select")->activeSelf());
    }
    EXPECT_EQ(icon("item5")->localPosition, ItemManager::v3ArrIconPositions[1]);
    // The gain binds two controls alike, the close control of goItemBack and the reset control of
    // goFileMenu. Both carry the gained item as their argument, so closing through either one
    // names it.
    for (const char* path : {"batu", ""}) {
        BtnMng* b = *path ? button(gm().goItemBack, path) : button(gm().goFileMenu, "reset");
        ASSERT_TRUE(b);
        EXPECT_EQ(b->strFuncName, "destroyZmItemTalk");
        EXPECT_EQ(b->strArrArg, eng::Args{"item5"});
        EXPECT_EQ(b->BtnTarget, MyDT::EnumBtnTarget::SceneManager);
    }
    EXPECT_FALSE(probe().goTmp) << "scratch references cleared";
}

TEST_F(ItemsTest, GainHidesThePickUpsOfItsKindThatAreOnScreen) {
    struct Case {
        const char* item;
        bool bItemHidden, bItem2Hidden;
    };
    // The item number decides which tag is hidden: item1 takes "Item", item6 and item42 take
    // "Item2", and the last three leave both kinds in view.
    const Case cases[] = {
        {"item1", true, false}, {"item6", false, true}, {"item42", false, true},
        {"item8", false, false}, {"item62", false, false}, {"item24", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The inactive parent puts its child off screen while the child's own flag stays on, which
        // is the state that the search for pick-ups must skip.
        eng::ObjRef elsewhere = world().createObject("OtherHalf", gm().goMiddleObj);
        elsewhere->setActive(false);
        eng::ObjRef item = pickUp("pick", "Item", {}), item2 = pickUp("pick2", "Item2", {});
        eng::ObjRef offScreen = pickUp("pickOff", "Item", elsewhere);
        gain(c.item);
        EXPECT_EQ(item->activeSelf(), !c.bItemHidden);
        EXPECT_EQ(item2->activeSelf(), !c.bItem2Hidden);
        EXPECT_TRUE(offScreen->activeSelf()) << "a pick-up off screen keeps its flag";
        EXPECT_FALSE(probe().bItemDeleteGard);
        // Closes the gain zoom, so the next case begins from idle.
        probe().destroyZmItemTalk(eng::Args{c.item});
        // offScreen is not listed, being a child of elsewhere.
        for (eng::ObjRef o : {item, item2, elsewhere}) world().destroy(o);
    }
}

TEST_F(ItemsTest, GainSetsTheFlagOfItsNumberOnly) {
    gain("item72");
    // The close also works without an argument; here it only clears the way for the next gain.
    probe().destroyZmItemTalk({});
    gain("item10");
    probe().destroyZmItemTalk({});
    gain("item30");
    probe().destroyZmItemTalk({});
    EXPECT_TRUE(probe().bItem72Get);
    // Both items were gained above, yet their flags stay down: a gain does not raise the flag for
    // every number, so the flag alone cannot tell whether these are held.
    EXPECT_FALSE(probe().bItem10Get);
    EXPECT_FALSE(probe().bItem30Get);

    gain("item21");  // its picture stops taking taps on the first gain
    eng::ObjRef picture = zoom()->findChild("item");
    EXPECT_FALSE(picture->getComponent<eng::BoxCollider>()->enabled());
    EXPECT_TRUE(probe().bItem21Get);
}

TEST_F(ItemsTest, ClosingTheGainZoomReturnsToIdleAndHandsTheItemToTheStage) {
    probe().bTalkingFlg = false;
    // The talk objects and the mask are switched on first, so finding them off afterwards proves
    // that the close did it.
    gm().goTalkCommon->setActive(true);
    gm().goMask->setActive(true);
    gain("item3");
    // Drops the "get" sound of the gain, leaving the sound of the close alone in the log.
    world().log.clear();
    ASSERT_TRUE(tap(gm().goItemBack->findChild("batu")));

    EXPECT_EQ(soundsPlayed(), Names{"cancel"});
    EXPECT_FALSE(zoom());
    EXPECT_FALSE(world().findByName("ZmItem_item3(Clone)", true));
    EXPECT_FALSE(gm().goItemBack->activeSelf());
    EXPECT_FALSE(gm().goTalkCommon->activeSelf());
    EXPECT_FALSE(gm().goMask->activeSelf());
    EXPECT_FALSE(gm().goTyperText->activeSelf());
    // One check for three flags: it fails as soon as any of them is still set.
    EXPECT_FALSE(gm().bItemSelect || gm().bZmItemSelect || gm().bItemSelectMode);
    EXPECT_EQ(probe().strSelectItemName, "");
    // The argument bound by the gain travels through the tap to destroyZmItemTalk and on to the
    // stage's hook, which is how the stage learns which item was closed.
    EXPECT_EQ(probe().gainClosed, std::vector<eng::Args>{eng::Args{"item3"}});
    EXPECT_EQ(probe().listStrItem, Names{"item3"}) << "the item stays in the file";
}

TEST_F(ItemsTest, IconsFillTheGridInListOrderAndTheSixteenthIsOnTheNextPage) {
    // One more than the fifteen places of a page, the smallest list that needs a second one.
    for (int i = 1; i <= 16; ++i) probe().listStrItem.push_back("item" + std::to_string(i));
    probe().setItemBox();
    probe().setItemBox();  // a rebuild replaces, never adds
    EXPECT_EQ(world().findAllWithTag("ItemIcon", true).size(), 15u);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(icon("item" + std::to_string(i + 1)));
        // Item numbers count from 1 and grid places from 0, so item1 stands on place 0 and item15
        // on place 14.
        EXPECT_EQ(icon("item" + std::to_string(i + 1))->localPosition, ItemManager::v3ArrIconPositions[std::size_t(i)]);
    }
    EXPECT_FALSE(icon("item16"));

    // The player turns the page: the sixteenth entry takes the first place, and back again.
    gm().goFileMenu->setActive(true);
    // Both references are fetched once and used to the end of the test, so a rebuild of the icons
    // must leave the page buttons in place.
    eng::ObjRef next = gm().goFileMenu->findChild("pageNext"), back = gm().goFileMenu->findChild("pageBack");
    ASSERT_TRUE(tap(next));
    // Turning the page removes the fifteen icons of the first one, so only icons of the current
    // page exist and a search by name fails for the rest.
    EXPECT_EQ(world().findAllWithTag("ItemIcon", true).size(), 1u);
    ASSERT_TRUE(icon("item16"));
    EXPECT_EQ(icon("item16")->localPosition, ItemManager::v3ArrIconPositions[0]);
    ASSERT_TRUE(tap(back));
    EXPECT_EQ(world().findAllWithTag("ItemIcon", true).size(), 15u);
    EXPECT_TRUE(icon("item1"));

    // Fifteen or fewer need no pages: the buttons stay hidden.
    probe().listStrChara = {"char3", "char20"};
    // People share the grid with the items but carry another tag. Filling it with people therefore
    // has to remove the item icons too, or both kinds would lie on the same places.
    probe().setCharaBox();
    EXPECT_TRUE(world().findAllWithTag("ItemIcon", true).empty());
    ASSERT_TRUE(icon("char20"));
    EXPECT_EQ(icon("char20")->tag(), "CharaIcon");
    EXPECT_EQ(icon("char20")->localPosition, ItemManager::v3ArrIconPositions[1]);
    EXPECT_FALSE(next->activeSelf() || back->activeSelf());
}

TEST_F(ItemsTest, AGainOnTheSixteenthPlaceShowsItsPage) {
    for (int i = 1; i <= 15; ++i) probe().listStrItem.push_back("item" + std::to_string(i));
    // The new entry gets index 15. With fifteen to a page that is page 15 / 15 = 1 and place 15 %
    // 15 = 0, so the rebuild has to turn to the second page for the gained item to be seen.
    gain("item20");
    ASSERT_TRUE(icon("item20"));
    EXPECT_EQ(icon("item20")->localPosition, ItemManager::v3ArrIconPositions[0]);
    EXPECT_TRUE(gm().goFileMenu->findChild("pageNext")->activeSelf());
}

TEST_F(ItemsTest, AGainWhileAnotherZoomIsOpenShowsItsOwnZoomAndCloseBindsToTheGain) {
    probe().listStrItem = {"item1"};
    probe().setItemBox();
    gm().bFileMenuItem = true;
    // The first call selects the icon and the second opens its zoom, as the tap rules below lay
    // down.
    selectItem("item1");
    selectItem("item1");
    ASSERT_EQ(zoom()->name(), "ZmItem_item1(Clone)");
    // A hotspot of the open zoom gains another item.
    world().send("SceneManager", "ctrlGetItem", eng::Args{"item5"});
    ASSERT_TRUE(zoom());
    EXPECT_EQ(zoom()->name(), "ZmItem_item5(Clone)");
    EXPECT_EQ(caption(), "item caption 5");
    EXPECT_FALSE(world().findByName("ZmItem_item1(Clone)", true)) << "the open zoom closed first";
    EXPECT_EQ(world().findAllWithTag("ZmItem", true).size(), 1u);
    // A zoom opened from the file closes through destroyZmItem. If that binding survived the gain,
    // the tap below would close the zoom without handing item5 to the stage.
    EXPECT_EQ(button(gm().goItemBack, "batu")->strFuncName, "destroyZmItemTalk");
    ASSERT_TRUE(tap(gm().goItemBack->findChild("batu")));
    EXPECT_FALSE(zoom());
    EXPECT_EQ(probe().gainClosed, std::vector<eng::Args>{eng::Args{"item5"}});
}

TEST_F(ItemsTest, TapsSelectOpenReselectAndDeselectAsTheFileRulesSay) {
    probe().listStrItem = {"item1", "item2"};
    probe().setItemBox();
    gm().bFileMenuItem = true;
    struct Step {
        const char* tap;
        const char* sound;  // "" none
        const char* selected;
        const char* zoomed;  // "" no zoom
        bool bItemSelect;
    };
    // The steps form one sequence, each starting from the state the last one left, so rows cannot
    // be moved or dropped alone. Opening a zoom clears bItemSelect but keeps strSelectItemName:
    // after the third tap the name is still item2 while nothing counts as selected. The fourth tap
    // on the same icon can therefore select again instead of opening.
    const Step steps[] = {
        {"item1", "button", "item1", "", true},       // first tap
        {"item2", "button", "item2", "", true},       // another icon moves the selection
        {"item2", "zoom", "item2", "item2", false},   // second tap on it opens its zoom
        {"item2", "button", "item2", "item2", true},  // a tap in the zoom selects again
        {"item2", "", "", "item2", false},            // the zoomed icon deselects silently
        {"item1", "button", "item1", "item2", true},  // selection inside the zoom
        {"item1", "zoom", "item1", "item1", false},   // the selected icon takes the zoom over
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("tap ") + s.tap + " expecting " + s.selected + "/" + s.zoomed);
        // Cleared before every tap, so the sound compared belongs to this step alone.
        world().log.clear();
        selectItem(s.tap);
        EXPECT_EQ(soundsPlayed(), *s.sound ? Names{s.sound} : Names{});
        EXPECT_EQ(probe().strSelectItemName, s.selected);
        EXPECT_EQ(gm().bItemSelect, s.bItemSelect);
        EXPECT_EQ(gm().bZmItemSelect, *s.zoomed != 0);
        EXPECT_EQ(zoom() ? zoom()->name() : "", *s.zoomed ? std::string("ZmItem_") + s.zoomed + "(Clone)" : "");
        // The frame on the tapped icon follows bItemSelect and not the name, so it goes off when a
        // zoom opens although the name is kept.
        EXPECT_EQ(icon(s.tap)->findChild("select")->activeSelf(), s.bItemSelect);
    }
    EXPECT_EQ(world().findAllWithTag("ZmItem", true).size(), 1u) << "one zoom at a time";
    // Several steps tap the item whose name is already held, yet the hook runs once in the whole
    // sequence, so a stage cannot count on it for each repeated tap.
    EXPECT_EQ(std::count(probe().hooks.begin(), probe().hooks.end(), "setSecondClickSameItem"), 1);
    // Zooms opened by taps bind the plain close, without the argument that a gain adds.
    EXPECT_EQ(button(gm().goItemBack, "batu")->strFuncName, "destroyZmItem");
}

TEST_F(ItemsTest, CombineControlReachesTheStageWithTheOtherItemSelected) {
    probe().listStrItem = {"item1", "item2"};
    probe().setItemBox();
    gm().bFileMenuItem = true;
    // Selects item2, opens its zoom, then selects item1 inside that zoom, which leaves one item
    // zoomed and the other selected.
    for (const char* name : {"item2", "item2", "item1"}) selectItem(name);
    ASSERT_TRUE(tap(zoom()->findChild("gousei")));
    // The zoomed item arrives as the argument, while the stage has to read the other from
    // strSelectItemName. The selection must therefore still be there when the hook runs, which the
    // next check covers.
    EXPECT_EQ(probe().combined, std::vector<eng::Args>{eng::Args{"item2"}});
    EXPECT_EQ(probe().selectedAtCombine, Names{"item1"});
}

TEST_F(ItemsTest, ClosingATappedZoomClearsTheSelectionAndRestoresTheOverlay) {
    probe().listStrItem = {"item1"};
    probe().setItemBox();
    gm().bFileMenuItem = true;
    eng::ObjRef question = world().createObject("QuestionMenu", gm().goMiddleObj);
    // Hidden but still referenced by goQuestionMenu, the state of a question that waits behind the
    // zoom.
    question->setActive(false);
    probe().goQuestionMenu = question;
    probe().fDaiyaruRotateOne = 30;
    probe().bFirstDetailClick = true;
    selectItem("item1");
    selectItem("item1");
    // Raised by hand after the zoom opened, so the 60 expected below must have been written by the
    // close. No talk is running here; during one the overlay would stay at 89.
    gm().goOverRay->getComponent<eng::Sprite>()->depth = 89;
    gm().goMask->setActive(true);
    world().log.clear();
    ASSERT_TRUE(tap(gm().goItemBack->findChild("batu")));

    EXPECT_EQ(soundsPlayed(), Names{"cancel"});
    EXPECT_FALSE(zoom());
    EXPECT_FALSE(gm().goItemBack->activeSelf());
    EXPECT_EQ(overlayDepth(), 60);
    EXPECT_TRUE(question->activeSelf()) << "the pending question comes back";
    EXPECT_FALSE(gm().goMask->activeSelf());
    EXPECT_FALSE(gm().bItemSelect || gm().bZmItemSelect || gm().bItemSelectMode);
    EXPECT_EQ(probe().strSelectItemName, "");
    EXPECT_FALSE(probe().bFirstDetailClick);
    // The stage's hook comes last among those noted.
    EXPECT_EQ(probe().hooks.back(), "destroyZmItemOpt");
    // Set to 30 above, so zero shows that the close drops a turn left over from the zoom.
    EXPECT_EQ(probe().fDaiyaruRotateOne, 0);
}

TEST_F(ItemsTest, UsedItemsLeaveTheFile) {
    probe().listStrItem = {"item1", "item2", "item3"};
    probe().setItemBox();
    gm().bItemSelect = true;
    probe().strSelectItemName = "item2";
    probe().setAfterItemUse("item2");
    EXPECT_EQ(probe().listStrItem, (Names{"item1", "item3"}));
    EXPECT_FALSE(icon("item2"));
    // The items behind the used one move up: item3 goes from index 2 to index 1, leaving no gap in
    // the grid.
    EXPECT_EQ(icon("item3")->localPosition, ItemManager::v3ArrIconPositions[1]);
    EXPECT_FALSE(gm().bItemSelect);
    EXPECT_EQ(probe().strSelectItemName, "");

    // Stages hand over the selection itself, which the use clears: the item still leaves.
    gm().bItemSelect = true;
    probe().strSelectItemName = "item3";
    probe().setAfterItemUse(probe().strSelectItemName);
    EXPECT_EQ(probe().listStrItem, (Names{"item1"}));
    EXPECT_FALSE(icon("item3"));
    // Two items again, so that the removal below concerns one while the other is selected.
    probe().listStrItem = {"item1", "item3"};
    probe().setItemBox();

    gm().bItemSelect = true;
    probe().strSelectItemName = "item1";
    // Unlike setAfterItemUse, this removes the item and leaves the selection alone, so item1 stays
    // selected while item3 goes.
    probe().destroyItemUse("item3");
    probe().destroyItemUse("item9");  // not held: nothing changes
    EXPECT_EQ(probe().listStrItem, Names{"item1"});
    EXPECT_TRUE(gm().bItemSelect);
    EXPECT_EQ(probe().strSelectItemName, "item1");
}

TEST_F(ItemsTest, PersonCaptionsFollowTheStory) {
    struct Case {
        const char* num;
        int c, s;
        const char* caption;
    };
    // Most rows stand on both sides of a switch: person 5 has caption 5 at 1_15 and 12 from 1_16
    // on. The chapter weighs more than the stage, so 2_0 still gives 12 although 0 is below 16.
    // Person 7 changes three times, to 16 by 4_2, to 17 at 4_3 and to 18 at 4_5. Person 1 keeps
    // the caption of its own number.
    const Case cases[] = {
        {"5", 1, 15, "5"},  {"5", 1, 16, "12"},  {"5", 2, 0, "12"},  {"3", 2, 4, "3"},   {"3", 2, 5, "13"},
        {"3", 4, 0, "13"},  {"6", 3, 15, "6"},   {"6", 3, 16, "14"}, {"6", 3, 27, "14"}, {"6", 3, 28, "15"},
        {"6", 5, 0, "15"},  {"7", 3, 30, "7"},   {"7", 4, 2, "16"},  {"7", 4, 3, "17"},  {"7", 4, 4, "17"},
        {"7", 4, 5, "18"},  {"7", 5, 0, "18"},   {"8", 5, 17, "8"},  {"8", 5, 18, "19"}, {"20", 1, 10, "20"},
        {"20", 1, 11, "21"}, {"20", 3, 0, "21"}, {"1", 5, 30, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.num) + " in " + std::to_string(c.c) + "_" + std::to_string(c.s));
        // The result is a caption number as text, not the caption itself; the next test follows it
        // into the table.
        EXPECT_EQ(probe().chkCharaTextChange(c.c, c.s, c.num, {}), c.caption);
    }
}

TEST_F(ItemsTest, PersonZoomShowsTheCaptionLineOfThatPointInTheStory) {
    struct Case {
        int c, s;
        const char* person;
        const char* caption;
        const char* panel;  // sprite of "namepanel" afterwards
    };
    // Caption and name panel change independently: char5 gets a new caption at 1_16 but keeps its
    // panel, while char7 has another panel at 4_2 and the numbered one again at 5_1, where its
    // caption has moved on to 18.
    const Case cases[] = {
        {1, 15, "char5", "person caption 5", "filename_05"},
        {1, 16, "char5", "person caption 12", "filename_05"},
        {3, 16, "char6", "person caption 14", "filename_tiyo"},
        {3, 15, "char6", "person caption 6", "filename_06"},
        {4, 2, "char7", "person caption 16", "filename_kusama"},
        {5, 1, "char7", "person caption 18", "filename_07"},
        {1, 12, "char20", "person caption 21", "filename_20"},
    };
    // Selects the people tab, so the taps below open person templates.
    gm().bFileMenuItem = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.person) + " in " + std::to_string(c.c) + "_" + std::to_string(c.s));
        playAs(c.c, c.s);
        probe().listStrChara = {c.person};
        probe().setCharaBox();
        // One tap selects and the second opens the zoom; the caption and panel are settled on
        // opening, from the chapter and stage set above.
        selectItem(c.person);
        selectItem(c.person);
        ASSERT_TRUE(zoom());
        EXPECT_EQ(zoom()->name(), std::string("ZmChara_") + c.person + "(Clone)");
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(zoom()->findChild("namepanel")->getComponent<eng::Sprite>()->spriteName, c.panel);
        // Closing puts the tap rules back to their first step, so the two taps of the next case
        // select and open again.
        probe().destroyZmItem();
    }
}

TEST_F(ItemsTest, CaptionShowsTheNoItemLineDuringATalkAndBreaksLinesAtTheMark) {
    // The fixture's numbered lines contain no @, so the line break needs a table of its own, put
    // in place both as the resource and in the probe.
    writeResource("CSV/item.csv", "First@second\n");
    probe().strItemTmpLoadText = LineTable("CSV/item", {"First@second"});
    gm().bFileMenuItem = true;
    probe().bTalkingFlg = true;
    eng::ObjRef z = im().setZmItem("item1");
    // Opening and filling are separate calls: setZmItem builds the zoom, and this one writes the
    // caption into the zoom it is handed.
    probe().setZmItemText("item1", z);
    EXPECT_EQ(caption(), "First\nsecond");
    EXPECT_TRUE(gm().goItemBack->findChild("ItemNo")->activeSelf());
}

TEST_F(ItemsTest, ScrewOfItem42DependsOnProgress) {
    struct Case {
        int c, s;
        bool bItem43;
        bool bShown, bTaps;
    };
    // The screw is visible up to 4_24 but takes taps only at 4_24 itself. Having item43 removes it
    // there, and from 4_25 on it is gone even without that item.
    const Case cases[] = {
        {4, 23, false, true, false}, {4, 24, false, true, true}, {4, 24, true, false, false},
        {4, 25, false, false, false}, {5, 0, false, false, false}, {2, 3, false, true, false},
    };
    gm().bFileMenuItem = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.c) + "_" + std::to_string(c.s));
        playAs(c.c, c.s);
        // Written for every case, because the third one sets it and the fourth has to show that
        // the screw is gone by progress alone.
        probe().bItem43Get = c.bItem43;
        eng::ObjRef z = im().setZmItem("item42");
        probe().setZmItemText("item42", z);
        eng::ObjRef screw = z->findChild("nezi");
        EXPECT_EQ(screw->activeSelf(), c.bShown);
        // Checked for hidden screws too: the collider has to be off as well, not merely out of
        // sight.
        EXPECT_EQ(screw->getComponent<eng::BoxCollider>()->enabled(), c.bTaps);
        probe().destroyZmItem();
    }
}

}  // namespace

namespace {

TEST_F(ItemsTest, ClosingAZoomSettlesTheOverlayByTalkSearchAndBackgroundZoom) {
    struct Case {
        bool bTalking, bSearchOpen, bBgZoom;
        int depth;
        bool bOverlayShown;
    };
    // A talk decides the depth: 89 while one runs, 60 otherwise. The overlay goes off only in the
    // third case, where the search menu is open with no background zoom that still needs it; the
    // fourth differs just in that zoom and keeps it.
    const Case cases[] = {
        {false, false, false, 60, true}, {true, false, false, 89, true}, {false, true, false, 60, false},
        {false, true, true, 60, true},   {true, true, true, 89, true},
    };
    gm().bFileMenuItem = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bTalking ? "talk " : "") + (c.bSearchOpen ? "search " : "") +
                     (c.bBgZoom ? "bg zoom" : ""));
        im().setZmItem("item1");
        gm().goOverRay->setActive(true);
        // Forced to 89 after the zoom opened, so a 60 can only come from the close, whatever depth
        // the opening chose.
        gm().goOverRay->getComponent<eng::Sprite>()->depth = 89;
        probe().bTalkingFlg = c.bTalking;
        probe().bSearchMenuOpen = c.bSearchOpen;
        gm().bZmBgSelect = c.bBgZoom;
        probe().destroyZmItem();
        EXPECT_EQ(overlayDepth(), c.depth);
        EXPECT_EQ(gm().goOverRay->activeSelf(), c.bOverlayShown);
    }
}

TEST_F(ItemsTest, RemovingTheLastEntryTakesTheFirstOfItsName) {
    // The last entry supplies the name, and the first entry of that name is what goes. Dropping
    // the last one itself would leave item1, item2 instead.
    probe().listStrItem = {"item1", "item2", "item1"};
    probe().setRemoveItemBox();
    EXPECT_EQ(probe().listStrItem, (Names{"item2", "item1"}));
    probe().listStrItem.clear();
    // An empty list has no last entry to read, and the call must leave it empty.
    probe().setRemoveItemBox();
    EXPECT_TRUE(probe().listStrItem.empty());
}

}  // namespace

namespace {

TEST_F(ItemsTest, PickUpWiredByTheStageGainsItsItemWhenTapped) {
    eng::ObjRef pick = pickUp("pen", "Item", {});
    pick->addComponent<eng::BoxCollider>();
    pick->addComponent<BtnMng>();
    // Binds the tap to the same ctrlGetItem that gain() calls directly, so this test runs the
    // whole way from the tap through SceneManager to the list, the flag and the zoom.
    MyMethod::setBm(pick, "ctrlGetItem", MyDT::EnumBtnTarget::SceneManager, eng::Args{"item4"}, false);
    ASSERT_TRUE(tap(pick));
    EXPECT_EQ(probe().listStrItem, Names{"item4"});
    EXPECT_TRUE(probe().bItem4Get);
    EXPECT_TRUE(pick->activeSelf()) << "item4 leaves its pick-up in the view";
    EXPECT_EQ(zoom()->name(), "ZmItem_item4(Clone)");
}

}  // namespace
