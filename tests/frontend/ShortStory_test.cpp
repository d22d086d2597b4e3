// The side-story index and the side stories, played through the bundled scenes: the lock by
// progress, each talk-only story from its index button through its script and back to the
// index, the music each one starts, the veils of story 1, and the interactive story 10 (the
// search for three people, the question and both of its routes out).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyCSVLoad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "frontend/SSChara1.h"
#include "frontend/SSChara10.h"
#include "stage/GameManager.h"
#include "tests/support/StageDriver.h"
#include "tests/support/GameTest.h"

namespace {

const std::string kUnlocked = std::string(30, '1') + "1" + "0";
const std::string kLocked = std::string(30, '1') + "0" + "1";

class ShortStoryTest : public eng::test::GameTest {
protected:
    void enterIndex(const std::string& stage5 = kUnlocked) {
        if (!play) {
            startGame();
            play = std::make_unique<StageDriver>(world());
        }
        prefs.setString("sStage5_Comp", stage5);
        app().strLoadScene = "ShortStory";
        app().setMoveScene("Load");
        if (world().activeScene() == "ShortStory") {
            ASSERT_TRUE(play->runUntil([&] { return world().activeScene() != "ShortStory"; }, 2));
        }
        ASSERT_TRUE(play->waitForScene("ShortStory"));
    }
    // Taps the index button of story n and runs until the story has started in "Game".
    void startStory(int n) {
        ASSERT_TRUE(play->tap(world().at("MiddleObj/Index/Story" + std::to_string(n))));
        ASSERT_TRUE(play->runUntil(
            [&] { return world().activeScene() == "Game" && play->stage() && play->stage()->isStarted(); }, 6));
    }
    // Plays talk after talk until the given talk has ended; the talks seen, in order.
    std::vector<int> playTalksThrough(int last) {
        std::vector<int> seen;
        while (seen.empty() || seen.back() != last) {
            if (!play->waitForTalk()) break;
            seen.push_back(currentTalk());
            // The way back to the index begins only with the end of the last talk.
            EXPECT_FALSE(world().findByName("BlackFadeOut_Panel5(Clone)", true)) << "talk " << seen.back();
            play->tapThroughTalk();
        }
        return seen;
    }
    int currentTalk() {
        const auto rows = play->talkRows();
        return rows.empty() ? 0 : std::stoi(rows.back().substr(5));
    }
    bool talkShown(int talk) {
        const std::string prefix = "talk " + std::to_string(talk) + " ";
        const auto rows = play->talkRows();
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
    }
    int sounds(const std::string& name) {
        const auto& t = world().log.trace();
        return int(std::count(t.begin(), t.end(), "sound " + name));
    }
    bool shown(const std::string& path) {
        eng::ObjRef o = world().at(path);
        return o && o->activeInHierarchy();
    }
    // Taps the talks on, a line at a time, until row `row` of talk `talk` is shown.
    bool playToRow(int talk, int row, double maxSeconds = 60) {
        const std::string want = "talk " + std::to_string(talk) + " " + std::to_string(row) + ":";
        const double end = world().time() + maxSeconds;
        while (world().time() < end) {
            const auto rows = play->talkRows();
            if (!rows.empty() && rows.back().rfind(want, 0) == 0) return true;
            if (play->talking()) play->tap(play->game()->goTap);
            world().runFrames(5);
        }
        return false;
    }
    // The veils of story 1 over the game scene.
    int veils() {
        int n = 0;
        for (const eng::ObjRef& child : play->game()->goMiddleObj->children())
            n += child && child->name() == "BlackFadeOut(Clone)";
        return n;
    }
    // The music loops playing now.
    std::vector<std::string> music() {
        std::vector<std::string> names;
        for (const auto& slot : audioManager().C_SoundClass)
            if (slot.ASource && slot.enSoundType == enumSoundType::BGM && slot.ASource->isPlaying())
                names.push_back(slot.SoundName);
        return names;
    }
    AppManager& app() { return *AppManager::instance(); }
    AudioManager& audioManager() { return *AudioManager::instance(); }

    std::unique_ptr<StageDriver> play;
};

// --- The index -----------------------------------------------------------------------------

TEST_F(ShortStoryTest, LockCoverFollowsTheTrueEndingFlag) {
    struct Case {
        const char* what;
        bool hasKey;
        std::string flags;
        bool locked;
    } cases[] = {
        {"no completion string", false, "", true},
        {"string too short", true, std::string(30, '1'), true},
        {"flag 30 is 0", true, kLocked, true},
        {"flag 30 is 1", true, kUnlocked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hasKey) {
            enterIndex(c.flags);
        } else {
            enterIndex();
            prefs.deleteKey("sStage5_Comp");
            world().loadSceneNow("ShortStory");
            world().step();
        }
        EXPECT_EQ(shown("TopObj/Lock"), c.locked);
        ASSERT_TRUE(world().at("TopObj/Lock/LockText"));
        const auto* label = world().at("TopObj/Lock/LockText")->getComponent<eng::Label>();
        if (c.locked) {
            EXPECT_EQ(label->text, MyCSVLoad::_TextReplacement(app().strAppManagerLoadText[33], '@'));
        }
    }
}

// The lock covers the story buttons only: a player who has not seen the true ending can still
// go back, and a tap on a covered story button starts nothing.
TEST_F(ShortStoryTest, LockedIndexKeepsTheWayBack) {
    enterIndex(kLocked);
    ASSERT_TRUE(shown("TopObj/Lock"));
    ASSERT_TRUE(play->tap(world().at("MiddleObj/Index/Story1")));
    EXPECT_FALSE(play->runUntil([&] { return app().bSSFlg; }, 1)) << "a story button under the lock";
    ASSERT_TRUE(play->tap(world().at("MiddleObj/Index/Back")));
    EXPECT_TRUE(play->waitForScene("MyPage"));
}

TEST_F(ShortStoryTest, EnteringTheIndexClearsAStorySetAndPlaysTheGalleryMusic) {
    enterIndex();
    app().bSSFlg = true;  // as after a game over in the interactive story
    app().iSSNum = 10;
    app().strBGMName = "normal";
    enterIndex();
    EXPECT_FALSE(app().bSSFlg);
    EXPECT_EQ(app().strBGMName, "gallery");
    EXPECT_TRUE(audioManager().isPlaySound("gallery"));
}

TEST_F(ShortStoryTest, BackButtonReturnsToTheMyPageWithoutAStory) {
    enterIndex();
    ASSERT_TRUE(play->tap(world().at("MiddleObj/Index/Back")));
    EXPECT_EQ(sounds("button"), 1);
    EXPECT_TRUE(shown("TopObj/AllNotActive"));
    const auto* fade = world().at("MiddleObj/BlackFadeOut_Panel5(Clone)/Fade")->getComponent<eng::TweenAlpha>();
    EXPECT_FLOAT_EQ(fade->duration, 3.0f);
    EXPECT_FALSE(app().bSSFlg);
    EXPECT_TRUE(play->waitForScene("MyPage", 5));
}

TEST_F(ShortStoryTest, AButtonNamingNoStoryStartsNothing) {
    enterIndex();
    for (const char* bad : {"0", "11", "x", ""}) {
        world().sendMessage(world().at("SceneManager"), "scGoToNextScene", eng::Args{bad});
        world().runSeconds(3.5);
        EXPECT_EQ(world().activeScene(), "ShortStory") << bad;
        EXPECT_FALSE(app().bSSFlg) << bad;
        EXPECT_EQ(sounds("startbutton"), 0) << bad;
    }
}

// --- Talk-only stories ---------------------------------------------------------------------

TEST_F(ShortStoryTest, EachTalkOnlyStoryPlaysItsScriptAndReturnsToTheIndex) {
    struct Case {
        int story, view;
        const char* music;
        int endTalk;
    } cases[] = {{1, 70, "no", 10},  {2, 50, "gallery", 10}, {3, 50, "no", 8},      {4, 18, "no", 9},
                 {5, 50, "no", 5},   {6, 50, "kanashi", 4},  {7, 21, "kanashi", 6}, {8, 50, "no", 6},
                 {9, 50, "no", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE("side story " + std::to_string(c.story));
        enterIndex();
        world().log.clear();
        startStory(c.story);
        EXPECT_TRUE(app().bSSFlg);
        EXPECT_EQ(app().iSSNum, c.story);
        StgBase* stage = play->stage();
        EXPECT_EQ(stage->info().name, "SSChara" + std::to_string(c.story));
        EXPECT_EQ(stage->iNowBg, c.view);
        EXPECT_EQ(app().strBGMName, c.music);
        EXPECT_FALSE(stage->bSerchInPossible);

        std::vector<int> expected(std::size_t(c.endTalk));
        for (int i = 0; i < c.endTalk; ++i) expected[std::size_t(i)] = i + 1;
        EXPECT_EQ(playTalksThrough(c.endTalk), expected);
        ASSERT_TRUE(play->waitForScene("ShortStory", 8));
        EXPECT_FALSE(talkShown(c.endTalk + 1));
        EXPECT_FALSE(app().bSSFlg);
    }
}

// The footer's menu is live during a story, and dead once its fade back has begun: pressed
// then, the story still goes back to the index with the store as it was.
TEST_F(ShortStoryTest, TheMenuPressedDuringTheFadeBackChangesNothing) {
    enterIndex();
    startStory(5);
    eng::ObjRef menuBtn = play->game()->goMenuBtn;
    ASSERT_TRUE(play->waitForTalk());
    play->tap(menuBtn);
    ASSERT_TRUE(play->runUntil([&] { return world().findByName("Menu(Clone)", false).valid(); }, 1)) << "the control";
    ASSERT_TRUE(play->runUntil([&] { return !play->game()->goAllNotActive->activeSelf(); }, 1));
    ASSERT_TRUE(play->tap(world().findByName("Menu(Clone)", false)->findChild("MenuClose")));
    ASSERT_TRUE(play->runUntil([&] { return !world().findByName("Menu(Clone)", false); }, 1));
    const int continueBefore = prefs.getInt("iPlayingGameContinue", -1);

    play->tapThroughTalk();
    EXPECT_EQ(playTalksThrough(5), (std::vector<int>{2, 3, 4, 5}));
    ASSERT_TRUE(world().findByName("BlackFadeOut_Panel5(Clone)", true));
    for (int press = 0; press < 4; ++press) {
        play->tap(menuBtn);
        play->runUntil([] { return false; }, 0.5);
        EXPECT_FALSE(world().findByName("Menu(Clone)", false)) << "press " << press;
    }
    ASSERT_TRUE(play->waitForScene("ShortStory", 8));
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), continueBefore);
}

TEST_F(ShortStoryTest, StoryMusicReplacesTheGalleryMusic) {
    enterIndex();
    const float volume = app().fBGMVolme;
    startStory(6);
    EXPECT_EQ(app().strBGMName, "kanashi");
    world().runSeconds(1.05);
    EXPECT_TRUE(audioManager().isPlaySound("kanashi"));
    EXPECT_NEAR(audioManager()._ReturnSoundVolume("kanashi"), volume, 1e-3);
    world().runSeconds(1.2);
    EXPECT_FALSE(audioManager().isPlaySound("gallery"));

    enterIndex();
    world().runSeconds(0.5);
    startStory(3);
    EXPECT_EQ(app().strBGMName, "no");
    world().runSeconds(2.2);
    EXPECT_FALSE(audioManager().isPlaySound("gallery"));
    EXPECT_FALSE(audioManager().isPlaySound("kanashi"));
}

// Story 1 played by taps: the dark of talk 3 row 7 lifts when talk 4's end builds view 70
// again, the white veil of talk 7 row 1 and the dark of its row 12 go at its row 15, and the
// top of the screen is clear for talks 8 to 10.
// Whatever the index played, a story from it plays its own music alone, or silence.
TEST_F(ShortStoryTest, AStoryFromTheIndexPlaysOnlyItsOwnMusic) {
    using Names = std::vector<std::string>;
    struct Case {
        int story;
        Names music;
    } cases[] = {{2, {"gallery"}}, {3, {}}, {6, {"kanashi"}}, {8, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("side story " + std::to_string(c.story));
        enterIndex();
        startStory(c.story);
        world().runSeconds(2.5);
        EXPECT_EQ(music(), c.music);
    }
}

// The gallery's story button: the gallery's music goes as the story starts, and once the
// story is over the index's music plays alone.
TEST_F(ShortStoryTest, AStoryFromTheGalleryStartsWithoutTheGallerysMusic) {
    using Names = std::vector<std::string>;
    enterIndex();  // the true ending seen
    prefs.setString("sGalleryCard", "000000010");
    app().strLoadScene = "Gallery";
    app().setMoveScene("Load");
    ASSERT_TRUE(play->waitForScene("Gallery"));
    world().runSeconds(2.5);
    EXPECT_EQ(music(), Names{"gallery"});
    ASSERT_TRUE(play->tap(world().at("Panels/GallerySelect/Tiles/Tile8/Story")));
    ASSERT_TRUE(play->runUntil(
        [&] { return world().activeScene() == "Game" && play->stage() && play->stage()->isStarted(); }, 6));
    EXPECT_EQ(app().iSSNum, 8);
    world().runSeconds(2.5);
    EXPECT_EQ(music(), Names{});
    ASSERT_TRUE(playToRow(6, 0));
    play->tapThroughTalk();
    ASSERT_TRUE(play->waitForScene("ShortStory", 8));
    world().runSeconds(2.5);
    EXPECT_EQ(music(), Names{"gallery"});
}

TEST_F(ShortStoryTest, StoryOneVeilsLiftWhereTheScriptSays) {
    enterIndex();
    startStory(1);
    auto* s = dynamic_cast<SSChara1*>(play->stage());
    ASSERT_TRUE(s);
    ASSERT_TRUE(playToRow(3, 6));
    EXPECT_EQ(veils(), 0);
    ASSERT_TRUE(playToRow(3, 7));
    ASSERT_TRUE(s->goFade);
    EXPECT_EQ(veils(), 1);
    EXPECT_EQ(s->goFade->getComponent<eng::Sprite>()->depth, 90);
    EXPECT_FLOAT_EQ(s->goFade->getComponent<eng::TweenAlpha>()->duration, 3.0f);
    EXPECT_FLOAT_EQ(s->goFade->localPosition.y, 555);
    ASSERT_TRUE(playToRow(4, 1));
    EXPECT_EQ(veils(), 1) << "still dark while he falls asleep";
    ASSERT_TRUE(playToRow(5, 0));
    EXPECT_EQ(veils(), 0) << "view 70 built again for the dream";
    EXPECT_FALSE(s->goFade);

    ASSERT_TRUE(playToRow(7, 1));
    ASSERT_TRUE(s->goFade);
    EXPECT_EQ(veils(), 1);
    auto* sprite = s->goFade->getComponent<eng::Sprite>();
    EXPECT_EQ(sprite->depth, 70);
    EXPECT_EQ(sprite->color, eng::Color::from8(255, 255, 255, 70));
    EXPECT_FALSE(s->goFade->getComponent<eng::TweenAlpha>()->enabled());
    EXPECT_FLOAT_EQ(s->goFade->localPosition.y, 555);
    ASSERT_TRUE(playToRow(7, 11));
    EXPECT_EQ(veils(), 1) << "the white veil stays through the talk";
    ASSERT_TRUE(playToRow(7, 12));
    ASSERT_TRUE(s->goFade2);
    EXPECT_EQ(veils(), 2);
    EXPECT_FLOAT_EQ(s->goFade2->getComponent<eng::TweenAlpha>()->duration, 3.0f);
    ASSERT_TRUE(playToRow(7, 15));
    EXPECT_EQ(veils(), 0);
    for (int talk = 8; talk <= 10; ++talk) {
        ASSERT_TRUE(playToRow(talk, 0));
        EXPECT_EQ(veils(), 0) << "talk " << talk;
    }
    play->tapThroughTalk();
    EXPECT_TRUE(play->waitForScene("ShortStory", 8));
}

// The skip button ends talk 7 without its row 15: its veils go with the talk all the same.
TEST_F(ShortStoryTest, StoryOneVeilsGoWhenTalkSevenIsSkipped) {
    enterIndex();
    startStory(1);
    ASSERT_TRUE(playToRow(7, 12));
    ASSERT_EQ(veils(), 2);
    ASSERT_TRUE(play->runUntil([&] { return play->game()->goSkip->activeInHierarchy(); }, 2));
    ASSERT_TRUE(play->tap(play->game()->goSkip));
    EXPECT_EQ(veils(), 0);
    ASSERT_TRUE(playToRow(8, 0));
    EXPECT_EQ(veils(), 0);
}

TEST_F(ShortStoryTest, TalkEndsClearTheStillAndTheStandingFigure) {
    enterIndex();
    startStory(8);
    StgBase* s = play->stage();
    eng::ObjRef figure = s->GC_GameManager->goFullBody;
    ASSERT_TRUE(figure);
    s->goStill = world().createObject("Still", {});
    figure->setActive(true);
    s->setEndTalkOption({"2", "", "", "", "", "", "", "", "", ""});
    world().step();
    EXPECT_FALSE(s->goStill);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_EQ(world().activeScene(), "Game");  // talk 2 is not the story's last
}

// Story 8 played by taps: the photograph of the room comes with talk 3 row 3, and the cross
// on the heater appears with row 5, the row that tells of it.
TEST_F(ShortStoryTest, StoryEightMarksTheHeaterInThePhotograph) {
    enterIndex();
    startStory(8);
    StgBase* s = play->stage();
    ASSERT_TRUE(playToRow(3, 4));
    ASSERT_TRUE(s->goStill);
    EXPECT_EQ(s->goStill->name(), "still_roomphoto(Clone)");
    eng::ObjRef mark = s->goStill->findChild("batsu");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->activeInHierarchy());
    ASSERT_TRUE(playToRow(3, 5));
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->activeInHierarchy());
    ASSERT_TRUE(playToRow(4, 0));
    EXPECT_FALSE(s->goStill) << "the photograph goes with its talk";
}

// --- The interactive story -----------------------------------------------------------------

class InteractiveStoryTest : public ShortStoryTest {
protected:
    SSChara10& story() { return *dynamic_cast<SSChara10*>(play->stage()); }
    void openSearch() {
        ASSERT_TRUE(play->runUntil([&] { return !play->talking() && !story().bAutoFadeMoveTalk; }, 5));
        if (!story().bSearchMenuOpen) story().openFooterMenu({"Search", "SoundOff"});
        ASSERT_TRUE(play->runUntil(
            [&] { return story().bSearchMenuOpen && !story().GC_GameManager->goAllNotActive->activeInHierarchy(); },
            3));
    }
    // Taps a hotspot of the shown view with the search open, then plays the talk it opens.
    void talkTo(const std::string& hotspot) {
        openSearch();
        ASSERT_TRUE(story().goBg && story().goBg->findChild(hotspot)) << hotspot;
        ASSERT_TRUE(play->tap(story().goBg->findChild(hotspot)));
        ASSERT_TRUE(play->talking());
        play->tapThroughTalk();
    }
    void playToQuestion() {
        enterIndex();
        startStory(10);
        reachQuestion();
    }
    void reachQuestion() {
        if (!talkShown(1)) {
            ASSERT_TRUE(play->waitForTalk());
        }
        ASSERT_EQ(currentTalk(), 1);
        play->tapThroughTalk();
        for (const char* who : {"bg_hyoutan_rotensyou", "bg_hyoutan_tiyo", "bg_hyoutan_sumire"}) talkTo(who);
        ASSERT_TRUE(play->waitForTalk(5));
        EXPECT_EQ(currentTalk(), 5);
        play->tapThroughTalk();
        ASSERT_TRUE(play->runUntil([&] { return bool(story().goQuestionMenu); }, 2));
    }
};

TEST_F(InteractiveStoryTest, StartsOnViewSixteenWithSearchOfferedAndItsMusic) {
    enterIndex();
    startStory(10);
    EXPECT_EQ(story().iNowBg, 16);
    EXPECT_TRUE(story().bSerchInPossible);
    EXPECT_EQ(app().strBGMName, "normal");
    EXPECT_FALSE(story().bSumireTalked || story().bTiyoTalked || story().bRotensyouTalked);
}

TEST_F(InteractiveStoryTest, HotspotsDoNothingWhileTheSearchIsClosed) {
    enterIndex();
    startStory(10);
    playTalksThrough(1);
    world().log.clear();
    for (const char* name : {"bg_hyoutan_tiyo", "table", "key"}) story().setBgCollider({name});
    world().runSeconds(0.5);
    EXPECT_EQ(sounds("button"), 0);
    EXPECT_FALSE(story().bTiyoTalked);
    EXPECT_FALSE(play->talking());
}

TEST_F(InteractiveStoryTest, EachHotspotOpensItsTalk) {
    struct Case {
        const char* hotspot;
        int talk;
    } cases[] = {{"bg_hyoutan_tiyo", 2}, {"bg_hyoutan_rotensyou", 3}, {"bg_ookawa1_makurae", 12}, {"table", 13}};
    enterIndex();
    startStory(10);
    playTalksThrough(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        openSearch();
        world().log.clear();
        story().setBgCollider({c.hotspot});
        EXPECT_EQ(sounds("button"), 1);
        EXPECT_FALSE(story().bSearchMenuOpen);
        EXPECT_TRUE(story().bSearchModeTalking);
        ASSERT_TRUE(play->talking());  // opened within the tap
        EXPECT_EQ(currentTalk(), c.talk);
        play->tapThroughTalk();
        // The search reopens after the talk.
        EXPECT_TRUE(play->runUntil([&] { return story().bSearchMenuOpen; }, 3));
    }
    openSearch();
    story().setBgCollider({"elsewhere"});
    world().runSeconds(0.5);
    EXPECT_FALSE(play->talking());
}

TEST_F(InteractiveStoryTest, ViewEighteenFollowsOnlyOnceAllThreeHaveTalked) {
    enterIndex();
    startStory(10);
    playTalksThrough(1);
    talkTo("bg_hyoutan_rotensyou");
    talkTo("bg_hyoutan_tiyo");
    talkTo("bg_hyoutan_tiyo");  // the same person twice counts once
    world().runSeconds(3.5);
    EXPECT_EQ(story().iNowBg, 16);
    EXPECT_FALSE(talkShown(5));

    talkTo("bg_hyoutan_sumire");
    EXPECT_TRUE(story().bSumireTalked && story().bTiyoTalked && story().bRotensyouTalked);
    EXPECT_FALSE(story().bSearchModeTalking);
    EXPECT_TRUE(story().GC_GameManager->goAllNotActive->activeInHierarchy());
    ASSERT_TRUE(play->runUntil([&] { return story().iNowBg == 18; }, 2));
    ASSERT_TRUE(story().goBg);
    EXPECT_EQ(story().goBg->name(), "Bg18(Clone)");
    ASSERT_TRUE(play->waitForTalk(2));
    EXPECT_EQ(currentTalk(), 5);
    EXPECT_FALSE(story().GC_GameManager->goAllNotActive->activeInHierarchy());
}

TEST_F(InteractiveStoryTest, RightAnswerLeadsOnAndTheKeyEndsAtTheTitle) {
    playToQuestion();
    world().log.clear();
    ASSERT_TRUE(play->answer("The last one"));  // answer 4
    ASSERT_TRUE(story().goQuestionMenu);
    EXPECT_TRUE(story().goQuestionMenu->findChild("Ans4")->getComponent<eng::TweenColor>()->enabled());
    EXPECT_TRUE(story().GC_GameManager->goAllNotActive->activeInHierarchy());
    ASSERT_TRUE(play->waitForTalk(2));
    EXPECT_EQ(currentTalk(), 10);
    EXPECT_FALSE(story().goQuestionMenu);
    EXPECT_TRUE(story().strQuestionText.empty());
    play->tapThroughTalk();
    ASSERT_TRUE(play->waitForTalk(3));
    EXPECT_EQ(currentTalk(), 11);
    play->tapThroughTalk();

    // The key of the view goes at once with the tap.
    eng::ObjRef key = story().goBg->findChild("key");
    ASSERT_TRUE(key);
    talkTo("key");
    EXPECT_FALSE(key->activeSelf());
    EXPECT_TRUE(talkShown(14));
    ASSERT_TRUE(play->waitForTalk(3));
    EXPECT_EQ(currentTalk(), 15);
    play->tapThroughTalk();
    EXPECT_FALSE(app().bSSFlg);  // cleared before the fade
    EXPECT_EQ(world().activeScene(), "Game");
    ASSERT_TRUE(play->waitForScene("Title", 6));
    EXPECT_FALSE(app().bSSFlg);
}

// From the index into story 10 and on to the title: one music loop at each point, never the
// one before it still looping underneath.
TEST_F(InteractiveStoryTest, OneMusicLoopFromTheIndexThroughTheStoryToTheTitle) {
    using Names = std::vector<std::string>;
    enterIndex();
    world().runSeconds(2.5);  // the title's music fades out under the index's
    EXPECT_EQ(music(), Names{"gallery"});
    startStory(10);
    world().runSeconds(2.5);
    EXPECT_EQ(music(), Names{"normal"});
    reachQuestion();
    ASSERT_TRUE(play->answer("The last one"));
    for (int talk : {10, 11}) {
        ASSERT_TRUE(play->waitForTalk(3));
        EXPECT_EQ(currentTalk(), talk);
        play->tapThroughTalk();
    }
    talkTo("key");
    ASSERT_TRUE(play->waitForTalk(3));
    EXPECT_EQ(currentTalk(), 15);
    EXPECT_EQ(music(), Names{"normal"});
    play->tapThroughTalk();
    ASSERT_TRUE(play->waitForScene("Title", 6));
    world().runSeconds(2.5);
    EXPECT_EQ(music(), Names{"title"});
}

// The key's talk ends the story: its fade to the title takes every press, the footer's menu
// among them, and the title is reached once.
TEST_F(InteractiveStoryTest, TheFadeToTheTitleTakesThePresses) {
    playToQuestion();
    ASSERT_TRUE(play->answer("The last one"));
    for (int talk : {10, 11}) {
        ASSERT_TRUE(play->waitForTalk(3)) << talk;
        play->tapThroughTalk();
    }
    talkTo("key");
    ASSERT_TRUE(play->waitForTalk(3));
    world().log.clear();
    play->tapThroughTalk();
    ASSERT_TRUE(world().findByName("BlackFadeOut_Panel5(Clone)", true));
    for (int press = 0; press < 4; ++press) {
        play->tap(play->game()->goMenuBtn);
        play->runUntil([] { return false; }, 0.5);
        EXPECT_FALSE(world().findByName("Menu(Clone)", false)) << "press " << press;
    }
    ASSERT_TRUE(play->waitForScene("Title", 6));
    const std::vector<std::string> loads = sceneLoads();
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "scene Title"), 1);
}

// The game over ends the story: a stage started afterwards must not be story 10 again.
TEST_F(InteractiveStoryTest, WrongAnswerEndsInTheGameOverAndTheStoryIsOver) {
    playToQuestion();
    ASSERT_TRUE(play->answer("The white one"));  // answer 3
    ASSERT_TRUE(play->waitForTalk(2));
    EXPECT_EQ(currentTalk(), 8);
    play->tapThroughTalk();
    ASSERT_TRUE(play->waitForTalk(3));
    EXPECT_EQ(currentTalk(), 9);
    play->tapThroughTalk();
    ASSERT_TRUE(play->waitForScene("GameOver", 8));
    EXPECT_FALSE(app().bSSFlg);
    EXPECT_FALSE(app().bEndingFlg);
}

TEST_F(InteractiveStoryTest, AnswerToAQuestionNoLongerShownPlaysNothing) {
    playToQuestion();
    story().GC_GameManager->uilFullLabel->text = "something else";
    ASSERT_TRUE(play->answer("The last one"));
    world().runSeconds(2);
    EXPECT_FALSE(talkShown(10));
    EXPECT_FALSE(story().goQuestionMenu);
    EXPECT_TRUE(story().strQuestionText.empty());
}

}  // namespace
