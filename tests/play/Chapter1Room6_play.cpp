// The painting room (stage 1_6) solved as a player solves it: the help, Naoya's topics, the
// sword shown to him, the carpet's memo, the key drawer's memo half, the memo on the wall
// taken with the sword, the two halves combined, the shelf's cloth, the dust wiped, the dial
// turned to 1-9-2-1, Naoya's card, and the talk that clears the room.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chapters/chapter1/Stg1_6.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "tests/play/Chapter1Play.h"

namespace {

class Room6Play : public Chapter1Play {
protected:
    Stg1_6& room() { return *dynamic_cast<Stg1_6*>(&stg()); }
    void closeHelp() {
        ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 3));
        ASSERT_TRUE(tapIn(stg().goHelp, "Close"));
    }
    // Opens the File and taps an item's icon once (selects it).
    void selectItem(const std::string& item) {
        GameManager* gm = play->game();
        if (!stg().bFileMenuOpen) {
            ASSERT_TRUE(tapIn(gm->goFileBtn, "."));
            ASSERT_TRUE(play->runUntil([&] { return stg().bFileMenuOpen; }, 3));
        }
        eng::ObjRef icon = world().findByName(item + "icon(Clone)", false);
        ASSERT_TRUE(icon) << item;
        ASSERT_TRUE(tapIn(icon, "."));
    }
    // The panel's close button ("reset"): it closes the File, or the Search mode, whichever is up.
    void closeFile() {
        if (!stg().bFileMenuOpen) return;
        play->runUntil([&] { return !play->game()->goAllNotActive->activeSelf(); }, 3);
        ASSERT_TRUE(tapPathOk("GameUI/FileMenu/reset"));
        ASSERT_TRUE(play->runUntil([&] { return !stg().bFileMenuOpen && !stg().bSearchMenuOpen; }, 3));
    }
    void switchHalves() {
        closeFile();
        ASSERT_TRUE(tapIn(stg().goBg, "changeView"));
    }
    // In the Search mode the items are on screen too: one selected, then the hotspot tapped.
    void useOn(const std::string& item, const eng::ObjRef& root, const std::string& path) {
        openSearch();
        selectItem(item);
        ASSERT_TRUE(tapIn(root, path)) << path;
    }
    bool tapPathOk(const std::string& path) { return play->tap(world().at(path)); }
    void closeItemZoom() { ASSERT_TRUE(tapIn(play->game()->goItemBack, "batu")); }
    // `zoomed` opened large, `other` selected, the zoom's combine control: `gained` is set and
    // the result's zoom closed.
    void combineInZoom(const char* zoomed, const char* other, bool StgBase::*gained) {
        selectItem(zoomed);
        selectItem(zoomed);
        ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().GC_ItemManager->goZmItem); }, 2));
        selectItem(other);
        ASSERT_TRUE(tapIn(stg().GC_ItemManager->goZmItem, "gousei"));
        ASSERT_TRUE(play->runUntil([&] { return stg().*gained; }, 2));
        closeItemZoom();
    }
    // Item 3 zoomed, item 2 selected, the zoom's combine control: item 4 and its talk.
    void combineMemoHalves() {
        combineInZoom("item3", "item2", &StgBase::bItem4Get);
        playTalk(7);
    }
    // The key drawer, in the other half of the room, holds one memo half (item 3).
    void takeDrawerMemoHalf() {
        switchHalves();
        search("2/kagi");
        ASSERT_TRUE(tapIn(stg().goZmBg, "item3"));
        ASSERT_TRUE(play->runUntil([&] { return stg().bItem3Get; }, 2));
        closeItemZoom();
        playTalk(5);
    }
    void turn(int wheel, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(tapIn(stg().goZmBg, "Daiyaru/" + std::to_string(wheel)));
    }
};

TEST_F(Room6Play, SolvedAsAPlayerWould) {
    enterStage(6);
    EXPECT_EQ(stg().iNowBg, 19);
    closeHelp();
    GameManager* gm = play->game();
    ASSERT_TRUE(play->runUntil([&] { return gm->goFullBody->activeInHierarchy(); }, 2));
    // Naoya's two topics.
    ASSERT_TRUE(play->tap(gm->goFullBody));
    answer("Ask about the sword");
    playTalk(1);
    answer("Ask about the painting");
    playTalk(2);
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goTalkMenu); }, 2));
    ASSERT_TRUE(tapIn(stg().goTalkMenu, "close"));
    EXPECT_FALSE(gm->goComment->activeInHierarchy());
    // The sword shown to him.
    selectItem("item1");
    ASSERT_TRUE(play->tap(gm->goFullBody));
    playTalk(3);
    closeFile();
    // The carpet lifted: the memo under it.
    search("1/jyutan");
    EXPECT_TRUE(shownInView("1/jyutan/bg_ookawa1_memomigi"));
    search("1/jyutan/bg_ookawa1_memomigi");
    playTalk(5);
    // The key drawer holds the other memo half (item 3).
    takeDrawerMemoHalf();
    // The key's zoom, still open over the wall, closed first.
    openSearch();
    ASSERT_TRUE(tapPathOk("GameUI/ZmBgCancel"));
    // The memo on the wall, reached with the sword.
    EXPECT_TRUE(shownInView("2/bg_ookawa2_memohidari"));
    useOn("item1", stg().goBg, "2/bg_ookawa2_memohidari");
    ASSERT_TRUE(play->runUntil([&] { return stg().bItem2Get; }, 2));
    closeItemZoom();
    playTalk(6);
    // Combined: item 3 zoomed, item 2 selected, the zoom's combine control.
    combineMemoHalves();
    // The shelf's cloth, then the dust wiped with it.
    search("2/ookawa2_hidaritana");
    playTalk(9);
    ASSERT_TRUE(play->runUntil([&] { return stg().bItem8Get; }, 2));
    closeItemZoom();
    playTalk(10);
    switchHalves();
    search("1/kaiga");
    ASSERT_TRUE(stg().goZmBg);
    selectItem("item8");
    ASSERT_TRUE(tapIn(stg().goZmBg, "Mask/hokori"));
    EXPECT_TRUE(room().bWashHokori);
    playTalk(15);
    // Naoya's card lies in the room.
    closeFile();
    ASSERT_TRUE(tapIn(stg().goBg, "1/card_naoya1"));
    playTalk(18);
    EXPECT_FALSE(stg().goCardItem);
    EXPECT_EQ(prefs.getString("sGalleryCard", "").substr(4, 1), "1");
    EXPECT_FALSE(shownInView("1/card_naoya1"));
    // The dial: a wheel turned ten times is back at 0; then 1, 9, 2, 1.
    search("1/kaiga");
    turn(2, 10);
    EXPECT_EQ(stg().iDaiyaruCounterTwo, 0);
    turn(1, 1);
    turn(2, 9);
    turn(3, 2);
    turn(4, 1);
    EXPECT_TRUE(play->runUntil([&] { return stg().bDaiyaruLockOpen; }, 3));
    // The talk after the lock clears the room; the talks came in the order the room leads.
    playTalk(17, 8);
    expectResult(6, 7);
    std::vector<int> order;
    for (const std::string& r : play->talkRows())
        if (r.find(" 0:") != std::string::npos) order.push_back(std::stoi(r.substr(5)));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 5, 5, 6, 7, 9, 10, 15, 18, 17}));
}

// The dial's off switch: it zeroes the counters and the wheel pictures together, so the code
// on screen is the code the lock counts; the right code still opens the lock afterwards.
TEST_F(Room6Play, DialOffZeroesTheWheelsAndTheCodeStillOpens) {
    enterStage(6);
    closeHelp();
    search("1/kaiga");
    ASSERT_TRUE(stg().goZmBg);
    turn(1, 3);
    turn(2, 5);
    turn(3, 1);
    turn(4, 7);
    EXPECT_EQ(childwidgets::spriteName(stg().goZmBg, "Daiyaru/4"), "bg_ookawa1_zmkaigalock7");
    const int cancels = sounds("cancel");
    ASSERT_TRUE(tapIn(stg().goZmBg, "Daiyaru/daiyaruOff"));
    EXPECT_EQ(sounds("cancel"), cancels + 1);
    EXPECT_TRUE(stg().bSearchMenuOpen);  // the switch, not the panel's close button under it
    const int counters[] = {stg().iDaiyaruCounterOne, stg().iDaiyaruCounterTwo, stg().iDaiyaruCounterThree,
                            stg().iDaiyaruCounterFour};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(counters[k], 0) << "wheel " << k + 1;
        EXPECT_EQ(childwidgets::spriteName(stg().goZmBg, "Daiyaru/" + std::to_string(k + 1)),
                  "bg_ookawa1_zmkaigalock0")
            << "wheel " << k + 1;
    }
    // The dial put away; the painting tapped again brings it back.
    closeFile();
    search("1/kaiga");
    turn(1, 1);
    turn(2, 9);
    turn(3, 2);
    turn(4, 1);
    EXPECT_TRUE(play->runUntil([&] { return stg().bDaiyaruLockOpen; }, 3));
    playTalk(17, 8);
    expectResult(6, 7);
}

// Each find of the room is taken once, however fast the taps come: the key, the memo on the
// wall and the mirror's find are tapped twice a frame apart and again a second later under the
// gain's zoom; their zooms reopened and the wall seen again (the items held, then the two memo
// halves combined) show them no more, and a tap where they lay gains nothing.
TEST_F(Room6Play, FindsTakenOnceHoweverFastTheTaps) {
    enterStage(6);
    closeHelp();
    const auto count = [&](const char* item) {
        return std::count(stg().listStrItem.begin(), stg().listStrItem.end(), std::string(item));
    };
    // Twice a frame apart, then again under the gain's zoom.
    GameManager* gm = play->game();
    const auto tapThrice = [&](const eng::ObjRef& find) {
        const eng::Vec3 at = find->worldPosition();
        play->runUntil([&] { return !gm->goAllNotActive->activeSelf(); }, 3);
        play->tapAt({at.x, at.y});
        play->tapAt({at.x, at.y});
        world().runFrames(60);
        play->tapAt({at.x, at.y});
    };
    // Whatever the taps under the gain's zoom opened, the zoom closed and the talks tapped through.
    const auto settle = [&] {
        for (int i = 0; i < 6; ++i) {
            play->runUntil([&] { return !gm->goAllNotActive->activeSelf(); }, 3);
            if (play->talking())
                play->tapThroughTalk();
            else if (stg().GC_ItemManager->goZmItem)
                closeItemZoom();
            else if (!play->runUntil([&] { return play->talking(); }, 0.5))
                return;
        }
    };
    const auto tapWhereItLay = [&](const eng::ObjRef& root, const std::string& path) {
        ASSERT_TRUE(root);
        const eng::Vec3 at = root->findChild(path)->worldPosition();
        play->tapAt({at.x, at.y});
        world().runFrames(30);
        if (play->talking()) play->tapThroughTalk();
    };
    switchHalves();
    // The key drawer's memo half and the mirror's find: each zoom reopened holds it no more.
    for (const auto& [spot, item] : {std::pair{"2/kagi", "item3"}, std::pair{"2/kagami", "item6"}}) {
        SCOPED_TRACE(item);
        search(spot);
        tapThrice(stg().goZmBg->findChild(item));
        EXPECT_EQ(count(item), 1);
        settle();
        search(spot);
        EXPECT_FALSE(shown(stg().goZmBg, item)) << "the reopened zoom still holds its find";
        tapWhereItLay(stg().goZmBg, item);
        EXPECT_EQ(count(item), 1);
        closeFile();
    }

    useOn("item1", stg().goBg, "2/bg_ookawa2_memohidari");
    tapThrice(stg().goBg->findChild("2/bg_ookawa2_memohidari"));
    EXPECT_EQ(count("item2"), 1);
    EXPECT_FALSE(shownInView("2/bg_ookawa2_memohidari")) << "the memo half stays on the wall";
    settle();
    useOn("item1", stg().goBg, "2/bg_ookawa2_memohidari");
    world().runFrames(30);
    EXPECT_EQ(count("item2"), 1) << "the sword on the bare wall";
    if (play->talking()) play->tapThroughTalk();
    closeFile();

    // The two memo halves combined: neither comes back to the drawer or the wall.
    combineMemoHalves();
    switchHalves();
    switchHalves();
    EXPECT_FALSE(shownInView("2/bg_ookawa2_memohidari"));
    search("2/kagi");
    EXPECT_FALSE(shown(stg().goZmBg, "item3"));
    tapWhereItLay(stg().goZmBg, "item3");
    EXPECT_EQ(count("item3"), 0) << "the key's memo half, combined, came back from the drawer";
    EXPECT_EQ(count("item4"), 1);
}

// The room's hotspots that answer with a talk of their own, each tapped as a player finds it.
struct SpotTalk {
    const char* name;
    bool otherHalf;         // in the room's second half (one changeView away)
    const char* spot;       // below the view
    const char* inZoom;     // then in the zoom it opened, "" when the spot talks itself
    bool dustWiped;         // the painting's dust already gone
    int talk;
};
const SpotTalk kSpotTalks[] = {
    {"PhotoStand", true, "2/syasintate", "", false, 12},
    {"Mirror", true, "2/kagami", "Zm_kagami", false, 13},
    {"DustWithoutCloth", false, "1/kaiga", "Mask/hokori", false, 14},
    {"Painting", false, "1/kaiga", "Mask/Zm_kaigaObj", true, 16},
    {"WallMemoWithoutSword", true, "2/bg_ookawa2_memohidari", "", false, 20},
};

class Room6SpotTalk : public Room6Play, public ::testing::WithParamInterface<SpotTalk> {};

TEST_P(Room6SpotTalk, TappedAsAPlayerFindsIt) {
    const SpotTalk& c = GetParam();
    enterStage(6);
    closeHelp();
    // The dust lies over the painting until wiped. The wiping itself is played in
    // SolvedAsAPlayerWould, so here the painting case starts with the dust already gone.
    room().bWashHokori = c.dustWiped;
    if (c.otherHalf) switchHalves();
    search(c.spot);
    if (*c.inZoom) {
        ASSERT_TRUE(stg().goZmBg);
        ASSERT_TRUE(tapIn(stg().goZmBg, c.inZoom)) << c.inZoom;
    }
    playTalk(c.talk);
}

INSTANTIATE_TEST_SUITE_P(Room6, Room6SpotTalk, ::testing::ValuesIn(kSpotTalks),
                         [](const ::testing::TestParamInfo<SpotTalk>& i) { return std::string(i.param.name); });

// The pencil and the mirror's item, each looked at, shown to Naoya (the wrong item), then
// combined.
TEST_F(Room6Play, PencilAndMirrorItemCombined) {
    enterStage(6);
    closeHelp();
    switchHalves();
    search("2/kussyon");
    EXPECT_TRUE(shownInView("2/kussyon/bg_ookawa2_enpitu"));
    ASSERT_TRUE(tapIn(stg().goBg, "2/kussyon/bg_ookawa2_enpitu"));
    ASSERT_TRUE(play->runUntil([&] { return stg().bItem5Get; }, 2));
    closeItemZoom();
    playTalk(8);
    search("2/kagami");
    ASSERT_TRUE(tapIn(stg().goZmBg, "item6"));
    ASSERT_TRUE(play->runUntil([&] { return stg().bItem6Get; }, 2));
    closeItemZoom();
    playTalk(11);
    // Naoya stands in the first half; the pencil is not what he wants to see.
    switchHalves();
    // He stands again when the Search mode closes in his half.
    openSearch();
    closeFile();
    GameManager* gm = play->game();
    ASSERT_TRUE(play->runUntil([&] { return gm->goFullBody->activeInHierarchy(); }, 2));
    selectItem("item5");
    ASSERT_TRUE(play->tap(gm->goFullBody));
    playTalk(4);
    combineInZoom("item6", "item5", &StgBase::bItem7Get);
    playTalk(19);
}

// The room's first help page tells a new player that the spots answer only in Search.
TEST_F(Room6Play, FirstHelpPageSaysTheSpotsAnswerOnlyInSearch) {
    enterStage(6);
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 3));
    world().runFrames(2);
    eng::ObjRef text = stg().goHelp->findChild("help/Text");
    ASSERT_TRUE(text && text->getComponent<eng::Label>());
    const std::string words = text->getComponent<eng::Label>()->text;
    EXPECT_NE(words.find("only in Search"), std::string::npos) << words;
}

// Combine with two items the room does not put together: the zoom says so and nothing is
// used; the line gives way to the guide once the selection changes.
TEST_F(Room6Play, CombiningTwoItemsThatDoNotGoTogetherSaysSo) {
    enterStage(6);
    closeHelp();
    takeDrawerMemoHalf();
    const auto line = [&](const char* name) {
        eng::ObjRef o = play->game()->goItemBack->findChild(std::string("CombineGuide/") + name);
        return o && o->activeInHierarchy();
    };
    selectItem("item3");
    selectItem("item3");
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().GC_ItemManager->goZmItem); }, 2));
    selectItem("item1");
    EXPECT_TRUE(line("Tap"));
    const int refusals = sounds("cancel");
    ASSERT_TRUE(tapIn(stg().GC_ItemManager->goZmItem, "gousei"));
    world().runFrames(2);
    EXPECT_TRUE(line("NoMatch"));
    EXPECT_FALSE(line("Tap"));
    EXPECT_FALSE(line("Pick"));
    EXPECT_EQ(sounds("cancel"), refusals + 1);
    EXPECT_EQ(stg().listStrItem, (std::vector<std::string>{"item1", "item3"}));
    EXPECT_TRUE(stg().GC_ItemManager->goZmItem);
    selectItem("item1");  // the framed item tapped again: nothing selected
    EXPECT_FALSE(line("NoMatch"));
    EXPECT_TRUE(line("Pick"));
}

// The header's Hint in the painting room: the hint page shows in the game for free, and the
// walkthrough for one ticket, both over the room until closed.
TEST_F(Room6Play, HintAndWalkthroughPagesShowInTheGame) {
    enterStage(6);
    closeHelp();
    GameManager* gm = play->game();
    const auto pageText = [&] {
        eng::ObjRef text = stg().goHintPage ? stg().goHintPage->findChild("Page/Text") : eng::ObjRef{};
        return text && text->activeInHierarchy() ? text->getComponent<eng::Label>()->text : std::string();
    };
    struct Case { const char* button; const char* says; int ticketsAfter; } cases[] = {
        {"PopUp/HintBtn", "only in Search", 5}, {"PopUp/AnsBtn", "1, 9, 2, 1", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(play->runUntil([&] { return !gm->goAllNotActive->activeSelf(); }, 3));
        ASSERT_TRUE(play->tap(gm->goHintBtn));
        ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHintPopUp); }, 2));
        ASSERT_TRUE(tapIn(stg().goHintPopUp, c.button));
        EXPECT_NE(pageText().find(c.says), std::string::npos) << pageText();
        EXPECT_EQ(prefs.getInt("iNowTicketNo", -1), c.ticketsAfter);
        ASSERT_TRUE(tapIn(stg().goHintPage, "Page/Close"));
        EXPECT_FALSE(stg().goHintPage);
        if (stg().goHintPopUp) {
            ASSERT_TRUE(tapIn(stg().goHintPopUp, "PopUp/Close"));
        }
    }
}

}  // namespace
