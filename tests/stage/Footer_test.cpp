// The footer as a player uses it: the four buttons and the panels they open, closing by the
// panel's own button, the button states around talks, the search mode closed for a talk and
// reopened after it, the file's tabs, item details and the evidence entry.
#include <string>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "core/MyMethod.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/ItemManager.h"
#include "tests/stage/FooterSceneTest.h"

namespace {

const eng::Color kGray = eng::Color::from8(70, 70, 70, 255);
const eng::Color kWhite = eng::Color::from8(255, 255, 255, 255);

class FooterTest : public FooterSceneTest {
protected:
    eng::ObjRef fileChild(const std::string& path) { return gm().goFileMenu->findChild(path); }
    // Reads the collider, which is what a tap hits: a button can be visible and still take no
    // taps, as the grey ones do.
    bool takesTaps(const eng::ObjRef& button) { return button->getComponent<eng::BoxCollider>()->enabled(); }
    eng::Color tint(const eng::ObjRef& button) { return button->getComponent<eng::Sprite>()->color; }
    // The function and arguments the button will call when tapped, which the panels rewrite as
    // they open.
    BtnMng& binding(const eng::ObjRef& button) { return *button->getComponent<BtnMng>(); }
    int overlayDepth() { return gm().goOverRay->getComponent<eng::Sprite>()->depth; }
};

TEST_F(FooterTest, EachFooterButtonHidesTheFooterAndOpensItsPanelWithItsSound) {
    struct Case {
        const char* button;
        const char* sound;
        int soundCount;  // Menu plays "button" on the tap and again as the menu opens
        // For three panels this checks both the stage's flag and the visible panel. The game menu
        // is recognised by its copy existing in the middle layer.
        std::function<bool()> opened;
        const char* close;  // the panel's close button, or nullptr
    };
    const Case cases[] = {
        {"FileBtn", "pera", 1, [this] { return probe().bFileMenuOpen && shown(gm().goFileMenu); },
         "GameUI/FileMenu/reset"},
        {"SearchBtn", "button", 1,
         [this] { return probe().bSearchMenuOpen && shown(gm().goSearchMenu); },
         "GameUI/FileMenu/reset"},
        {"MoveBtn", "button", 1, [this] { return probe().bMoveMenuOpen && shown(gm().goMoveMenu); },
         "GameUI/MoveMenu/MoveMenu/close"},
        {"MenuBtn", "button", 2, [this] { return bool(world().at("MiddleObj/Menu(Clone)")); },
         "MiddleObj/Menu(Clone)/MenuClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Sound counts are per panel, so the sounds of the panel before must not be included.
        world().log.clear();
        ASSERT_TRUE(tap(std::string("GameUI/Footer/") + c.button));
        EXPECT_FALSE(shown(gm().goFooter));
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(sounds(c.sound), c.soundCount);
        EXPECT_FALSE(tap("GameUI/Footer/FileBtn")) << "the footer is hidden while a panel is open";
        EXPECT_TRUE(shown(gm().goAllNotActive)) << "input is held while the panel opens";
        // Half a second is enough for the blocker to lift; without it the close button below could
        // not be tapped.
        world().runSeconds(0.5);
        EXPECT_FALSE(shown(gm().goAllNotActive));

        ASSERT_TRUE(tap(c.close));
        world().runSeconds(0.1);
        EXPECT_TRUE(shown(gm().goFooter));
        EXPECT_FALSE(c.opened());
        // At least one and not exactly one, because the move panel plays its own cancel besides
        // the requested one.
        EXPECT_GE(sounds("cancel"), 1);
    }
}

TEST_F(FooterTest, UnknownPanelHidesTheFooterAndOpensNothing) {
    // SoundOn is passed on purpose: even then the log stays empty, since an unknown panel name
    // plays no sound either. The footer is hidden all the same, and the blocker is lifted again.
    probe().openFooterMenu(eng::Args{"Map", "SoundOn"});
    world().runSeconds(0.6);
    EXPECT_FALSE(shown(gm().goFooter));
    EXPECT_FALSE(probe().bFileMenuOpen || probe().bSearchMenuOpen || probe().bMoveMenuOpen);
    EXPECT_FALSE(shown(gm().goFileMenu));
    EXPECT_FALSE(shown(gm().goMoveMenu));
    EXPECT_FALSE(shown(gm().goAllNotActive));
    EXPECT_TRUE(world().log.trace().empty());
}

TEST_F(FooterTest, SoundOnlyOnRequestAndTheMoveCloseAlwaysSaysCancel) {
    probe().openFooterMenu(eng::Args{"Search", ""});
    world().runSeconds(0.6);
    EXPECT_TRUE(probe().bSearchMenuOpen);
    EXPECT_EQ(sounds("button"), 0);
    probe().closeFooterMenu(eng::Args{"Search", ""});
    EXPECT_EQ(sounds("cancel"), 0);

    struct Case {
        const char* sound;
        // The move panel plays one cancel of its own whatever is asked, and SoundOn adds another,
        // which gives 2 and 1. The search panel closed above without a request stays silent.
        int cancels;
    } cases[] = {{"SoundOn", 2}, {"", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        world().log.clear();
        probe().openFooterMenu(eng::Args{"Move", ""});
        world().runSeconds(0.4);
        probe().closeFooterMenu(eng::Args{"Move", c.sound});
        EXPECT_EQ(sounds("cancel"), c.cancels);
        EXPECT_FALSE(probe().bMoveMenuOpen);
    }
}

TEST_F(FooterTest, TalksGreySearchAndMoveOnlyAndTheirEndGivesBackWhatTheStageAllows) {
    struct Case {
        bool bMove, bSearch;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("move ") + (c.bMove ? "on" : "off") + ", search " + (c.bSearch ? "on" : "off"));
        // The permissions are set before the talk starts, but the buttons go grey during it in all
        // four cases; they matter when the talk ends, which gives back just what they allow.
        probe().bMoveInPossible = c.bMove;
        probe().bSerchInPossible = c.bSearch;
        probe().ctrlTalk(1, 0, true, true);
        for (const eng::ObjRef& b : {gm().goSearchBtn, gm().goMoveBtn}) {
            EXPECT_EQ(tint(b), kGray);
            EXPECT_FALSE(takesTaps(b));
        }
        for (const eng::ObjRef& b : {gm().goFileBtn, gm().goMenuBtn}) {
            EXPECT_EQ(tint(b), kWhite);
            EXPECT_TRUE(takesTaps(b)) << "the file opens during a talk";
        }
        // A grey button must refuse a real tap as well, not only look disabled.
        EXPECT_FALSE(tap(gm().goSearchBtn));
        finishTalk();
        EXPECT_EQ(takesTaps(gm().goMoveBtn), c.bMove);
        EXPECT_EQ(tint(gm().goMoveBtn), c.bMove ? kWhite : kGray);
        EXPECT_EQ(takesTaps(gm().goSearchBtn), c.bSearch);
        EXPECT_EQ(tint(gm().goSearchBtn), c.bSearch ? kWhite : kGray);
    }
}

TEST_F(FooterTest, SearchClosedForATalkReopensAfterAPlainEndOnly) {
    ASSERT_TRUE(tap(gm().goSearchBtn));
    world().runSeconds(0.6);
    // A talk ending in a fade (talk 2, which opens talk 4 after it) or in a question (talk 3)
    // keeps the mode closed; the next talk that ends plainly reopens it, silently.
    for (int talk : {2, 3}) {
        SCOPED_TRACE("talk " + std::to_string(talk));
        probe().ctrlTalk(talk, 0, true, true);
        EXPECT_FALSE(probe().bSearchMenuOpen) << "a talk closes the search mode";
        EXPECT_TRUE(probe().bSearchModeTalking);
        finishTalk();
        EXPECT_FALSE(probe().bSearchMenuOpen);
        // This flag carries the wish to reopen across the talks: it survives an end by fade or
        // question and is cleared when a plain end reopens the mode.
        EXPECT_TRUE(probe().bSearchModeTalking);
        world().log.clear();
        if (talk == 2) {
            // Talk 4 is opened by the fade routine and not by the test, so the test waits for it
            // and checks that it runs before tapping it through.
            world().runSeconds(1.1);  // the fade, the view, then talk 4
            ASSERT_TRUE(probe().bTalkingFlg);
            finishTalk();
        } else {
            // Answering the question opens the next talk; here the question is simply dropped.
            probe().strQuestionText.clear();
            MyMethod::setDestroyObj(probe().goQuestionMenu);
            gm().goTap->setActive(true);
            playTalk(1);
        }
        EXPECT_TRUE(probe().bSearchMenuOpen);
        EXPECT_FALSE(probe().bSearchModeTalking);
        EXPECT_EQ(sounds("button"), 0) << "the reopening is silent";
        // Lets the reopening finish, because the second pass also has to start with the search
        // mode fully open.
        world().runSeconds(0.6);
    }
}

TEST_F(FooterTest, FileOpenDuringATalkHidesTheTalkWindowAndComesBackAfterIt) {
    probe().ctrlTalk(1, 0, true, true);
    ASSERT_TRUE(tap(gm().goFileBtn));
    EXPECT_FALSE(shown(gm().goTalkCommon));
    // The file has to lie above the talk, so the overlay is raised to 89 while it is open; closing
    // it brings back 60 together with the talk window.
    EXPECT_EQ(overlayDepth(), 89);
    world().runSeconds(0.6);
    ASSERT_TRUE(tap("GameUI/FileMenu/reset"));
    EXPECT_TRUE(shown(gm().goTalkCommon));
    EXPECT_EQ(overlayDepth(), 60);
    EXPECT_FALSE(probe().bFileMenuOpen);
}

TEST_F(FooterTest, ClosingTheSearchModeKeepsABackgroundZoomOnlyWhileATalkRuns) {
    for (bool bTalk : {true, false}) {
        SCOPED_TRACE(bTalk ? "during a talk" : "without a talk");
        probe().openFooterMenu(eng::Args{"Search", ""});
        world().runSeconds(0.6);
        // A plain object serves as the zoom. When the mode is closed without a talk, it is
        // destroyed and goZmBg tests false.
        probe().goZmBg = world().createObject("Zoom", gm().goMiddleObj);
        gm().bZmBgSelect = true;
        // The flag alone is set, with no talk opened: ctrlTalk would close the search mode itself
        // before the call under test.
        probe().bTalkingFlg = bTalk;
        // The counter runs on through both passes, so the closing is judged by the difference.
        const int hooks = probe().iResetBgZmOpt;
        probe().closeFooterMenu(eng::Args{"Search", ""});
        EXPECT_EQ(bool(probe().goZmBg), bTalk);
        EXPECT_EQ(gm().bZmBgSelect, bTalk);
        EXPECT_EQ(probe().iResetBgZmOpt - hooks, bTalk ? 0 : 1);
        // Cleared by hand, since no talk is there whose end would do it.
        probe().bTalkingFlg = false;
    }
    // Unlike the zoom hook, this one runs with and without a talk, once in each of the two passes.
    EXPECT_EQ(probe().iResetSerchOpt, 2);
}

TEST_F(FooterTest, HotspotsAnswerTheStageWithTheSearchModeOnOrOff) {
    const std::string desk = "BottomObj/Bg01(Clone)/desk";
    ASSERT_TRUE(tap(desk));
    ASSERT_TRUE(tap(gm().goSearchBtn));
    EXPECT_FALSE(tap(desk)) << "the input blocker holds taps while the mode opens";
    world().runSeconds(0.5);
    ASSERT_TRUE(tap(desk));
    ASSERT_TRUE(tap("GameUI/FileMenu/reset"));
    ASSERT_TRUE(tap(desk));
    // Four taps were made and three arrived: the one during the opening is missing from the list,
    // and the others carry the state of the search mode at the moment they landed.
    EXPECT_EQ(probe().hotspots, (std::vector<std::string>{"desk/off", "desk/on", "desk/off"}));
}

// Closing the search dims the room only behind a running talk: closed idle, the room is left
// undimmed (it read as a frozen game).
TEST_F(FooterTest, ClosingTheSearchModeDimsTheRoomOnlyBehindATalk) {
    gm().goMask->setActive(false);
    // The search mode is not open here and the call returns false both times; what differs is the
    // mask, which is switched on when a talk is running.
    EXPECT_FALSE(probe().isCloseSearchMenu());
    EXPECT_FALSE(gm().goMask->activeSelf());
    probe().bTalkingFlg = true;
    EXPECT_FALSE(probe().isCloseSearchMenu());
    EXPECT_TRUE(gm().goMask->activeSelf());
}

TEST_F(FooterTest, SearchModeDimsThePeopleTabAndTheNextFileOpeningRestoresIt) {
    ASSERT_TRUE(tap(gm().goSearchBtn));
    world().runSeconds(0.6);
    EXPECT_FALSE(shown(fileChild("fileBar")));
    EXPECT_TRUE(shown(fileChild("SearchTitle")));
    EXPECT_FALSE(shown(fileChild("FileTitle")));
    EXPECT_FALSE(shown(gm().goMask));
    // The tab is faded to alpha 120 and loses its taps, although its bar is hidden in this mode;
    // the state would stay behind if the next opening of the file did not undo it.
    EXPECT_EQ(tint(fileChild("fileBar/chara")), eng::Color::from8(255, 255, 255, 120));
    EXPECT_FALSE(takesTaps(fileChild("fileBar/chara")));
    // One reset button closes both panels, so each opening has to bind it anew; with stale
    // arguments it would close the wrong one.
    EXPECT_EQ(binding(fileChild("reset")).strArrArg, (eng::Args{"Search", "SoundOn"}));
    ASSERT_TRUE(tap("GameUI/FileMenu/reset"));
    EXPECT_FALSE(shown(gm().goMask)) << "closed with no talk up, the search leaves the room undimmed";

    ASSERT_TRUE(tap(gm().goFileBtn));
    world().runSeconds(0.6);
    EXPECT_TRUE(shown(fileChild("fileBar")));
    EXPECT_TRUE(shown(fileChild("FileTitle")));
    EXPECT_EQ(tint(fileChild("fileBar/chara")), kWhite);
    EXPECT_TRUE(takesTaps(fileChild("fileBar/chara")));
    EXPECT_EQ(binding(fileChild("reset")).strArrArg, (eng::Args{"File", "SoundOn"}));
}

TEST_F(FooterTest, TabButtonsSwitchTheMarkersAndTheChosenTabSurvivesATalk) {
    ASSERT_TRUE(tap(gm().goFileBtn));
    world().runSeconds(0.6);
    ASSERT_TRUE(tap("GameUI/FileMenu/fileBar/chara"));
    EXPECT_TRUE(gm().bFileMenuChara);
    EXPECT_FALSE(gm().bFileMenuItem);
    EXPECT_TRUE(shown(fileChild("fileBar/chara/on")));
    EXPECT_FALSE(shown(fileChild("fileBar/item/on")));

    // A talk starts with the file open: the tab bar keeps the people tab chosen.
    fileChild("fileBar/chara/on")->setActive(false);
    // The marker was switched off just before, so finding it on again shows that the start of the
    // talk set it from the chosen tab.
    probe().ctrlTalk(1, 0, true, true);
    EXPECT_TRUE(probe().bFileModeTalking);
    EXPECT_TRUE(fileChild("fileBar/chara/on")->activeSelf());
    EXPECT_FALSE(fileChild("fileBar/item/on")->activeSelf());
    finishTalk();
    EXPECT_TRUE(probe().bFileMenuOpen) << "the file reopens after the talk";
    world().runSeconds(0.6);

    ASSERT_TRUE(tap("GameUI/FileMenu/fileBar/item"));
    EXPECT_TRUE(gm().bFileMenuItem);
    EXPECT_FALSE(gm().bFileMenuChara);
    EXPECT_TRUE(shown(fileChild("fileBar/item/on")));
    EXPECT_FALSE(shown(fileChild("fileBar/chara/on")));
    // One for each of the two tab taps; opening the file plays a different sound and does not
    // count.
    EXPECT_EQ(sounds("button"), 2);
}

TEST_F(FooterTest, ResetKeepsItsBindingWhenThePanelOpensOverAnItemZoom) {
    // Gives the button the binding of an item zoom. Opening a panel normally replaces it, but with
    // a zoom selected the button must go on closing the zoom.
    MyMethod::setBm(fileChild("reset"), "destroyZmItemTalk", MyDT::EnumBtnTarget::SceneManager, eng::Args{"item5"},
                    false);
    gm().bZmItemSelect = true;
    for (const char* panel : {"File", "Search"}) {
        SCOPED_TRACE(panel);
        probe().openFooterMenu(eng::Args{panel, ""});
        world().runSeconds(0.6);
        EXPECT_EQ(binding(fileChild("reset")).strFuncName, "destroyZmItemTalk");
        // The flag is set again before and after the closing, so both panels are opened and closed
        // with a zoom selected, whatever the step before did to it.
        gm().bZmItemSelect = true;
        probe().closeFooterMenu(eng::Args{panel, ""});
        gm().bZmItemSelect = true;
    }
}

TEST_F(FooterTest, EvidenceOpensTheFileWithoutCloseButtonUntilTheNextTalk) {
    probe().ctrlTalk(1, 0, true, true);
    // Asked for twice during the same talk, but the character's process is recorded once.
    probe().setTeijiFileMenu("05", "1");
    probe().setTeijiFileMenu("05", "1");
    EXPECT_EQ(probe().charaAllProcess, (std::vector<std::string>{"05/1"})) << "the character stands once a stage";
    finishTalk();
    // The file opens by itself when the talk ends, and without its reset button, so the player
    // cannot close it instead of presenting something.
    EXPECT_TRUE(probe().bFileMenuOpen);
    EXPECT_FALSE(shown(fileChild("reset")));
    EXPECT_FALSE(probe().bTeijiPart);
    world().runSeconds(0.6);

    probe().ctrlTalk(4, 0, true, true);
    // Reads the button's own switch, since the talk may keep the panel around it hidden.
    EXPECT_TRUE(fileChild("reset")->activeSelf());
}

TEST_F(FooterTest, DetailPictureSwitchesBackAndForthAndTheKeyTensNeedleFollowsIt) {
    // A zoom as the item manager holds it: the picture "item" and, for key "10", "hariBtn".
    eng::ObjRef zoom = world().createObject("ZmItem", gm().goMiddleObj);
    eng::ObjRef picture = world().createObject("item", zoom);
    auto* sprite = picture->addComponent<eng::Sprite>();
    sprite->spriteName = "item10";
    eng::ObjRef needle = world().createObject("hariBtn", zoom);
    probe().getComponent<ItemManager>()->goZmItem = zoom;

    const struct {
        const char* sprite;
        // Whether the needle is on after the switch: it belongs to the plain picture and is hidden
        // with the detail one.
        bool needle;
    } steps[] = {{"item10_detail", false}, {"item10", true}, {"item10_detail", false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sprite);
        // Each call switches to the other picture by adding "_detail" to the sprite name or taking
        // it off again, so the third call repeats the first.
        probe().openFileChange(eng::Args{"10"});
        EXPECT_EQ(sprite->spriteName, step.sprite);
        EXPECT_EQ(needle->activeSelf(), step.needle);
    }
    // Another key leaves the needle alone; a name too short to carry the suffix stays whole.
    probe().bFirstDetailClick = true;
    // With bFirstDetailClick set, the next call goes back to the plain picture and would cut seven
    // characters, but "it" has two. With key "10" this direction would also switch the needle on;
    // with "12" it stays off.
    sprite->spriteName = "it";
    probe().openFileChange(eng::Args{"12"});
    EXPECT_EQ(sprite->spriteName, "it");
    EXPECT_FALSE(needle->activeSelf());
}

TEST_F(FooterTest, ItemDetailsPlayTheirSoundAndFillTheDetailText) {
    // Without a second argument the call plays "button"; with one it plays the sound of that name
    // instead.
    probe().openFileChange(eng::Args{"12"});
    probe().openFileChange(eng::Args{"12", "zoom"});
    EXPECT_EQ(sounds("button"), 1);
    EXPECT_EQ(sounds("zoom"), 1);
    EXPECT_FALSE(probe().bFirstDetailClick) << "two switches return to the plain picture";

    probe().openFileDetail(eng::Args{"31"});
    ASSERT_TRUE(probe().goDetailItem);
    EXPECT_EQ(probe().goDetailItem->name(), "detailItem31(Clone)");
    EXPECT_EQ(probe().goDetailItem->parent(), gm().goMiddleObj);
    EXPECT_EQ(probe().goDetailItem->findChild("detail")->getComponent<eng::Label>()->text,
              "Detail of item 31\nsecond line");
    ASSERT_TRUE(tap(probe().goDetailItem->findChild("close")));
    EXPECT_FALSE(probe().goDetailItem);
    EXPECT_EQ(sounds("cancel"), 1);

    // For this item the label keeps the text of its template, where item 31 got its detail lines
    // written in.
    probe().openFileDetail(eng::Args{"32"});
    ASSERT_TRUE(probe().goDetailItem);
    EXPECT_EQ(probe().goDetailItem->findChild("detail")->getComponent<eng::Label>()->text, "as made");
}

TEST_F(FooterTest, ButtonStateHooksAndTheGameMenusClose) {
    probe().setFileButtonColorGray();
    EXPECT_FALSE(tap(gm().goFileBtn));
    EXPECT_EQ(tint(gm().goFileBtn), kGray);
    probe().setFileButtonColorDefult();
    EXPECT_TRUE(takesTaps(gm().goFileBtn));
    // Greying the file button and giving it back leaves the menu button untouched, so it is greyed
    // on its own here and must then refuse the tap.
    probe().setMenuButtonColorGray();
    EXPECT_FALSE(tap(gm().goMenuBtn));
    // All are greyed first and one is given back, which shows that the move button returns without
    // taking the search button with it.
    probe().setButtonColorGray();
    probe().setMoveButtonColorDefult();
    EXPECT_TRUE(takesTaps(gm().goMoveBtn));
    EXPECT_FALSE(takesTaps(gm().goSearchBtn));

    // Puts the screen into the state of an open game menu by hand; the one call below has to undo
    // both changes and play a single cancel.
    gm().goFooter->setActive(false);
    gm().goPopUpBack->setActive(true);
    probe().closeMenuPopUp();
    EXPECT_TRUE(shown(gm().goFooter));
    EXPECT_FALSE(gm().goPopUpBack->activeSelf());
    EXPECT_EQ(sounds("cancel"), 1);
}

}  // namespace
