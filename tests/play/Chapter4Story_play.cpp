// Chapter 4's scene, question, ending and route-switch stages played on the bundled pack, each
// route out followed to the scene it loads with what it writes checked in the store.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "chapters/chapter4/CountdownChoice.h"
#include "chapters/chapter4/EndingStages.h"
#include "chapters/chapter4/RouteSwitchStages.h"
#include "tests/play/Chapter4Play.h"

namespace {

// Adds two helpers to the chapter fixture: one steps a talk to an exact row so that effects can be
// checked on either side of it, the other reads a sprite's tint for the day and night comparisons.
class Chapter4Story : public Chapter4Play {
protected:
    // Taps on until the given row of the running talk is shown.
    bool tapUntilRow(int talk, int row) {
        // The colon closes the row number, so a search for row 1 does not stop at "talk 1 14:".
        const std::string want = "talk " + std::to_string(talk) + " " + std::to_string(row) + ":";
        for (int taps = 0; taps < 400; ++taps) {
            // The last row is tested before each tap, so a row already on show is not tapped away.
            // seen_ is left alone, which is why playTalk can still finish the same talk
            // afterwards.
            const auto rows = play->talkRows();
            if (!rows.empty() && rows.back().rfind(want, 0) == 0) return true;
            play->tap(gm().goTap);
            world().runFrames(5);
        }
        return false;
    }
    eng::Color spriteColour(const eng::ObjRef& obj) { return obj->getComponent<eng::Sprite>()->color; }
};

// The tint the night views are compared with. The comparison is exact, so a change to the tint in
// a stage has to be made here too.
const eng::Color kNight = eng::Color::from8(140, 140, 210, 255);

// --- Scene stages --------------------------------------------------------------------------

TEST_F(Chapter4Story, SceneStagesPlayTheirTalksAndLeaveToTheNextStage) {
    struct Case {
        int stage;
        std::vector<int> talks;
        int next;
        const char* music;  // recorded as the music; nullptr: the stage keeps the one before
    } cases[] = {
        {0, {1, 2, 3, 4}, 1, "kowai"},    {3, {1, 2, 3}, 4, "suiri2"},   {5, {1, 2, 3}, 6, "normal"},
        {6, {1, 2, 3, 4}, 7, "kowai"},    {10, {1}, 11, "kowai"},         {11, {1}, 12, "kowai"},
        {14, {1}, 15, "normal"},          {15, {1, 2}, 16, "normal"},     {16, {1}, 17, "normal"},
        {17, {1, 2}, 18, "kanashi"},      {18, {1, 2}, 19, nullptr},      {19, {1, 2}, 20, "suiri2"},
        {20, {1, 2}, 21, "suiri2"},       {27, {1, 2}, 28, "no"},         {31, {1, 2}, 32, "suiri2"},
        {33, {1, 2}, 34, "suiri2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage 4_" + std::to_string(c.stage));
        // A marker no stage would record. Stage 18 expects it back untouched, which shows that the
        // stage left the music alone; in the other cases it has to be replaced. Before the game
        // has first started there may be no app to mark.
        if (AppManager* a = AppManager::instance()) a->strBGMName = "before";
        enterStage(c.stage);
        EXPECT_EQ(app().strBGMName, c.music ? c.music : "before");
        // Stage 27 records "no" as its music, so that case checks the recorded name and does not
        // ask for a sound of that name to be playing.
        if (c.music && std::string(c.music) != "no") {
            EXPECT_TRUE(AudioManager::instance()->isPlaySound(c.music));
        }
        playTalks(c.talks);
        expectResult(c.stage, c.next);
    }
}

TEST_F(Chapter4Story, Stage2GainsItem32AndTalk2WaitsForItsZoomToClose) {
    enterStage(2);
    EXPECT_TRUE(viewChildShown("ori"));
    EXPECT_TRUE(viewChildShown("box1"));
    playTalk(1);
    // The item's zoom comes up after talk 1 and holds talk 2 back. Two idle seconds prove the
    // wait, and tapping "batu" releases it; without that tap the following playTalks would time
    // out.
    ASSERT_TRUE(play->runUntil([&] { return shown(gm().goItemBack); }, 2));
    EXPECT_TRUE(stg().bItem32Get);
    EXPECT_TRUE(idle(2)) << "talk 2 opened before the zoom was closed";
    ASSERT_TRUE(tapPath(gm().goItemBack->findChild("batu")));
    playTalks({2, 3});
    expectResult(2, 3);
}

TEST_F(Chapter4Story, ViewDressingsAndRowEffectsOfTheSceneStages) {
    {
        SCOPED_TRACE("4_5: the seniors by how often a view was built");
        enterStage(5);
        EXPECT_TRUE(viewChildShown("bg_syokudou_senpai1"));
        EXPECT_FALSE(viewChildShown("bg_syokudou_senpai2"));
        playTalk(1);
        // Waits for the view's number and for a live view object, so that the children are not
        // looked up in the view before. The first view shows one senior and the third shows both.
        ASSERT_TRUE(play->runUntil([&] { return stg().iNowBg == 1 && stg().goBg; }, 2));
        EXPECT_TRUE(viewChildShown("bg_senpai"));
        playTalk(2);
        ASSERT_TRUE(play->runUntil([&] { return stg().iNowBg == 2 && stg().goBg; }, 2));
        EXPECT_TRUE(viewChildShown("bg_syokudou_senpai1"));
        EXPECT_TRUE(viewChildShown("bg_syokudou_senpai2"));
        playTalk(3);
        expectResult(5, 6);
    }
    {
        SCOPED_TRACE("4_17: the still's hand at row 15");
        // The later blocks use reenter, which leaves the store as the game has written it so far
        // instead of seeding it again.
        reenter(17);
        ASSERT_TRUE(expectTalk(1));
        // Row 14 is checked first, so that the hand is known to appear with row 15 and not
        // earlier. The playTalks call below names talk 1 again because its remaining rows still
        // have to be tapped through.
        ASSERT_TRUE(tapUntilRow(1, 14));
        ASSERT_TRUE(stg().goStill);
        EXPECT_FALSE(shown(stg().goStill->findChild("te")));
        ASSERT_TRUE(tapUntilRow(1, 15));
        EXPECT_TRUE(shown(stg().goStill->findChild("te")));
        playTalks({1, 2});
        expectResult(17, 18);
    }
    {
        SCOPED_TRACE("4_31: the old film until talk 1 ends");
        reenter(31);
        ASSERT_TRUE(stg().goKaisouEffect);
        EXPECT_EQ(stg().goKaisouEffect->name(), "OldfilmEffectGameAsyu(Clone)");
        playTalk(1);
        // Checked as soon as playTalk(1) returns, so the film has to be gone by the end of that
        // talk and not merely some time during talk 2.
        EXPECT_FALSE(stg().goKaisouEffect);
        playTalk(2);
        expectResult(31, 32);
    }
    {
        SCOPED_TRACE("4_33: the white fade from row 13 until talk 1 ends");
        reenter(33);
        ASSERT_TRUE(expectTalk(1));
        ASSERT_TRUE(tapUntilRow(1, 12));
        EXPECT_FALSE(world().findByName("WhiteFadeOut(Clone)", true));
        ASSERT_TRUE(tapUntilRow(1, 13));
        EXPECT_TRUE(world().findByName("WhiteFadeOut(Clone)", true));
        playTalk(1);
        EXPECT_FALSE(world().findByName("WhiteFadeOut(Clone)", true));
        playTalk(2);
        expectResult(33, 34);
    }
}

// --- Question stages -----------------------------------------------------------------------

TEST_F(Chapter4Story, Stage12EachAnswerLeadsOnOnlyAfterTalk4) {
    struct Case {
        std::vector<std::string> answers;
        std::vector<int> talks;  // after talk 1
        bool right;
    } cases[] = {
        {{"The doctor"}, {3, 4}, true},
        {{"The guard", "The doctor"}, {2, 3, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.front());
        enterStage(12);
        EXPECT_EQ(app().strBGMName, "kowai");
        playTalk(1);
        std::size_t a = 0;
        for (int t : c.talks) {
            // Talks 2 and 3 are each opened by an answer, so the next label is used up before
            // them; talk 4 follows by itself. With "The guard" first the order is guard, talk 2,
            // doctor, talk 3, talk 4.
            if (t == 2 || t == 3) {
                ASSERT_TRUE(answer(c.answers[a++]));
                if (t == 2) {
                    playTalk(2);
                    EXPECT_FALSE(stg().bQuestionAns) << "a wrong answer leaves the mark as it was";
                    continue;
                }
            }
            playTalk(t);
        }
        EXPECT_EQ(stg().bQuestionAns, c.right);
        expectResult(12, 13);
    }
}

TEST_F(Chapter4Story, Stage21FirstQuestionReadsTheTrustAndTheSecondStoresTheLetterChoice) {
    struct Case {
        std::optional<std::string> trust;  // "sFuwaShinrai"; none: no key
        // Just "111" leads straight to talk 4. One zero, as in "110" or "011", or no key at all
        // puts talk 3 in between.
        int afterRightAnswer;
        const char* secondAnswer;
        int letter;  // "iTegamiSansei" stored
        std::vector<int> toTheEnd;
    } cases[] = {
        {"111", 4, "I agree", 1, {5, 7, 9}},        {"110", 3, "I do not agree", 0, {6, 8, 9}},
        {"011", 3, "I agree", 1, {5, 7, 9}},        {"000", 3, "I do not agree", 0, {6, 8, 9}},
        {std::nullopt, 3, "I agree", 1, {5, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trust.value_or("no key"));
        // The store lives through all rounds of the loop, so the round without a key has to delete
        // what the round before left.
        if (c.trust)
            prefs.setString("sFuwaShinrai", *c.trust);
        else
            prefs.deleteKey("sFuwaShinrai");
        // Neither answer stores 7, so finding 1 or 0 later proves that the game wrote it in this
        // round.
        prefs.setInt("iTegamiSansei", 7);
        enterStage(21);
        EXPECT_EQ(app().strBGMName, "kintyou");
        playTalk(1);
        ASSERT_TRUE(answer("I trust you"));
        ASSERT_TRUE(expectTalk(c.afterRightAnswer));
        EXPECT_TRUE(stg().bQuestionAns);
        // Talk 3 is an extra step: after it, or directly after the answer, talk 4 asks the second
        // question.
        if (c.afterRightAnswer == 3) playTalk(3);
        playTalk(4);
        ASSERT_TRUE(answer(c.secondAnswer));
        // Talk 5 or 6 has opened but not been tapped through when the store is read, so the choice
        // must have been written by then and not at the end of the stage.
        ASSERT_TRUE(expectTalk(c.toTheEnd.front()));
        EXPECT_EQ(prefs.getInt("iTegamiSansei", -1), c.letter) << "stored as soon as it is answered";
        playTalks(c.toTheEnd);
        // Stage 22 is passed over, because it is the ending that the bad answer leads to.
        expectResult(21, 23);
    }
}

// The answer is taken only while the label still reads the asking row exactly as set, so
// line-break marks, the name mark, Japanese text and trailing blanks must all survive.
TEST_F(Chapter4Story, TextGuardedAnswerOpensItsTalkWhateverTheQuestionText) {
    namespace fs = std::filesystem;
    // The whole resource tree is copied into the test's data directory, so that one script can be
    // replaced without touching the bundled one.
    const fs::path root = dataDir / "resources";
    fs::copy(eng::test::resourceDir(), root, fs::copy_options::recursive);
    {
        // Binary mode keeps the "\r\n" written below as it is on every platform.
        std::ofstream f(root / "CSV/stg4_12.csv", std::ios::binary | std::ios::trunc);
        // Writes one tab-separated script row. Columns a row does not use stay empty but keep
        // their tabs, since a missing tab would shift the ones after it. The music name goes into
        // the row that starts with "Who", which is the first.
        auto row = [&](const std::string& text, const char* mark, const char* q, const char* fade, const char* jump) {
            f << text << "\t08\t\t\t" << mark << "\t\t\t\t\t\t" << (text.rfind("Who", 0) == 0 ? "kowai" : "") << "\t"
              << q << "\t\t" << fade << "\t" << jump << "\t\r\n";
        };
        // Each of the four rows carries "End" and so makes a talk of its own, numbered 1 to 4. The
        // right answer opens talk 3, whose jump column leads to 4, and talk 2 is never shown. The
        // two blanks at the end of the question are part of the test.
        row("Who had the key?@Think, %, \xE9\x8D\xB5\xE3\x81\xAF\xE8\xAA\xB0\xE3\x81\x8C\xEF\xBC\x9F  ", "End",
            "2-The doctor-The guard", "", "");
        row("The guard never carries keys.", "End", "", "", "");
        row("Yes, the doctor.", "End", "", "0.5b", "4");
        row("Keep it to yourself.", "End", "", "", "");
    }
    // The world is built on the copied tree and the driver is set here, because enterStage would
    // otherwise call startGame and start the game itself.
    makeWorld(root.string());
    world().loadSceneNow("PreTitle");
    world().runFrames(3);
    play = std::make_unique<StageDriver>(world());
    enterStage(12);
    playTalk(1);
    ASSERT_TRUE(answer("The doctor"));
    playTalks({3, 4});
    expectResult(12, 13);
}

// --- Ending stages -------------------------------------------------------------------------

TEST_F(Chapter4Story, Stage21BadBranchEntersEnding06WhichClosesOnItsPanelAndTheTitle) {
    enterStage(21);
    playTalk(1);
    ASSERT_TRUE(answer("Not completely"));
    playTalk(2);
    expectEnding(22);
    EXPECT_EQ(prefs.getString("sStage4_Comp", "")[21], '1');
    EXPECT_EQ(app().strBGMName, "normal");
    // Taken while the first build is on show, to prove that the day view differs from the night
    // tint; otherwise the check after the second build could pass without any change.
    const eng::Color day = spriteColour(stg().goBg->findChild("1"));
    EXPECT_NE(day, kNight);
    playTalk(1);
    playTalk(2);
    // The tint is read once the stage counts its second build; before that, goBg may still be the
    // day view.
    ASSERT_TRUE(play->runUntil([&] { return as<Stg4_22>().iBg3No == 2; }, 2));
    EXPECT_EQ(spriteColour(stg().goBg->findChild("1")), kNight) << "the second build is the night view";
    EXPECT_FALSE(viewChildShown("1/LightEffect"));
    EXPECT_EQ(spriteColour(stg().goBg->findChild("1/bed_tetu")), kNight);
    playTalk(3);
    ASSERT_TRUE(expectTalk(4));
    ASSERT_TRUE(tapUntilRow(4, 12));
    // The red object appears at row 12 of talk 4 and outlives the talk, so it is examined here
    // while it is certain to exist.
    ASSERT_TRUE(as<Stg4_22>().goRedObj);
    auto* red = as<Stg4_22>().goRedObj->getComponent<eng::Sprite>();
    EXPECT_EQ(red->depth, 70);
    EXPECT_EQ(as<Stg4_22>().goRedObj->localPosition.y, 555);
    EXPECT_FLOAT_EQ(as<Stg4_22>().goRedObj->getComponent<eng::TweenAlpha>()->duration, 3.0f);
    playTalk(4);
    // The two waits enclose the two seconds: after 1.9 s the object must still be there, after 2.1
    // s it must be gone.
    world().runSeconds(1.9);
    EXPECT_TRUE(as<Stg4_22>().goRedObj);
    world().runSeconds(0.2);
    EXPECT_FALSE(as<Stg4_22>().goRedObj) << "the red fade goes 2 s after the last talk";
    expectPanelAndTitle("06");
}

TEST_F(Chapter4Story, Endings08And09StopTheirEarthquakeBeforeThePanel) {
    {
        SCOPED_TRACE("4_35");
        enterStage(35);
        // Entering the stage directly skips the route that raises this flag. Without it, the check
        // in expectPanelAndTitle that the flag is lowered would prove nothing.
        app().bEndingFlg = true;  // as the ending route from stage 34 leaves it
        EXPECT_EQ(app().strBGMName, "gogogo");
        playTalk(1);
        EXPECT_TRUE(stg().bQuakeStatus);
        ASSERT_TRUE(expectTalk(2));
        ASSERT_TRUE(tapUntilRow(2, 13));
        EXPECT_TRUE(as<Stg4_35>().goFadeTmp);
        playTalk(2);
        EXPECT_FALSE(stg().bQuakeStatus);
        expectPanelAndTitle("08");
    }
    {
        SCOPED_TRACE("4_36");
        reenter(36);
        // The way to the title at the end of the 4_35 block lowered the flag, so it has to be
        // raised again.
        app().bEndingFlg = true;
        playTalk(1);
        ASSERT_TRUE(play->runUntil([&] { return stg().bQuakeStatus; }, 2)) << "the jump to talk 2 starts the quake";
        EXPECT_TRUE(stg().goGareki);
        // The rubble goes while talks 2 and 3 play but the quake runs on to the end of talk 7, so
        // the two are checked separately.
        playTalks({2, 3});
        EXPECT_FALSE(stg().goGareki);
        EXPECT_TRUE(stg().bQuakeStatus) << "the shaking goes on";
        playTalk(4);
        EXPECT_FALSE(stg().goGareki) << "a jump while the quake runs does not restart it";
        playTalk(5);
        ASSERT_TRUE(play->runUntil([&] { return stg().iNowBg == 4 && stg().goBg; }, 2));
        EXPECT_EQ(spriteColour(stg().goBg), kNight);
        playTalks({6, 7});
        EXPECT_FALSE(stg().bQuakeStatus);
        expectPanelAndTitle("09");
    }
}

// --- Countdown choice ------------------------------------------------------------------------

TEST_F(Chapter4Story, Stage34AnswerOrTimeUpChoosesTheEndingAndStopsTheQuake) {
    // The left door and running out of time both lead to stage 35, the right door to 36.
    struct Case {
        const char* answer;  // nullptr: left to time out
        double after;        // seconds after talk 1 before the answer
        int ending;
    } cases[] = {{"The left door", 1.5, 35}, {"The right door", 2.5, 36}, {nullptr, 0, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "time-up");
        enterStage(34);
        EXPECT_EQ(app().strBGMName, "kintyou");
        EXPECT_TRUE(stg().bQuakeStatus);
        playTalk(1);
        // This refers to the stage now attached, which the ending replaces, so it is not used
        // after the wait for bLeaving.
        auto& s = as<Stg4_34>();
        ASSERT_TRUE(s.uisCountNo);
        EXPECT_EQ(s.uisCountNo->spriteName, "countdown_5");
        if (c.answer) {
            // The number falls by one each second from 5. After 1.5 s it must have left
            // "countdown_5", and a further half second after the press must not change it.
            world().runSeconds(c.after);
            const std::string shownNow = s.uisCountNo->spriteName;
            EXPECT_NE(shownNow, "countdown_5");
            ASSERT_TRUE(answer(c.answer));
            world().runSeconds(0.5);
            EXPECT_EQ(s.uisCountNo->spriteName, shownNow) << "the countdown stops at the press";
        } else {
            // After 4.9 s the last number is still up and the stage unchanged; 0.2 s later, past
            // the five seconds, the countdown object is gone.
            world().runSeconds(4.9);
            EXPECT_EQ(s.uisCountNo->spriteName, "countdown_1");
            EXPECT_EQ(world().activeScene(), "Game");
            EXPECT_EQ(stg().info().name, "Stg4_34") << "no ending before the five seconds are up";
            world().runSeconds(0.2);
            EXPECT_FALSE(s.goCountDown);
        }
        // The quake is checked between leaving and the ending's start, because stg() returns the
        // ending stage once that is attached.
        ASSERT_TRUE(play->runUntil([&] { return stg().bLeaving; }, 2));
        EXPECT_FALSE(stg().bQuakeStatus) << "the rumble does not follow into the ending stage";
        expectEnding(c.ending);
        EXPECT_EQ(prefs.getString("sStage4_Comp", "")[34], '1');
    }
}

// --- Route switches ------------------------------------------------------------------------

TEST_F(Chapter4Story, Stages28And29SwitchTheRouteOnTheLetterAndTheMedicine) {
    // A medicine value of 2 with the letter at 0 leads to stage 31. With 0 or 1 the way is stage
    // 30, whatever the letter says. The pair 1 and 2 opens chapter 5 and has a test of its own
    // below.
    struct Case {
        int letter, medicine;
        const char* way;  // "chapter5", "31" or "30"
    } cases[] = {{1, 1, "30"}, {0, 2, "31"}, {0, 0, "30"}, {0, 1, "30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("letter " + std::to_string(c.letter) + " medicine " + std::to_string(c.medicine));
        prefs.setInt("iTegamiSansei", c.letter);
        prefs.setInt("iItemGeted_54", c.medicine);
        // Stage 28 raises this value when it opens chapter 5, so 4 has to survive on the way to
        // stage 29.
        prefs.setInt("iTitleImgType", 4);
        enterStage(28);
        EXPECT_EQ(app().strBGMName, "kintyou");
        playTalks({1, 2, 3});
        expectResult(28, 29);
        EXPECT_EQ(prefs.getInt("iTitleImgType", 0), 4);
        // Entered without seeding, so stage 29 runs on the store that stage 28 has just written.
        reenter(29);
        EXPECT_EQ(app().strBGMName, "kanashi");
        ASSERT_TRUE(expectTalk(1));
        ASSERT_TRUE(tapUntilRow(1, 24));
        ASSERT_TRUE(as<Stg4_29>().goFadeTmp);
        EXPECT_EQ(as<Stg4_29>().goFadeTmp->parent()->name(), "MiddleObj");
        EXPECT_EQ(as<Stg4_29>().goFadeTmp->localPosition.y, 555);
        playTalk(1);
        // Stage 31 is reached through the between-stages scene like an ordinary result, while
        // stage 30 is an ending and loads inside the game scene, so each needs its own check.
        if (std::string(c.way) == "31") {
            expectResult(29, 31);
            continue;
        }
        expectEnding(30);
        playTalks({1, 2, 3, 4});
        ASSERT_TRUE(expectTalk(5));
        ASSERT_TRUE(tapUntilRow(5, 7));
        EXPECT_TRUE(world().findByName("RedFadeOut(Clone)", true));
        playTalk(5);
        expectPanelAndTitle("07");
    }
}

TEST_F(Chapter4Story, Stage28WithBothFlagsRightOpensChapter5AtItsTitleCard) {
    // The title type is raised to 5 but never lowered: no key and 3 become 5, while 5 and 6 stay.
    struct Case {
        std::optional<int> titleType;
        int after;
    } cases[] = {{std::nullopt, 5}, {3, 5}, {5, 5}, {6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titleType ? std::to_string(*c.titleType) : "no title type");
        prefs.setInt("iTegamiSansei", 1);
        prefs.setInt("iItemGeted_54", 2);
        if (c.titleType)
            prefs.setInt("iTitleImgType", *c.titleType);
        else
            prefs.deleteKey("iTitleImgType");
        prefs.setInt("iLogInBonusShow", 1);
        prefs.setInt("iFirstKidou", 1);
        prefs.setInt("iNowTicketNo", 3);
        network.setReachable(true);
        enterStage(28);
        playTalks({1, 2, 3});
        // Read before the scene changes, so the value must be stored at the end of talk 3 and not
        // on the way to the next scene.
        EXPECT_EQ(prefs.getInt("iTitleImgType", 0), c.after) << "stored as soon as the talk ends";
        ASSERT_TRUE(play->waitForScene("LoadForGame", 10));
        EXPECT_TRUE(app().bScGoToStart);
        // enterStage(28) set ones up to index 27, so the one at 36, the last of the 37 positions,
        // comes from the game.
        EXPECT_EQ(prefs.getString("sStage4_Comp", "")[36], '1') << "the chapter's last position marks it finished";
        EXPECT_EQ(prefs.getString("sStage5_Lock_Open", "")[0], '1');
        EXPECT_EQ(prefs.getString("sNextChapter", ""), "5");
        EXPECT_EQ(prefs.getString("sNextStg", ""), "0");
        const std::string yes = "MiddleObj/Confirm_TicketUseForLoad(Clone)/Window/Btns/Yes";
        // The route stops at this confirmation until it is answered, so the start scene is reached
        // only after "Yes" has been tapped.
        ASSERT_TRUE(play->runUntil([&] { return shown(world().at(yes)); }, 3));
        ASSERT_TRUE(tapPath(world().at(yes)));
        EXPECT_TRUE(play->waitForScene("StartStage", 5));
    }
}

}  // namespace
