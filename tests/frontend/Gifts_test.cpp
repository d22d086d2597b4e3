// The my page's gifts, information pop-ups, advert, clear-data reset, scene moves and debug
// tools, played as a player: the gift buttons by what was given, the campaign pop-up and its
// locks, the account-page and share gifts with their thanks, the thank-you gift, the reset
// that keeps the opened chapters, and the moves through the relay.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/PlayScript.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "tests/frontend/MyPagePlayer.h"

namespace {

using Loads = std::vector<std::string>;
// Pop-ups named with "(Clone)" exist only while open, so the tests check a closed one by its
// lookup coming back empty, not by its being hidden.
const std::string kCampaign = "MiddleObj/Kyanpen(Clone)";
const std::string kThanks = "MiddleObj/ThankPopUp(Clone)";
const std::string kThanksSNS = "MiddleObj/ThankPopUpSNS(Clone)";
const std::string kList = "MiddleObj/SelectStagePopup";

class GiftsTest : public MyPagePlayer {
protected:
    // Read from the stored preferences and not from the screen, so the header label is checked
    // separately. A missing key reads as 0.
    int stock() { return prefs.getInt("iStockTicketNo"); }
    std::size_t urlsOpened(const std::string& url) {
        const auto& all = native.openedUrls();
        return std::size_t(std::count(all.begin(), all.end(), url));
    }
    // The address is taken from the settings the game itself uses, so a changed page does not
    // break the tests.
    std::string microblog() { return settings.text("makerMicroblogPage"); }
    // The player leaves the game ("pause") or comes back ("resume") as the window reports it,
    // replayed the way a --play script does, then one frame runs.
    void player(const std::string& step) {
        std::string error;
        // "at 0" makes the step due at once, so a single poll plays it, and finished() confirms
        // that nothing is left waiting. A failed ASSERT ends this helper only; the calling test
        // goes on.
        auto script = eng::PlayScript::parse("at 0 " + step + "\n", error);
        ASSERT_TRUE(script) << error;
        eng::Input input(world());
        script->poll(world(), input);
        ASSERT_TRUE(script->finished());
        world().step();
    }
    void leaveAndComeBack() {
        player("pause");
        player("resume");
    }
};

TEST_F(GiftsTest, GiftButtonsFollowWhatWasGiven) {
    struct Case { int share, account, thanks; bool campaign, plain, thankYou; };
    // The campaign button stays until both the share and the account gift are taken; {1, 0, 0}
    // still shows it, {1, 1, 0} swaps it for the two plain buttons. The thank-you button depends
    // on its own flag alone, as the last row shows.
    const Case cases[] = {{0, 0, 0, true, false, true}, {1, 0, 0, true, false, true}, {1, 1, 0, false, true, true},
                          {0, 0, 1, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.share) + std::to_string(c.account) + std::to_string(c.thanks));
        returningPlayer(5, 0);
        // The gift flags are stored between preparing the player and entering the page, because
        // the buttons are arranged from them on entry.
        prefs.setInt("iPresentKyouyu", c.share);
        prefs.setInt("iPresentTwitter", c.account);
        prefs.setInt("iKansyaPresent", c.thanks);
        enterMyPage();
        EXPECT_EQ(shown("BottomObj/OptionBtn/Present"), c.campaign);
        EXPECT_EQ(shown("BottomObj/OptionBtn/kyouyu"), c.plain);
        EXPECT_EQ(shown("BottomObj/OptionBtn/orvel"), c.plain);
        EXPECT_EQ(shown("BottomObj/OptionBtn2/Present"), c.thankYou);
    }
}

TEST_F(GiftsTest, TheCampaignPopUpLocksTheGiftAlreadyTaken) {
    returningPlayer(5, 0);
    prefs.setInt("iPresentKyouyu", 1);
    enterMyPage();
    tap("BottomObj/OptionBtn/Present");
    ASSERT_TRUE(shown(kCampaign));
    EXPECT_EQ(text(kCampaign + "/Window/Label1"), line(68));
    const std::string share = kCampaign + "/Window/Label1/Btns/kyouyu";
    const std::string account = kCampaign + "/Window/Label1/Btns/orvel";
    EXPECT_TRUE(shown(share + "/Lock"));
    EXPECT_FALSE(shown(account + "/Lock"));
    // The taken gift is greyed to 120 of 255 on each colour channel and loses its collider, so it
    // can be seen but not pressed, while the other gift stays usable.
    EXPECT_EQ(world().at(share)->getComponent<eng::Sprite>()->color, (eng::Color{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1}));
    EXPECT_FALSE(world().at(share)->getComponent<eng::BoxCollider>()->enabled());
    EXPECT_TRUE(world().at(account)->getComponent<eng::BoxCollider>()->enabled());
    tap(kCampaign + "/Window/Close");
    EXPECT_FALSE(world().at(kCampaign));
    EXPECT_TRUE(played("cancel"));
}

TEST_F(GiftsTest, TheAccountPageGivesOneTicketOnceWithThanks) {
    returningPlayer(5, 3);
    enterMyPage();
    tap("BottomObj/OptionBtn/Present");
    tap(kCampaign + "/Window/Label1/Btns/orvel");
    // The ticket is booked and the gift marked in the same tap, before the thanks appear, so
    // leaving the game during the wait cannot lose it.
    EXPECT_EQ(stock(), 4);
    EXPECT_EQ(prefs.getInt("iPresentTwitter"), 1);
    EXPECT_EQ(urlsOpened(microblog()), 1u);
    EXPECT_EQ(text("BottomObj/Header/StockTicket"), "+4");
    EXPECT_FALSE(world().at(kCampaign));
    EXPECT_TRUE(shown("TopObj/AllNotActive"));
    // The thanks come between 0.6 and 0.8 s after the tap. Until then the input cover is up, and
    // it must be gone once the pop-up can be closed.
    world().runSeconds(0.6);
    EXPECT_FALSE(world().at(kThanks));
    world().runSeconds(0.2);
    ASSERT_TRUE(shown(kThanks));
    EXPECT_FALSE(shown("TopObj/AllNotActive"));
    EXPECT_EQ(text(kThanks + "/PopUp/Label"), line(69));
    tap(kThanks + "/PopUp/HintBtn");
    EXPECT_FALSE(world().at(kThanks));

    // Pressed again: the page opens, but the gift is not given twice.
    world().send("SceneManager", "ctrlTwitterPresent");
    EXPECT_EQ(stock(), 4);
    EXPECT_EQ(urlsOpened(microblog()), 2u);
}

TEST_F(GiftsTest, ShareGiftFollowsTheReturnToTheGameOnce) {
    returningPlayer(5, 3);
    enterMyPage();
    tap("BottomObj/OptionBtn/Present");
    // Unlike the account gift, this tap only notes that a share is pending. Pausing changes
    // nothing either; the ticket is given on resume.
    tap(kCampaign + "/Window/Label1/Btns/kyouyu");
    EXPECT_FALSE(world().at(kCampaign));
    EXPECT_EQ(stock(), 3);  // nothing until the player comes back
    player("pause");
    EXPECT_EQ(stock(), 3);
    player("resume");
    EXPECT_EQ(stock(), 4);
    EXPECT_EQ(prefs.getInt("iPresentKyouyu"), 1);
    world().runSeconds(0.8);
    ASSERT_TRUE(shown(kThanksSNS));
    EXPECT_EQ(text(kThanksSNS + "/PopUp/Label"), line(69));
    // The pending mark is used up by the first return, so leaving and coming back again must not
    // add another ticket.
    leaveAndComeBack();
    EXPECT_EQ(stock(), 4);
    tap(kThanksSNS + "/PopUp/HintBtn");
    EXPECT_FALSE(world().at(kThanksSNS));
}

TEST_F(GiftsTest, StartingAStageCancelsAPendingShareGift) {
    returningPlayer(5, 3);
    enterMyPage();
    world().send("SceneManager", "ctrlSnsPresent");
    EXPECT_TRUE(manager().bSNSButton);
    tap("BottomObj/StartBtn");
    // If the mark survived the start of a stage, the next return to the game would pay out the
    // gift; the unchanged stock after the round trip shows that it does not.
    EXPECT_FALSE(manager().bSNSButton);
    leaveAndComeBack();
    EXPECT_EQ(stock(), 3);
}

TEST_F(GiftsTest, AfterBothGiftsTheButtonsOnlyShareAndOpenThePage) {
    returningPlayer(5, 3);
    prefs.setInt("iPresentKyouyu", 1);
    prefs.setInt("iPresentTwitter", 1);
    enterMyPage();
    tap("BottomObj/OptionBtn/orvel");
    EXPECT_EQ(urlsOpened(microblog()), 1u);
    world().send("SceneManager", "ctrlSnsPresent");
    leaveAndComeBack();
    // A full second is longer than the 0.8 s within which thanks appear in the other tests, so
    // their absence means none were scheduled.
    world().runSeconds(1);
    EXPECT_EQ(stock(), 3);
    EXPECT_FALSE(world().at(kThanks));
    EXPECT_FALSE(world().at(kThanksSNS));
}

TEST_F(GiftsTest, TheThankYouGiftAddsFifteenStockTicketsOnce) {
    struct Case { bool hasStock; int before; int after; const char* label; };
    // With a stock of 3 the gift makes 3 + 15 = 18. Without a stock key nothing is added and the
    // key is not created, so the label reads "+0"; the gift is marked as taken in both cases.
    for (Case c : {Case{true, 3, 18, "+18"}, Case{false, 0, 0, "+0"}}) {
        SCOPED_TRACE(c.label);
        returningPlayer(5, c.before);
        prefs.setInt("iKansyaPresent", 0);
        // returningPlayer is given a stock for both cases, so the key has to be removed after it
        // and before the page is entered.
        if (!c.hasStock) prefs.deleteKey("iStockTicketNo");
        enterMyPage();
        tap("BottomObj/OptionBtn2/Present");
        EXPECT_EQ(stock(), c.after);
        EXPECT_EQ(prefs.hasKey("iStockTicketNo"), c.hasStock);
        EXPECT_EQ(text("BottomObj/Header/StockTicket"), c.label);
        EXPECT_EQ(prefs.getInt("iKansyaPresent"), 1);
        EXPECT_FALSE(shown("BottomObj/OptionBtn2/Present"));
        ASSERT_TRUE(shown("MiddleObj/Info2(Clone)"));
        EXPECT_EQ(text("MiddleObj/Info2(Clone)/Img/ThanksMsg"), line(78));
        EXPECT_EQ(text("MiddleObj/Info2(Clone)/Img/Tyui"), line(60));
        tap("MiddleObj/Info2(Clone)/Img/Close");
        EXPECT_FALSE(world().at("MiddleObj/Info2(Clone)"));
    }
}

TEST_F(GiftsTest, InformationComesAfterHalfASecondWithItsSound) {
    returningPlayer(5, 0);
    enterMyPage();
    tap("BottomObj/InfoBtn");
    EXPECT_TRUE(shown("TopObj/AllNotActive"));
    // The sound belongs to the pop-up, not to the tap: it is silent while the cover is up and has
    // played once the half second is over.
    EXPECT_FALSE(played("get"));
    world().runSeconds(0.5);
    EXPECT_TRUE(played("get"));
    ASSERT_TRUE(shown("MiddleObj/Info(Clone)"));
    EXPECT_EQ(text("MiddleObj/Info(Clone)/Img/ThanksMsg"), line(59));
    EXPECT_EQ(text("MiddleObj/Info(Clone)/Img/Tyui"), line(60));
    EXPECT_FALSE(shown("TopObj/AllNotActive"));
}

TEST_F(GiftsTest, TheAdvertOpensTheOtherGamesPage) {
    enterMyPage();
    tap("BottomObj/GameADBtn");
    ASSERT_TRUE(shown("MiddleObj/AD_OrvelGame(Clone)"));
    tap("MiddleObj/AD_OrvelGame(Clone)/Window/Open");
    EXPECT_EQ(urlsOpened(settings.text("otherGamesPage")), 1u);
    // The pop-up stays open after the page has been opened and needs its own close button.
    tap("MiddleObj/AD_OrvelGame(Clone)/Window/Close");
    EXPECT_FALSE(world().at("MiddleObj/AD_OrvelGame(Clone)"));
}

TEST_F(GiftsTest, ResetErasesTheClearedStagesButKeepsWhatIsOpen) {
    returningPlayer(5, 0);
    prefs.setString("sStage1_Comp", std::string(28, '1'));
    prefs.setString("sStage2_Comp", std::string(35, '1'));
    prefs.setString("sStage2_Lock_Open", std::string(35, '1'));
    enterMyPage();
    openChapterList();
    // 28 stages of chapter 1 plus 35 of chapter 2 make 63 of the 164 in the five chapters.
    EXPECT_EQ(text(kList + "/Rate_Label"), "63/164");
    tap(kList + "/ResetBtn");
    const std::string confirm = "MiddleObj/Confirm_ResetData(Clone)";
    ASSERT_TRUE(shown(confirm));
    EXPECT_EQ(text(confirm + "/Window/Label"), "Erase the record of cleared stages?\nOpened chapters and stages stay open.");
    tap(confirm + "/Window/Btns/Yes");
    for (int ch = 1; ch <= 5; ++ch) EXPECT_EQ(prefs.getString("sStage" + std::to_string(ch) + "_Comp"), flags(ch)) << ch;
    // The opened stages are kept under a separate key from the cleared ones, which is why the
    // reset can empty one and leave the other.
    EXPECT_EQ(prefs.getString("sStage2_Lock_Open"), std::string(35, '1'));
    // The same pop-up turns from question into notice: its text changes and Yes and No give way to
    // Close, so the reset cannot be confirmed twice.
    EXPECT_EQ(text(confirm + "/Window/Label"), "The record of cleared stages\nhas been erased.");
    EXPECT_FALSE(shown(confirm + "/Window/Btns/Yes"));
    EXPECT_FALSE(shown(confirm + "/Window/Btns/No"));
    EXPECT_TRUE(shown(confirm + "/Window/Btns/Close"));
    world().runSeconds(0.4);
    EXPECT_EQ(text(kList + "/Rate_Label"), "0/164");
    EXPECT_EQ(text(kList + "/SelectBtns/2/CompRate_Label"), "0/35");
    EXPECT_FALSE(shown(kList + "/SelectBtns/2/Lock"));

    tap(confirm + "/Window/Btns/Close");
    EXPECT_FALSE(world().at(confirm));
    tap(kList + "/SelectBtns/2");
    // Stage 20 was opened through the lock string and not through cleared stages, so it must still
    // be open although the record now reads 0/35.
    EXPECT_FALSE(shown(stageButton(2, 20) + "/Lock"));
}

TEST_F(GiftsTest, TheLoginBonusNoticeClosesOnlyThroughItsOwnHandler) {
    enterMyPage();
    eng::ObjRef notice = world().createObject("LogInBonus(Clone)", world().at("MiddleObj"));
    // The notice is built by hand and registered with the app, since closeLoginPop works on that
    // reference. The general close handler plays its sound but must leave this object alive; the
    // dedicated one destroys it and empties the app's reference.
    app().goLogin = notice;
    world().send("SceneManager", "closePopupObj", eng::Args{"LogInBonus"});
    EXPECT_TRUE(played("cancel"));
    EXPECT_TRUE(notice);
    world().send("SceneManager", "closeLoginPop");
    EXPECT_FALSE(notice);
    EXPECT_FALSE(app().goLogin);
}

// --- Moves to other scenes -------------------------------------------------------------------

struct MoveCase {
    const char* name;
    const char* message;
    eng::Args args;
    double fade;
    const char* scene;
};

// GoogleTest finds this overload by the argument's type and prints the case name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class GiftsMoveTest : public GiftsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(GiftsMoveTest, FadesForItsTimeThenRelays) {
    const MoveCase& c = GetParam();
    enterMyPage();
    world().send("SceneManager", c.message, c.args);
    EXPECT_TRUE(shown("TopObj/AllNotActive"));
    EXPECT_FLOAT_EQ(world().at("MiddleObj/BlackFadeOut_Panel5(Clone)/Fade")->getComponent<eng::TweenAlpha>()->duration,
                    float(c.fade));
    // For a 0.7 s fade this looks at 0.6 s, when nothing may have loaded, and the next line at 0.8
    // s, when the relay scene "Load" must have come first and the target after it.
    EXPECT_EQ(loadsAfter(c.fade - 0.1), Loads{});
    EXPECT_EQ(loadsAfter(0.2), (Loads{"scene Load", std::string("scene ") + c.scene}));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GiftsMoveTest,
    ::testing::Values(MoveCase{"NamedScene", "scGoToScene", eng::Args{"Gallery", "1.5"}, 1.5, "Gallery"},
                      MoveCase{"SideStoryIndex", "popUpObj", eng::Args{"shortStory"}, 0.7, "ShortStory"},
                      MoveCase{"SideStory", "scGoToZebApp", eng::Args{"3"}, 3.0, "Game"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftsTest, ASideStoryIsMarkedBeforeTheGameScene) {
    enterMyPage();
    world().send("SceneManager", "scGoToZebApp", eng::Args{"3"});
    // No time is run between the message and these checks: the story number and flag are set at
    // once, ahead of the 3 s fade, so they are ready when the Game scene arrives.
    EXPECT_EQ(app().iSSNum, 3);
    EXPECT_TRUE(app().bSSFlg);
}

TEST_F(GiftsTest, AMoveWithoutANumberOfSecondsStaysAndRestartGoesToTheTitleAtOnce) {
    enterMyPage();
    // "soon" does not parse as seconds, so the move is dropped entirely: no cover, and no scene
    // within 2 s. Restarting, by contrast, has no fade and passes through the relay within 0.1 s.
    world().send("SceneManager", "scGoToScene", eng::Args{"Gallery", "soon"});
    EXPECT_FALSE(shown("TopObj/AllNotActive"));
    EXPECT_EQ(loadsAfter(2), Loads{});
    world().send("SceneManager", "reStartThisScene");
    EXPECT_EQ(loadsAfter(0.1), (Loads{"scene Load", "scene Title"}));
}

// --- Debug-build tools -------------------------------------------------------------------------

class GiftsDebugTest : public GiftsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The switch is static and shared by the whole test program, so its value is saved here
        // and put back in TearDown; otherwise later tests would run with the wrong build setting.
        // It has to be set before the page is entered, since the debug buttons are shown or hidden
        // then.
        saved_ = MypageManager::bDebugTools;
        MypageManager::bDebugTools = GetParam();
    }
    void TearDown() override { MypageManager::bDebugTools = saved_; }
    bool saved_ = false;
};

TEST_P(GiftsDebugTest, OpenAllAndEraseAllActOnlyInDebugBuilds) {
    const bool debug = GetParam();
    returningPlayer(2, 0);
    enterMyPage();
    EXPECT_EQ(shown("BottomObj/Debug"), debug);
    EXPECT_EQ(shown("BottomObj/Debug2"), debug);
    // Hiding the buttons is not enough, so the messages are sent in both builds: outside a debug
    // build the handlers themselves must leave the stored data alone. Chapter 4 has 37 stages,
    // hence 37 ones when opened.
    world().send("SceneManager", "debugAllKaihou");
    EXPECT_EQ(prefs.getString("sStage4_Comp"), debug ? std::string(37, '1') : flags(4));
    EXPECT_EQ(prefs.getString("sStage4_Lock_Open"), debug ? std::string(37, '1') : flags(4));
    world().send("SceneManager", "debugAllSyokika");
    EXPECT_EQ(prefs.hasKey("iNowTicketNo"), !debug);
    const Loads loads = loadsAfter(1);
    if (debug) {
        // The size is asserted first because the next line copies two elements. Further loads are
        // ignored, as the scene reached may move on by itself within the second.
        ASSERT_GE(loads.size(), 2u);
        EXPECT_EQ(Loads(loads.begin(), loads.begin() + 2), (Loads{"scene Load", "scene PreTitle"}));
    } else {
        EXPECT_EQ(loads, Loads{});
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, GiftsDebugTest, ::testing::Bool());

}  // namespace
