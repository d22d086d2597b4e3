// The between-stages scene played as a player: the game is started, the store prepared as a
// stage's result route leaves it, "LoadForGame" loaded, buttons tapped by path and the clock
// stepped; labels, sounds, scene loads and the store are read back.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/LoadForGameManager.h"
#include "core/MyCSVLoad.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DateTime.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "tests/core/NtpTestServer.h"
#include "tests/support/GameTest.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Pop-ups are looked up as clones under MiddleObj. The odd spellings are part of the object names;
// a corrected one would find nothing.
const std::string kFree = "MiddleObj/NonTicektPop(Clone)";
const std::string kReplay = "MiddleObj/yomikaesi(Clone)";
const std::string kNotice = "MiddleObj/LogInKokuti(Clone)";
const std::string kConfirm = "MiddleObj/Confirm_TicketUseForLoad(Clone)";
const std::string kMyPageAsk = "MiddleObj/GoToMypage(Clone)";

// A chapter flag string of `length` characters, '1' at the given positions.
std::string flags(int length, std::vector<int> cleared = {}) {
    std::string s(std::size_t(length), '0');
    // The position in the string is the stage number, so flags(35, {5}) marks stage 5. Positions
    // must be below `length`, as nothing checks them.
    for (int i : cleared) s[std::size_t(i)] = '1';
    return s;
}

class LoadForGameTest : public GameTest {
protected:
    void SetUp() override {
        startGameWithSceneSounds();
        network.setReachable(true);
        for (int ch = 1; ch <= 5; ++ch) {
            // Flag string lengths for chapters 1 to 5 are 28, 35, 32, 37 and 32. All flags start
            // at '0', so no stage counts as cleared until a test says so.
            const int len = ch == 1 ? 28 : ch == 2 ? 35 : ch == 4 ? 37 : 32;
            prefs.setString("sStage" + std::to_string(ch) + "_Comp", flags(len));
        }
        prefs.setInt("iLogInBonusShow", 1);  // the notice is not due unless a test says so
        prefs.setInt("iFirstKidou", 1);       // past the my page's first run, whose defaults refill the tickets
    }

    AppManager& app() { return *AppManager::instance(); }

    // The bundled pack with a clip for each of the scene's four sounds, so that every sound
    // played shows in the trace whatever clips the pack holds.
    void startGameWithSceneSounds() {
        // Works on a copy in the test's own directory, so the clips added below never reach the
        // bundled pack.
        const fs::path root = dataDir / "resources";
        fs::copy(resourceDir(), root, fs::copy_options::recursive);
        fs::create_directories(root / "Audio");
        for (const char* name : {"startbutton", "button", "cancel", "pera"})
            fs::copy_file(fixtureDir() + "/core/Audio/cancel.wav", root / "Audio" / (std::string(name) + ".wav"),
                          fs::copy_options::overwrite_existing);
        makeWorld(root.string()).loadSceneNow("PreTitle");
        world().runFrames(3);
        ASSERT_EQ(world().activeScene(), "Title");
    }

    // What the result route leaves behind: the next stage stored and mirrored, then the relay.
    void enter(int chapter, int stage, int freeTickets, int stockTickets) {
        // The checks in this helper end only the helper when they fail; the test that called it
        // goes on.
        prefs.setInt("iNowTicketNo", freeTickets);
        prefs.setInt("iStockTicketNo", stockTickets);
        PPManager::instance()->setPP("sNextChapter", std::to_string(chapter));
        PPManager::instance()->setPP("sNextStg", std::to_string(stage));
        // Cleared here, so played() finds only sounds made from this entry onwards.
        world().log.clear();
        // Names the final scene and must be set before the move to "Load", the relay scene that
        // goes on to it.
        app().strLoadScene = "LoadForGame";
        app().setMoveScene("Load");
        world().runFrames(4);
        ASSERT_EQ(world().activeScene(), "LoadForGame");
        world().runSeconds(0.5);  // the title music fades out first
        input = std::make_unique<Input>(world());
        input->install();
        // The relay's own loads are counted here, so that loadsAfter() can leave them out.
        loadsAtEntry = sceneLoads().size();
    }

    ObjRef at(const std::string& path) { return world().at(path); }
    bool shown(const std::string& path) {
        ObjRef o = at(path);
        // False for a missing object as well as for a hidden one; tests that need the difference
        // use at().
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        ObjRef o = at(path);
        auto* l = o ? o->getComponent<Label>() : nullptr;
        // A wrong path yields this text instead of a crash, so the failed comparison prints the
        // path.
        return l ? l->text : "<no label at " + path + ">";
    }
    std::string line(int n, bool breaks = true) {
        const std::string& raw = app().strAppManagerLoadText[n];
        // Gives a table row as a label shows it, with '@' replaced, or as it is stored when
        // `breaks` is false.
        return breaks ? MyCSVLoad::_TextReplacement(raw, '@') : raw;
    }
    void tap(const std::string& path) {
        ObjRef o = at(path);
        ASSERT_TRUE(o) << path;
        ASSERT_TRUE(input->tapObject(o)) << path;
        // Lets one frame pass, so the checks after a tap see its effects.
        world().step();
    }
    bool played(const std::string& sound) { return world().log.traceHas("sound " + sound); }
    // Scene loads since the scene was entered, after `seconds` more, e.g. {"scene Load", "scene Game"}.
    std::vector<std::string> loadsAfter(double seconds) {
        world().runSeconds(seconds);
        auto all = sceneLoads();
        // With two loads at entry and four now, this returns the last two. The min keeps the start
        // inside the list should it ever be shorter than at entry.
        return {all.begin() + std::ptrdiff_t(std::min(loadsAtEntry, all.size())), all.end()};
    }

    // The server answers 06:00 on a day whose 05:00 refill is still due.
    void refillDueFrom(ScriptedTimeServer& server) {
        // One hour after the 05:00 stored below, and on the 13th while iBeforeDay says 12.
        server.now = CivilDateTime{2024, 3, 13, 6, 0, 0}.toSys();
        // The platform holds a plain pointer, so the server must outlive every query made through
        // it.
        platform().network = &server;
        prefs.setString("sTicketPayData", "2024-03-13 05:00:00");
        prefs.setInt("iFirstKidouHour", 999);
        prefs.setInt("iBeforeDay", 12);
    }

    // Empty until enter() runs, so tap() may only be used after it.
    std::unique_ptr<Input> input;
    std::size_t loadsAtEntry = 0;
};

using Loads = std::vector<std::string>;

// --- Which question is asked -------------------------------------------------------------

TEST_F(LoadForGameTest, LoginNoticeComesOnceBeforeTheQuestionAndClosingItAsksTheQuestion) {
    // Overrides the 1 from SetUp, which makes the notice due.
    prefs.setInt("iLogInBonusShow", 0);
    prefs.setInt("iLogInBonus", 7);
    enter(2, 5, 2, 0);
    ASSERT_TRUE(shown(kNotice));
    EXPECT_FALSE(at(kConfirm));
    EXPECT_EQ(text(kNotice + "/Popup/titleText"), line(84));
    EXPECT_EQ(text(kNotice + "/Popup/explain"), line(85));
    EXPECT_EQ(text(kNotice + "/Popup/tyuui"), line(86));
    // Showing the notice is enough to reset the count from 7 to 0 and to raise the shown flag;
    // both happen before Close is tapped.
    EXPECT_EQ(prefs.getInt("iLogInBonus"), 0);
    EXPECT_EQ(prefs.getInt("iLogInBonusShow"), 1);
    EXPECT_FALSE(prefs.hasUnsavedChanges());  // both written through the save-data store

    tap(kNotice + "/Popup/Close");
    world().runFrames(2);
    EXPECT_TRUE(played("cancel"));
    EXPECT_FALSE(at(kNotice));
    ASSERT_TRUE(shown(kConfirm));  // the notice is not shown a second time
    EXPECT_EQ(text(kConfirm + "/Window/Text/StockTicket"), "0");
}

TEST_F(LoadForGameTest, NoLoginNoticeOnceChapter2Stage5IsClearedButTheBonusIsSwitchedOn) {
    prefs.setInt("iLogInBonusShow", 0);
    // Position 5 marks chapter 2 stage 5 as cleared, the one difference from the test above that
    // suppresses the notice.
    prefs.setString("sStage2_Comp", flags(35, {5}));
    enter(2, 5, 1, 0);
    EXPECT_FALSE(at(kNotice));
    EXPECT_EQ(prefs.getInt("iLogInBonusShow"), 1);
    EXPECT_TRUE(shown(kReplay));  // cleared, so it is a replay
}

TEST_F(LoadForGameTest, OnlyChapter1Stages1To26AreFree) {
    enter(1, 27, 3, 0);
    EXPECT_FALSE(at(kFree));  // stage 27 of chapter 1 asks for a ticket
    EXPECT_TRUE(shown(kConfirm));
    // The cases below ask the manager directly, which covers the limits without entering the scene
    // anew for each.
    auto& manager = *at("SceneManager")->getComponent<LoadForGameManager>();
    struct Case { const char* chapter; const char* stage; bool free; };
    // Stages 1 and 26 are the inclusive ends, with 0 and 27 just outside. "MyPage" with an empty
    // stage shows that a chapter that is not a number gives false.
    for (Case c : {Case{"1", "1", true}, Case{"1", "26", true}, Case{"1", "0", false}, Case{"1", "27", false},
                   Case{"2", "1", false}, Case{"MyPage", "", false}}) {
        EXPECT_EQ(manager.chkNonTicket(Args{c.chapter, c.stage, "1"}), c.free) << c.chapter << "_" << c.stage;
    }
}

TEST_F(LoadForGameTest, FreeStageRecordsTheStageAtOnceAndStartsWithoutSpending) {
    // No free ticket but three in stock: having one is enough to start a free stage, and the stock
    // must still be 3 afterwards.
    enter(1, 26, 0, 3);
    ASSERT_TRUE(shown(kFree));
    EXPECT_EQ(text(kFree + "/PopUp/Label1"), line(83));
    // Read before any tap, so the stage is recorded when the pop-up opens and not when Yes is
    // chosen.
    EXPECT_EQ(prefs.getString("sPlayingGameChapter"), "1");
    EXPECT_EQ(prefs.getString("sPlayingGameStg"), "26");
    EXPECT_EQ(app().iChallengeChapter, 1);
    EXPECT_EQ(app().iChallengeStgNum, 26);

    tap(kFree + "/PopUp/Label1/Btns/Yes");
    EXPECT_TRUE(played("startbutton"));
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 0);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 3);
    // The tests that spend a ticket find this key written; a free start must leave it absent.
    EXPECT_FALSE(prefs.hasKey("sNowNewChallenge"));
}

// With no ticket at all even a free stage does not start from here (the my page starts it):
// the pop-up is shown, its Yes does nothing, and No still leads towards the my page.
TEST_F(LoadForGameTest, FreeStageWithNoTicketAtAllIsShownButItsYesStartsNothing) {
    for (int stage : {5, 26}) {
        SCOPED_TRACE(stage);
        enter(1, stage, 0, 0);
        ASSERT_TRUE(shown(kFree));
        EXPECT_EQ(text(kFree + "/PopUp/Label1"), line(83));
        tap(kFree + "/PopUp/Label1/Btns/Yes");
        // Two seconds is well beyond the half-second fade before a stage, so a start that was
        // merely delayed would show too.
        EXPECT_EQ(loadsAfter(2), Loads{});
        EXPECT_TRUE(shown(kFree));
        // The blocker is raised when a choice is accepted, so its absence shows that Yes did not
        // even begin the start.
        EXPECT_FALSE(shown("TopObj/AllNotActive"));
        EXPECT_FALSE(played("startbutton"));
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), 0);
        EXPECT_EQ(prefs.getInt("iStockTicketNo"), 0);
        tap(kFree + "/PopUp/Label1/Btns/No");
        EXPECT_TRUE(shown(kMyPageAsk));
    }
}

TEST_F(LoadForGameTest, ReplayOfAClearedStageIsSilentAndSpendsNothing) {
    prefs.setString("sStage3_Comp", flags(32, {7}));
    enter(3, 7, 2, 4);
    ASSERT_TRUE(shown(kReplay));
    EXPECT_EQ(text(kReplay + "/PopUp/Label1"), line(79));
    // The ticket question plays "pera" when it opens with a ticket to spend; the replay pop-up
    // must not.
    EXPECT_FALSE(played("pera"));
    EXPECT_FALSE(played("button"));
    EXPECT_FALSE(at(kConfirm));

    tap(kReplay + "/PopUp/Label1/Btns/Yes");
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 4);
    EXPECT_FALSE(prefs.hasKey("sNowNewChallenge"));
    EXPECT_EQ(prefs.getString("sPlayingGameChapter"), "3");
    EXPECT_EQ(prefs.getString("sPlayingGameStg"), "7");
}

// --- Spending ------------------------------------------------------------------------------

TEST_F(LoadForGameTest, FreeTicketIsSpentFirstAndItsIconAnimates) {
    enter(3, 7, 2, 4);
    ASSERT_TRUE(shown(kConfirm));
    EXPECT_TRUE(played("pera"));
    const std::string icons = kConfirm + "/Window/Ticket/Ticket";
    // Free tickets are drawn as icons, one for each, so two light up Ticket1 and Ticket2. The
    // stock is a number in a label, and the AM5 mark stays hidden while a free ticket is left.
    EXPECT_TRUE(shown(icons + "1"));
    EXPECT_TRUE(shown(icons + "2"));
    EXPECT_FALSE(shown(icons + "3"));
    EXPECT_FALSE(shown(kConfirm + "/Window/AM5"));
    EXPECT_EQ(text(kConfirm + "/Window/Text/StockTicket"), "4");

    tap(kConfirm + "/Window/Btns/Yes");
    EXPECT_TRUE(played("startbutton"));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 1);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 4);
    // The icon that animates is the one being spent: the count was 2, so Ticket2 moves while
    // Ticket1 stays still.
    EXPECT_TRUE(at(icons + "2")->getComponent<TweenScale>()->enabled());
    EXPECT_FALSE(at(icons + "1")->getComponent<TweenScale>()->enabled());
    // Chapter and stage joined by an underscore.
    EXPECT_EQ(prefs.getString("sNowNewChallenge"), "3_7");
    EXPECT_EQ(prefs.getString("sPlayingGameChapter"), "3");
    EXPECT_EQ(prefs.getString("sPlayingGameStg"), "7");
    EXPECT_EQ(app().iChallengeChapter, 3);
    EXPECT_EQ(app().iChallengeStgNum, 7);
    // The spent ticket and the recorded stage are saved at once, before the fade and the change of
    // scene.
    EXPECT_FALSE(prefs.hasUnsavedChanges());
}

TEST_F(LoadForGameTest, StockTicketIsSpentWhenNoFreeOneIsLeft) {
    enter(3, 7, 0, 4);
    ASSERT_TRUE(shown(kConfirm));
    EXPECT_TRUE(shown(kConfirm + "/Window/AM5"));
    EXPECT_FALSE(shown(kConfirm + "/Window/Ticket/Ticket1"));

    tap(kConfirm + "/Window/Btns/Yes");
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 3);
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 0);
    // The label follows the new stock of 3 while the pop-up is still open.
    EXPECT_EQ(text(kConfirm + "/Window/Text/StockTicket"), "3");
    EXPECT_EQ(prefs.getString("sNowNewChallenge"), "3_7");
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
}

TEST_F(LoadForGameTest, WithNoTicketAtAllTheConfirmationSaysSoAndYesStartsNothing) {
    enter(3, 7, 0, 0);
    ASSERT_TRUE(shown(kConfirm));
    // The same pop-up serves this case, with row 34 as its text in place of the question.
    EXPECT_EQ(text(kConfirm + "/Window/Text/Label"), line(34));
    EXPECT_TRUE(shown(kConfirm + "/Window/AM5"));
    EXPECT_FALSE(played("pera"));

    tap(kConfirm + "/Window/Btns/Yes");
    EXPECT_EQ(loadsAfter(2), Loads{});
    EXPECT_TRUE(shown(kConfirm));
    EXPECT_FALSE(shown("TopObj/AllNotActive"));
    EXPECT_FALSE(prefs.hasKey("sNowNewChallenge"));
}

TEST_F(LoadForGameTest, ASecondTapOnYesHitsTheBlockerAndSpendsNothingMore) {
    enter(3, 7, 3, 0);
    ObjRef yes = at(kConfirm + "/Window/Btns/Yes");
    ASSERT_TRUE(input->tapObject(yes));
    // No frame passes between the two taps. The first raises the blocker, which catches the
    // second, so a true result means that the tap was delivered and not that Yes received it.
    ASSERT_TRUE(input->tapObject(yes));
    world().step();
    // Down from 3 by one only; a second spend would leave 1.
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
    EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
}

// --- Accepting: the fade and the next scene --------------------------------------------------

class LoadForGameTargetTest : public LoadForGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadForGameTargetTest, AcceptingFadesHalfASecondThenRelaysToGameOrToTheChapterTitleCard) {
    const bool chapterEnd = GetParam();
    // Chooses the next scene: true leads to the chapter's title card, false straight to the game.
    app().bScGoToStart = chapterEnd;
    enter(3, 0, 1, 0);
    tap(kConfirm + "/Window/Btns/Yes");
    EXPECT_TRUE(shown("TopObj/AllNotActive"));
    ObjRef fade = at("MiddleObj/BlackFadeOut_Panel5(Clone)/Fade");
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->getComponent<TweenAlpha>()->duration, 0.5f);
    // The destination is already set at the tap; the fade only delays the move.
    EXPECT_EQ(app().strLoadScene, chapterEnd ? "StartStage" : "Game");
    // The two checks enclose the half-second fade: nothing has loaded after 0.4 s, and both the
    // relay and the target have by 0.6 s.
    EXPECT_EQ(loadsAfter(0.4), Loads{});
    EXPECT_EQ(loadsAfter(0.2), (Loads{"scene Load", chapterEnd ? "scene StartStage" : "scene Game"}));
}

INSTANTIATE_TEST_SUITE_P(AfterAStageOrAChapterEnd, LoadForGameTargetTest, ::testing::Bool());

// --- Declining ------------------------------------------------------------------------------

TEST_F(LoadForGameTest, DecliningAsksAboutTheMyPageAndYesGoesThereAfterTheLongerFade) {
    enter(3, 7, 2, 0);
    tap(kConfirm + "/Window/Btns/No");
    EXPECT_FALSE(at(kConfirm));
    ASSERT_TRUE(shown(kMyPageAsk));
    // This label shows the stored row as it is, with its '@' marks not replaced.
    EXPECT_EQ(text(kMyPageAsk + "/Window/Label1"), line(5, false));
    EXPECT_TRUE(played("button"));

    tap(kMyPageAsk + "/Window/Btns/Yes");
    EXPECT_TRUE(shown("TopObj/AllNotActive"));
    EXPECT_FLOAT_EQ(at("MiddleObj/BlackFadeOut_Panel5(Clone)/Fade")->getComponent<TweenAlpha>()->duration, 1.5f);
    // This fade takes 1.5 s, so nothing may load by 1.4 s and both scenes must have loaded by 1.6
    // s.
    EXPECT_EQ(loadsAfter(1.4), Loads{});
    EXPECT_EQ(loadsAfter(0.2), (Loads{"scene Load", "scene MyPage"}));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
}

TEST_F(LoadForGameTest, TheMyPageQuestionsNoAsksAboutTheNextStageAgain) {
    enter(3, 7, 2, 0);
    tap(kConfirm + "/Window/Btns/No");
    tap(kMyPageAsk + "/Window/Btns/No");
    // The old pop-up has to go and the question opens again, which takes more than the frame
    // inside tap().
    world().runFrames(2);
    EXPECT_TRUE(played("cancel"));
    EXPECT_FALSE(at(kMyPageAsk));
    ASSERT_TRUE(shown(kConfirm));
    tap(kConfirm + "/Window/Btns/Yes");
    // The reopened question works like the first one: its Yes spends a ticket, from 2 to 1.
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 1);
}

// The free-stage and replay pop-ups: [next stage, cleared, pop-up].
struct DeclineCase { int stage; bool cleared; std::string popup; };

class LoadForGameDeclineTest : public LoadForGameTest, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(LoadForGameDeclineTest, NoLeadsToTheMyPageQuestion) {
    const DeclineCase& c = GetParam();
    if (c.cleared) prefs.setString("sStage1_Comp", flags(28, {c.stage}));
    // Entered without any ticket, because declining must work even where Yes could not start the
    // stage.
    enter(1, c.stage, 0, 0);
    ASSERT_TRUE(shown(c.popup));
    tap(c.popup + "/PopUp/Label1/Btns/No");
    EXPECT_TRUE(played("cancel"));
    EXPECT_FALSE(at(c.popup));
    EXPECT_TRUE(shown(kMyPageAsk));
}

// Stage 3 is in the free range and not cleared. Stage 0 is outside that range, so its cleared flag
// is what brings up the replay pop-up.
INSTANTIATE_TEST_SUITE_P(FreeAndReplay, LoadForGameDeclineTest,
                         ::testing::Values(DeclineCase{3, false, kFree}, DeclineCase{0, true, kReplay}));

// --- Start-up -------------------------------------------------------------------------------

TEST_F(LoadForGameTest, WithoutNetworkOnlyTheOfflineNoticeShowsAndRetryReloadsTheSceneDirectly) {
    // Set before entering, since the scene decides at start-up whether to show the offline notice.
    network.setReachable(false);
    enter(3, 7, 2, 0);
    EXPECT_TRUE(shown("MiddleObj/NotNetLabel"));
    EXPECT_EQ(text("MiddleObj/NotNetLabel"), line(73));
    // The one child is the notice itself, so no pop-up was added beside it.
    EXPECT_EQ(at("MiddleObj")->childCount(), 1u);  // no pop-up
    EXPECT_EQ(app().goMiddleObj, at("MiddleObj"));

    network.setReachable(true);
    tap("MiddleObj/NotNetLabel/Retry");
    // A single load: Retry reloads this scene without passing through the "Load" relay.
    EXPECT_EQ(loadsAfter(0.6), Loads{"scene LoadForGame"});
    EXPECT_FALSE(shown("MiddleObj/NotNetLabel"));
    EXPECT_TRUE(shown(kConfirm));
}

TEST_F(LoadForGameTest, WithoutMusicTheQuestionComesAtOnce) {
    // With no music named there is nothing to fade. The scene is loaded directly because enter()
    // waits half a second, which would hide how soon the question appears.
    app().strBGMName.clear();
    prefs.setInt("iNowTicketNo", 2);
    PPManager::instance()->setPP("sNextChapter", "3");
    PPManager::instance()->setPP("sNextStg", "7");
    world().loadSceneNow("LoadForGame");
    world().runFrames(2);  // start pass, then the second step of the question
    EXPECT_TRUE(at(kConfirm));
}

TEST_F(LoadForGameTest, MusicFadesForPointFourSecondsThenOnlyTheSceneSoundsRemain) {
    AudioManager& audio = *AudioManager::instance();
    audio._SetData("stagestart", enumSoundType::BGM, false, 1.0f, true);
    audio._Play("stagestart");
    app().strBGMName = "stagestart";
    // Differs from the 1.0 given to the music, so the volumes read below must come from this
    // setting.
    app().fSEVolme = 0.75f;
    prefs.setInt("iNowTicketNo", 2);
    PPManager::instance()->setPP("sNextChapter", "3");
    PPManager::instance()->setPP("sNextStg", "7");
    world().loadSceneNow("LoadForGame");
    // At 0.3 s the fade is still running and the question must wait; at 0.5 s the fade is over.
    world().runSeconds(0.3);
    EXPECT_FALSE(at(kConfirm));
    world().runSeconds(0.2);
    EXPECT_TRUE(at(kConfirm));

    std::vector<std::string> names;
    // Slots without a source hold no sound and are skipped. The list must then contain the scene's
    // four effects in this order and no longer "stagestart".
    for (auto& slot : audio.C_SoundClass)
        if (slot.ASource) {
            names.push_back(slot.SoundName);
            EXPECT_EQ(slot.enSoundType, enumSoundType::SE) << slot.SoundName;
            EXPECT_FLOAT_EQ(slot.ASource->volume(), 0.75f) << slot.SoundName;
        }
    EXPECT_EQ(names, (std::vector<std::string>{"startbutton", "button", "cancel", "pera"}));
}

TEST_F(LoadForGameTest, ClosingTheLoginBonusPopUpDestroysIt) {
    enter(3, 7, 2, 0);
    // A bare object takes the place of the pop-up. What closeLoginPop destroys is found through
    // goLogin, so setting that reference is enough.
    ObjRef bonus = world().createObject("LogInBonus(Clone)", at("MiddleObj"));
    app().goLogin = bonus;
    EXPECT_TRUE(world().send("SceneManager", "closeLoginPop"));
    EXPECT_FALSE(bonus);
    EXPECT_FALSE(app().goLogin);
    EXPECT_TRUE(played("cancel"));
}

// The scene's time component: a due refill brings the next login-bonus day up over the
// question, and the bonus pop-up's close button reaches this scene's manager.
TEST_F(LoadForGameTest, DailyRefillHereShowsTheBonusDayAndItsCloseButtonClosesIt) {
    ScriptedTimeServer server;
    refillDueFrom(server);
    prefs.setInt("iLogInBonus", 2);
    enter(3, 7, 1, 4);
    EXPECT_EQ(server.queries, 1);
    // The refill brings the free tickets from 1 up to 5; it does not add five.
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
    EXPECT_EQ(prefs.getInt("iLogInBonus"), 3);
    const std::string bonus = "MiddleObj/LogInBonus(Clone)";
    ASSERT_TRUE(shown(bonus));
    EXPECT_EQ(app().goLogin, at(bonus));
    EXPECT_TRUE(shown(kConfirm));  // the question was asked all the same

    tap(bonus + "/Popup/Close");
    EXPECT_FALSE(at(bonus));
    EXPECT_FALSE(app().goLogin);
    EXPECT_TRUE(played("cancel"));
    EXPECT_TRUE(shown(kConfirm));
}

// A time server whose answers arrive only when the test lets them through, so a refill can
// land after the question has opened.
class HeldTimeServer : public ScriptedTimeServer {
public:
    bool released = false;
    std::unique_ptr<UdpRequest> exchangeUdp(const std::string& host, std::uint16_t port, Bytes request,
                                            std::chrono::milliseconds bound) override {
        // The base class takes the request and prepares its answer at once; the wrapper only holds
        // back the moment at which it counts as done.
        return std::make_unique<Held>(*this, ScriptedTimeServer::exchangeUdp(host, port, std::move(request), bound));
    }

private:
    struct Held : UdpRequest {
        Held(const HeldTimeServer& s, std::unique_ptr<UdpRequest> r) : server(s), inner(std::move(r)) {}
        // Reads the server's flag on every poll, so releasing the server also completes requests
        // sent earlier. The reference means that the server must outlive its requests.
        bool done() const override { return server.released && inner->done(); }
        const UdpReply& reply() const override { return inner->reply(); }
        const HeldTimeServer& server;
        std::unique_ptr<UdpRequest> inner;
    };
};

// The confirmation shows the counts as they are when the player answers: a refill landing
// while it is open redraws it (five icons, no 05:00 mark, the stock with the bonus day's
// tickets), also one that opened with no free ticket or saying no ticket was left.
TEST_F(LoadForGameTest, RefillLandingWhileTheQuestionIsOpenRedrawsIt) {
    struct Case { int free, stock; };
    // The question opens with one free ticket, with stock only, and with nothing at all, since
    // each draws it differently.
    for (Case c : {Case{1, 0}, Case{0, 3}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.stock) + " stock");
        HeldTimeServer server;
        refillDueFrom(server);
        prefs.setInt("iLogInBonus", 4);  // the refill brings bonus day 5: three stock tickets
        enter(3, 7, c.free, c.stock);
        ASSERT_TRUE(shown(kConfirm));
        // Before the refill, one free ticket lights only the first icon, and no free ticket shows
        // the AM5 mark instead.
        EXPECT_EQ(shown(kConfirm + "/Window/Ticket/Ticket1"), c.free == 1);
        EXPECT_FALSE(shown(kConfirm + "/Window/Ticket/Ticket2"));
        EXPECT_EQ(shown(kConfirm + "/Window/AM5"), c.free == 0);

        server.released = true;
        world().runFrames(3);
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
        EXPECT_EQ(prefs.getInt("iStockTicketNo"), c.stock + 3);
        ASSERT_TRUE(shown(kConfirm));
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(shown(kConfirm + "/Window/Ticket/Ticket" + std::to_string(i))) << i;
        EXPECT_FALSE(shown(kConfirm + "/Window/AM5"));
        EXPECT_EQ(text(kConfirm + "/Window/Text/StockTicket"), std::to_string(prefs.getInt("iStockTicketNo")));
        // Matters most for the case without tickets, which opened with row 34 and must no longer
        // say that none is left.
        EXPECT_NE(text(kConfirm + "/Window/Text/Label"), line(34));

        tap("MiddleObj/LogInBonus(Clone)/Popup/Close");  // the refill's bonus day came up over it
        tap(kConfirm + "/Window/Btns/Yes");
        // Yes works from the refilled count, 5 down to 4, even where the question opened with
        // nothing to spend; the stock stays untouched.
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), 4);
        EXPECT_EQ(prefs.getInt("iStockTicketNo"), c.stock + 3);
        EXPECT_EQ(loadsAfter(1), (Loads{"scene Load", "scene Game"}));
        // Restored before this round's server goes out of scope, or the platform would be left
        // pointing at a destroyed object.
        platform().network = &network;
        // Goes back to the title, so the next round enters the scene from there and not from the
        // game.
        app().strLoadScene = "Title";
        app().setMoveScene("Load");
        world().runFrames(4);
    }
}

}  // namespace
}  // namespace eng::test
