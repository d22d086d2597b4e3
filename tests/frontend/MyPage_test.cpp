// The my page's start-up and stage selection, played as a player: first-run defaults, the
// offline screen, sounds and music, the chapter list with its counts, locks and hints, the
// stage lists with their names and lock covers, and the story hints.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "tests/frontend/MyPagePlayer.h"

namespace {

using Loads = std::vector<std::string>;
const std::string kList = "MiddleObj/SelectStagePopup";

class MyPageTest : public MyPagePlayer {};

TEST_F(MyPageTest, FirstVisitWritesTheDefaultsOnceAndTheChapterListShowsNothingCleared) {
    enterMyPage();
    for (int ch = 1; ch <= 5; ++ch) {
        EXPECT_EQ(prefs.getString("sStage" + std::to_string(ch) + "_Comp"), flags(ch)) << ch;
        EXPECT_EQ(prefs.getString("sStage" + std::to_string(ch) + "_Lock_Open"), flags(ch)) << ch;
    }
    EXPECT_EQ(prefs.getInt("iVibeMode"), 1);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 0);
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
    EXPECT_EQ(prefs.getInt("iFirstKidou"), 1);
    EXPECT_FALSE(prefs.hasUnsavedChanges());

    openChapterList();
    EXPECT_TRUE(played("pera"));
    EXPECT_TRUE(shown(kList));
    EXPECT_FLOAT_EQ(world().at(kList)->localScale.x, 1.0f);  // grown in
    EXPECT_TRUE(world().at("MiddleObj/OverRay(Clone)"));
    EXPECT_EQ(text(kList + "/Rate_Label"), "0/164");
    EXPECT_EQ(text(kList + "/CompRate_Label"), "Stages cleared");
    EXPECT_EQ(text(kList + "/SelectBtns/1/CompRate_Label"), "0/28");
    EXPECT_FALSE(shown(kList + "/SelectBtns/1/Lock"));
    for (int ch = 2; ch <= 5; ++ch) EXPECT_TRUE(shown(kList + "/SelectBtns/" + std::to_string(ch) + "/Lock")) << ch;
    EXPECT_EQ(text(kList + "/aboutYomikaesi"), app().strAppManagerLoadText[80]);

    // A later visit keeps what the player has: the defaults are not written again.
    prefs.setInt("iNowTicketNo", 2);
    enterMyPage();
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
}

TEST_F(MyPageTest, WithoutNetworkOnlyTheNoticeShowsAndNothingIsWrittenOrRegistered) {
    enterMyPage(false);
    EXPECT_TRUE(shown("MiddleObj/NotNetLabel"));
    EXPECT_EQ(text("MiddleObj/NotNetLabel"), line(73));
    EXPECT_FALSE(prefs.hasKey("iFirstKidou"));
    EXPECT_FALSE(prefs.hasKey("sStage1_Comp"));
    for (const char* name : {"startbutton", "get"})
        EXPECT_LT(audioManager()._ReturnSoundVolume(name), 0.0f + 1e-6f) << name;  // never registered
}

// Offline the page is a still screen: the notice on top, the buttons under it inert, and the
// middle holder published for other components' pop-ups.
TEST_F(MyPageTest, OfflineButtonsUnderTheNoticeDoNothing) {
    returningPlayer(5, 0);
    enterMyPage(false);
    EXPECT_EQ(app().goMiddleObj, world().at("MiddleObj"));
    for (const char* button : {"BottomObj/StartBtn", "BottomObj/SelectStageBtn", "BottomObj/GalleryBtn",
                               "BottomObj/TitleBtn"}) {
        tap(button);
        EXPECT_FALSE(shown("MiddleObj/SelectStagePopup")) << button;
        EXPECT_TRUE(loadsAfter(2.0).empty()) << button;
    }
}

// The ticket display shows the stored counts at once, before (or without) any time answer.
TEST_F(MyPageTest, TicketsShowFromTheStoreAtStart) {
    returningPlayer(3, 2);
    enterMyPage();  // the headless network answers no time query
    world().runFrames(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shown("BottomObj/Header/TicketGauge/Point" + std::to_string(i)), i < 3) << i;
    EXPECT_EQ(text("BottomObj/Header/StockTicket"), "+2");
}

// Arriving at the hub or the title (after a game over in a side story, an epilogue...) ends any
// side story or ending run still marked, so the next stage started is the one chosen.
TEST_F(MyPageTest, HubAndTitleClearTheStoryAndEndingMarks) {
    returningPlayer(5, 0);
    start();
    for (const char* scene : {"MyPage", "Title"}) {
        app().bSSFlg = app().bEndingFlg = true;
        app().strLoadScene = scene;
        app().setMoveScene("Load");
        world().runFrames(3);
        ASSERT_EQ(world().activeScene(), scene);
        EXPECT_FALSE(app().bSSFlg) << scene;
        EXPECT_FALSE(app().bEndingFlg) << scene;
    }
}

// The gallery is reached from the my page's own button, through the relay after its longer fade.
TEST_F(MyPageTest, GalleryButtonLeadsToTheGallery) {
    returningPlayer(5, 0);
    enterMyPage();
    tap("BottomObj/GalleryBtn");
    EXPECT_TRUE(loadsAfter(1.3).empty()) << "the fade runs first";
    world().runSeconds(0.5);
    EXPECT_EQ(app().strLoadScene, "Gallery");
    world().runFrames(3);
    EXPECT_EQ(world().activeScene(), "Gallery");
}

TEST_F(MyPageTest, SoundsTakeTheStoredVolumesAndTheTitleMusicCarriesOn) {
    prefs.setFloat("fBGMVolume", 0.4f);
    prefs.setFloat("fSEVolume", 0.6f);
    start();
    audioManager()._ALLSoundDestroy();  // the first registration of a name would win
    enterMyPage();
    for (const char* se : {"button", "startbutton", "pera", "cancel", "get"})
        EXPECT_FLOAT_EQ(audioManager()._ReturnSoundVolume(se), 0.6f) << se;
    EXPECT_FLOAT_EQ(audioManager()._ReturnSoundVolume("title"), 0.4f);
    EXPECT_TRUE(audioManager().isPlaySound("title"));
    EXPECT_EQ(app().strBGMName, "");
    EXPECT_EQ(app().goMiddleObj, world().at("MiddleObj"));
    EXPECT_EQ(world().at("BottomObj/BtnShortStory")->getComponent<eng::Sprite>()->spriteName, "button_ss_mypage_on");
}

TEST_F(MyPageTest, TheStageBeingPlayedAndTheNextStageComeFromTheStore) {
    struct Case { const char* playCh; const char* playSt; const char* nextCh; const char* nextSt; int c, s, nc, ns; };
    const Case cases[] = {{nullptr, nullptr, nullptr, nullptr, 1, 0, 1, 0}, {"3", "4", "3", "5", 3, 4, 3, 5}};
    for (const Case& c : cases) {
        if (c.playCh) {
            prefs.setString("sPlayingGameChapter", c.playCh);
            prefs.setString("sPlayingGameStg", c.playSt);
            prefs.setString("sNextChapter", c.nextCh);
            prefs.setString("sNextStg", c.nextSt);
        }
        enterMyPage();
        EXPECT_EQ(app().iChallengeChapter, c.c);
        EXPECT_EQ(app().iChallengeStgNum, c.s);
        EXPECT_EQ(app().iNextChapter, c.nc);
        EXPECT_EQ(app().iNextStgNum, c.ns);
    }
}

// Which chapters the chapter list opens: only the first character of the lock string counts.
TEST_F(MyPageTest, AChapterOpensByTheFirstCharacterOfItsLockString) {
    struct Case { std::string lock2; bool open; };
    returningPlayer(5, 0);
    prefs.setString("sStage2_Comp", flags(2, {0, 1, 2}));
    enterMyPage();
    for (const Case& c : {Case{flags(2, {0}), true}, Case{flags(2, {1, 2, 3}), false}, Case{"", false}}) {
        SCOPED_TRACE(c.lock2);
        if (c.lock2.empty()) {
            prefs.deleteKey("sStage2_Lock_Open");
        } else {
            prefs.setString("sStage2_Lock_Open", c.lock2);
        }
        openChapterList();
        EXPECT_EQ(shown(kList + "/SelectBtns/2/Lock"), !c.open);
        if (c.open) {
            EXPECT_EQ(text(kList + "/SelectBtns/2/CompRate_Label"), "3/35");
        }
        EXPECT_EQ(text(kList + "/Rate_Label"), "3/164");
        tap(kList + "/Close");
    }
}

TEST_F(MyPageTest, LockHintsShowTheWayToChapters2And5) {
    struct Case { const char* name; std::string comp1; std::string lock4; bool hint2, hint5; };
    const Case cases[] = {
        {"nothing yet", flags(1), flags(4), false, false},
        {"chapter 1 cleared", flags(1, {27}), flags(4), true, false},
        {"chapter 4 stage 35 open", flags(1), flags(4, {35}), false, true},
        {"chapter 4 stage 34 open", flags(1), flags(4, {34}), false, true},
        {"short lock string", flags(1), "1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        returningPlayer(5, 0);
        prefs.setString("sStage1_Comp", c.comp1);
        prefs.setString("sStage4_Lock_Open", c.lock4);
        enterMyPage();
        openChapterList();
        EXPECT_EQ(shown(kList + "/SelectBtns/2/Lock/Hint"), c.hint2);
        EXPECT_EQ(shown(kList + "/SelectBtns/5/Lock/Hint"), c.hint5);
    }
}

TEST_F(MyPageTest, AStageListNamesEveryStageAndUncoversOnlyOpenOnes) {
    returningPlayer(5, 0);
    prefs.setString("sStage3_Lock_Open", flags(3, {0, 1, 5}));
    prefs.setString("sStage3_Comp", flags(3, {0}));
    enterMyPage();
    openStageList(3);
    ASSERT_TRUE(world().at(stageList(3)));
    EXPECT_FALSE(shown(kList));  // the chapter list makes way
    EXPECT_TRUE(played("button"));
    EXPECT_EQ(text(stageList(3) + "/Index/CompRate/Rate_Label"), "1/32");
    const auto btns = world().at(stageList(3) + "/SelectBtns/Scroll View/col_Area/Btns");
    EXPECT_EQ(btns->childCount(), 32u);
    EXPECT_EQ(text(stageButton(3, 0) + "/StageName_Label"), "Chapter 3\nStage 0");
    EXPECT_EQ(text(stageButton(3, 31) + "/StageName_Label"), "Chapter 3\nStage 31");
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(shown(stageButton(3, i) + "/Lock"), i != 0 && i != 1 && i != 5) << i;

    tap(stageList(3) + "/Close");
    EXPECT_FALSE(world().at(stageList(3)));
    EXPECT_TRUE(shown(kList));  // back to the chapter list
    tap(kList + "/Close");
    EXPECT_FALSE(shown(kList));
    EXPECT_FALSE(world().at("MiddleObj/OverRay(Clone)"));
}

TEST_F(MyPageTest, StoryHintsTakeTheirTextAndTheChapter5HintItsOwnPopUp) {
    struct Case { const char* n; const char* popup; const char* text; };
    enterMyPage();
    for (Case c : {Case{"16", "StoryHint_Popup(Clone)", "Chapter 2 opens once\nthe last stage of chapter 1 is cleared."},
                   Case{"17", "StoryHint_Popup_5(Clone)", "Chapter 5 opens after\none of the two last stages of chapter 4."},
                   Case{"99", "StoryHint_Popup(Clone)", ""}}) {
        SCOPED_TRACE(c.n);
        world().send("SceneManager", "confirmHint", eng::Args{c.n});
        const std::string path = std::string("MiddleObj/") + c.popup;
        ASSERT_TRUE(world().at(path));
        EXPECT_EQ(text(path + "/Window/Label"), c.text);
        tap(path + "/Window/Close");
        EXPECT_FALSE(world().at(path));
    }
}

TEST_F(MyPageTest, StageStringsAreCreatedWhenMissingAndOthersAreOnlyRead) {
    enterMyPage();
    prefs.deleteKey("sStage4_Comp");
    EXPECT_EQ(manager().getPPcountInKey("sStage4_Comp"), 0);
    EXPECT_EQ(prefs.getString("sStage4_Comp"), flags(4));
    EXPECT_EQ(manager().getPPcountInKey("sGalleryCard"), 0);
    EXPECT_FALSE(prefs.hasKey("sGalleryCard"));
    prefs.setString("sGalleryCard", "101000000");
    EXPECT_EQ(manager().getPPcountInKey("sGalleryCard"), 2);
    EXPECT_EQ(manager().cCharArray, "101000000");
}

}  // namespace
