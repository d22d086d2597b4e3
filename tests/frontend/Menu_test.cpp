// The in-stage menu driven as a player: its first defaults, the volume sliders heard at once
// and stored on closing, the vibration switch, the help pages and their arrows, the privacy
// page, the outside links and contact mail from the settings, and leaving the stage from it.
#include "frontend/MenuManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/MyMethod.h"
#include "engine/scene/World.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/stage/ScenePlayer.h"
#include "tests/support/StageDriver.h"

namespace {

// Drives the in-stage menu through taps, slider presses and direct messages, then checks what a
// player would see or hear and what is stored. MenuTest creates the menu itself on top of the
// title scene, while StageMenuTest plays into a real stage and opens it from the footer. Stored
// values are set before the menu opens, because the menu takes its sliders and vibration sprite
// from them. Results are read back from the prefs, the app's fields, the audio manager, the opened
// addresses and the log.
class MenuTest : public ScenePlayer {
protected:
    void SetUp() override { start(); }
    // The menu as the footer's menu button creates it, started.
    void openMenu() {
        MyMethod::setObj("Common/Menu", "Middle", menuObj);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(menuObj);
        world().step();
    }
    // Valid only between openMenu and the closing of the menu, since it looks the component up
    // through menuObj.
    MenuManager& menu() { return *menuObj->getComponent<MenuManager>(); }
    std::string path(const std::string& child) { return "MiddleObj/Menu(Clone)/Window/" + child; }
    // Taps the slider at `fraction` of its width.
    void slide(const std::string& slider, float fraction) {
        eng::ObjRef s = world().at(path(slider));
        ASSERT_TRUE(s);
        eng::Vec3 p = s->worldPosition();
        // The slider is 300 units wide around its centre, scaled with the object. At scale 1, a
        // fraction of 0.3 presses at p.x - 150 + 90, which is 60 left of the centre.
        input->pressVirtual({p.x - 150 * s->lossyScale().x + 300 * s->lossyScale().x * fraction, p.y});
        world().step();
    }
    float volume(const std::string& sound) { return audioManager()._ReturnSoundVolume(sound); }
    std::string vibeSprite() { return menu().uisVibeMode->spriteName; }
    // Dereferences the lookup without a check, so the help must be open when this is called.
    eng::Sprite& helpPage() { return *world().at("MiddleObj/HelpAll(Clone)/Help")->getComponent<eng::Sprite>(); }
    void overrideSetting(const std::string& key, const std::string& value) {
        std::filesystem::path f = dataDir / "override.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // merge reads it. Key and value are written unescaped and must contain no quotes or
        // backslashes.
        std::ofstream(f) << "{\"" << key << "\": \"" << value << "\"}";
        ASSERT_TRUE(settings.merge(f, false));
    }

    eng::ObjRef menuObj;
};

TEST_F(MenuTest, OpeningAndClosingStoresTheVolumesShown) {
    struct Case {
        const char* name;
        bool stored;
        float music, effects;
    };
    // Both cases run in the same world, so each round resets the keys the previous one wrote and
    // ends with the menu closed.
    for (const Case& c : {Case{"first run: defaults", false, 1.0f, 1.0f}, Case{"stored", true, 0.4f, 0.7f}}) {
        SCOPED_TRACE(c.name);
        prefs.deleteKey("iVibeMode");
        if (c.stored) {
            prefs.setFloat("fBGMVolume", c.music);
            prefs.setFloat("fSEVolume", c.effects);
        } else {
            prefs.deleteKey("fBGMVolume");
            prefs.deleteKey("fSEVolume");
        }
        openMenu();
        EXPECT_EQ(prefs.getInt("iVibeMode"), 1);
        EXPECT_EQ(vibeSprite(), "vibe_on");
        EXPECT_FLOAT_EQ(menu().uislBGM->value(), c.music);
        EXPECT_FLOAT_EQ(menu().uislSE->value(), c.effects);
        tap("MiddleObj/Menu(Clone)/MenuClose");
        EXPECT_FALSE(world().at("MiddleObj/Menu(Clone)"));
        // Closing stores the values shown even when no slider was touched, so a first run leaves
        // 1.0 in both keys.
        EXPECT_FLOAT_EQ(prefs.getFloat("fBGMVolume"), c.music);
        EXPECT_FLOAT_EQ(prefs.getFloat("fSEVolume"), c.effects);
        EXPECT_FLOAT_EQ(app().fBGMVolme, c.music);
        EXPECT_FLOAT_EQ(app().fSEVolme, c.effects);
    }
}

TEST_F(MenuTest, SlidersAreHeardAtOnceAndStoredOnClosing) {
    prefs.setFloat("fBGMVolume", 1.0f);
    prefs.setFloat("fSEVolume", 1.0f);
    openMenu();
    slide("BGMSlider", 0.3f);
    slide("SESlider", 0.75f);
    // The value comes from a press position, hence the tolerance instead of an exact comparison.
    EXPECT_NEAR(volume("title"), 0.3f, 0.01f);   // the title's music
    EXPECT_NEAR(volume("button"), 0.75f, 0.01f);  // and its effects
    EXPECT_FLOAT_EQ(prefs.getFloat("fBGMVolume"), 1.0f) << "stored only on closing";

    tap("MiddleObj/Menu(Clone)/MenuClose");
    EXPECT_NEAR(prefs.getFloat("fBGMVolume"), 0.3f, 0.01f);
    EXPECT_NEAR(prefs.getFloat("fSEVolume"), 0.75f, 0.01f);
    EXPECT_NEAR(app().fBGMVolme, 0.3f, 0.01f);
    EXPECT_EQ(sounds("cancel"), 1);
}

TEST_F(MenuTest, LeavingTheStageFromTheMenuKeepsTheStoredVolumes) {
    // Differs from the 0.3 set on the slider below, so the final check can tell a kept value from
    // an overwritten one.
    prefs.setFloat("fBGMVolume", 0.9f);
    openMenu();
    slide("BGMSlider", 0.3f);
    app().bSSFlg = app().bEndingFlg = true;  // left from a side story or an ending run
    // Taken before the tap, so the measured time includes the whole fade.
    double t0 = world().time();
    tap(path("ToMyPageBtn"));
    EXPECT_FALSE(app().bSSFlg);
    EXPECT_FALSE(app().bEndingFlg);
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue"), 1);
    EXPECT_EQ(app().strLoadScene, "MyPage");
    EXPECT_TRUE(world().at("MiddleObj/BlackFadeOut_Panel5(Clone)"));
    while (world().activeScene() == "Title" && world().time() < t0 + 3) world().step();
    // The loop above gives up after 3 seconds, so a fade that never ends fails here instead of
    // hanging the test.
    EXPECT_NEAR(world().time() - t0, 1.0, 0.05);
    EXPECT_TRUE(world().log.traceHas("scene Load"));
    EXPECT_FLOAT_EQ(prefs.getFloat("fBGMVolume"), 0.9f);
    // Leaving must also empty the name of every sound slot.
    for (const auto& slot : audioManager().C_SoundClass) EXPECT_EQ(slot.SoundName, "") << "still registered";
}

TEST_F(MenuTest, VibrationSwitch) {
    struct Case {
        int stored;  // -1: missing
        const char* shown;
        int afterPress;
        const char* shownAfter;
    };
    // Only a stored 1, or a missing key, counts as on. Any other number shows as off, so 5 becomes
    // 1 at the first press, just as 0 does.
    for (const Case& c : {Case{-1, "vibe_on", 0, "vibe_off"}, Case{1, "vibe_on", 0, "vibe_off"},
                          Case{0, "vibe_off", 1, "vibe_on"}, Case{5, "vibe_off", 1, "vibe_on"}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored < 0) prefs.deleteKey("iVibeMode"); else prefs.setInt("iVibeMode", c.stored);
        openMenu();
        EXPECT_EQ(vibeSprite(), c.shown);
        tap(path("VibeBtn"));
        EXPECT_EQ(prefs.getInt("iVibeMode"), c.afterPress);
        EXPECT_EQ(vibeSprite(), c.shownAfter);
        // Closed so that the next round creates a new menu, which reads the newly stored value.
        tap("MiddleObj/Menu(Clone)/MenuClose");
    }
}

TEST_F(MenuTest, HelpPagesTurnWithTheArrowsWithinOneToSix) {
    openMenu();
    tap(path("HelpBtn"));
    ASSERT_TRUE(world().at("MiddleObj/HelpAll(Clone)"));
    const std::string arrows = "MiddleObj/HelpAll(Clone)/Help/";
    EXPECT_FALSE(shown(arrows + "Btn_Left"));
    struct Page {
        const char* atlas;
        const char* sprite;
    };
    // Indexed by page number minus one: page 3 is pages[2], the sprite help2_1 in the atlas Help2.
    const Page pages[] = {{"Help1", "help1_1"}, {"Help1", "help1_2"}, {"Help2", "help2_1"},
                          {"Help3", "help3_1"}, {"Help4", "help4_1"}, {"Help4", "help4_2"}};
    for (int page = 2; page <= 6; ++page) {
        tap(arrows + "Btn_Right");
        EXPECT_EQ(menu().iNowHelpNo, page);
        EXPECT_EQ(helpPage().atlas, pages[page - 1].atlas);
        EXPECT_EQ(helpPage().spriteName, pages[page - 1].sprite);
        EXPECT_TRUE(shown(arrows + "Btn_Left"));
        EXPECT_EQ(shown(arrows + "Btn_Right"), page < 6);
    }
    // The right arrow is hidden on page 6, so the step past the end can only be tried by message.
    world().sendMessage(menuObj, "ctrlHelp", eng::Args{"Right"});  // past the last page
    EXPECT_EQ(menu().iNowHelpNo, 6);
    // A direction that is neither Left nor Right must leave the page as it is.
    world().sendMessage(menuObj, "ctrlHelp", eng::Args{"Up"});
    EXPECT_EQ(menu().iNowHelpNo, 6);
    // Read before turning back, so the left-arrow taps are not part of the count.
    EXPECT_EQ(sounds("pera"), 7);
    // Five taps lead from page 6 back to page 1.
    for (int page = 5; page >= 1; --page) tap(arrows + "Btn_Left");
    EXPECT_EQ(menu().iNowHelpNo, 1);
    EXPECT_EQ(helpPage().spriteName, "help1_1");
    EXPECT_FALSE(shown(arrows + "Btn_Left"));
    EXPECT_TRUE(shown(arrows + "Btn_Right"));

    tap(arrows + "Btn_Close");
    EXPECT_FALSE(world().at("MiddleObj/HelpAll(Clone)"));
    EXPECT_TRUE(world().at("MiddleObj/Menu(Clone)"));
}

TEST_F(MenuTest, PrivacyPageOpensAndCloses) {
    openMenu();
    tap(path("PrivacyBtn"));
    ASSERT_TRUE(shown("MiddleObj/PrivacyPolicy(Clone)"));
    tap("MiddleObj/PrivacyPolicy(Clone)/Page/Btn_Close");
    EXPECT_FALSE(world().at("MiddleObj/PrivacyPolicy(Clone)"));
    // A name that matches no open pop-up must not take the menu away.
    world().sendMessage(menuObj, "closePopupObj", eng::Args{"Nothing"});
    EXPECT_TRUE(world().at("MiddleObj/Menu(Clone)"));
    // Two closings were asked for, by button and by message, and two sounds are expected although
    // the second left the menu in place.
    EXPECT_EQ(sounds("cancel"), 2);
}

TEST_F(MenuTest, OtherGamesAndContactOpenTheAddressesOfTheSettings) {
    openMenu();
    tap(path("OtherGamesBtn"));
    tap(path("ContactBtn"));
    // Fatal, because the checks below index both entries, which are in the order of the taps.
    ASSERT_EQ(native.openedUrls().size(), 2u);
    EXPECT_EQ(native.openedUrls()[0], settings.text("otherGamesPage"));
    const std::string mail = native.openedUrls()[1];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(mail.rfind("mailto:" + settings.text("contactMail") + "?subject=%5B", 0), 0u) << mail;
    // Percent-decoded, the subject ends in "casefile [1.0.0] (Android)]", whose last bracket
    // closes the one opened at the subject's start.
    EXPECT_NE(mail.find("casefile%20%5B1.0.0%5D%20%28Android%29%5D&body="), std::string::npos) << mail;
    // The last six characters are the bare parameter, so the mail's body is left empty.
    EXPECT_EQ(mail.substr(mail.size() - 6), "&body=");
}

TEST_F(MenuTest, ARefusedAddressIsNotOpened) {
    overrideSetting("otherGamesPage", "javascript:alert(1)");
    openMenu();
    tap(path("OtherGamesBtn"));
    EXPECT_TRUE(native.openedUrls().empty());
    // The refusal has to be logged as well, not just pass silently.
    EXPECT_TRUE(world().log.engineHas("refused"));
}

// In a stage, where the footer's menu button opens it: Close plays one "cancel", takes the
// menu away and gives the footer back, so the menu opens again.
class StageMenuTest : public eng::test::GameTest {
protected:
    int sounds(const std::string& name) {
        const auto& t = world().log.trace();
        // Counts whole entries such as "sound cancel" since the log was last cleared.
        return int(std::count(t.begin(), t.end(), "sound " + name));
    }
};

TEST_F(StageMenuTest, CloseInAStagePlaysOneSoundAndBringsTheFooterBack) {
    StageDriver play(startGame());
    ASSERT_TRUE(play.enter(1, 1));
    for (int talk = 1; talk <= 3; ++talk) {  // the stage's opening talks, then the player's turn
        ASSERT_TRUE(play.waitForTalk());
        play.tapThroughTalk();
    }
    // The end of the last talk is not enough: the automatic fade has to be over too.
    ASSERT_TRUE(play.runUntil([&] { return !play.talking() && !play.stage()->bAutoFadeMoveTalk; }, 5));
    GameManager& gm = *play.game();
    eng::ObjRef help = world().findByName("help2(Clone)", false);  // the search help of the first stage
    ASSERT_TRUE(help);
    ASSERT_TRUE(play.tap(help->findChild("Close")));
    // The second round shows that the footer's button still works after a close.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(play.runUntil([&] { return !gm.goAllNotActive->activeInHierarchy(); }, 5));
        ASSERT_TRUE(play.tap(gm.goMenuBtn));
        world().runSeconds(0.5);
        EXPECT_FALSE(gm.goFooter->activeInHierarchy());
        eng::ObjRef opened = world().findByName("Menu(Clone)", false);
        ASSERT_TRUE(opened);
        // Cleared once the menu is open, so the count below covers the close alone.
        world().log.clear();
        ASSERT_TRUE(play.tap(opened->findChild("MenuClose")));
        world().runFrames(2);
        EXPECT_EQ(sounds("cancel"), 1);
        EXPECT_FALSE(world().findByName("Menu(Clone)", true));
        EXPECT_TRUE(gm.goFooter->activeInHierarchy());
    }
}

}  // namespace
