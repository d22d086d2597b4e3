// Chapter 1's search, topic and card stages played: hotspots tapped through the Search menu,
// items gained and their zooms closed, cards taken, the futon's sequences and the flower
// seller's topic menu.
#include <string>
#include <vector>

#include "chapters/chapter1/SearchStages.h"
#include "chapters/chapter1/TopicStages.h"
#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter1Play.h"

namespace {

using RoomsPlay = Chapter1Play;

// A 32-digit chapter 5 string with its single 1 at index 30, the digit the futon's hidden sequence
// depends on together with Nagi's card.
std::string trueEnding() { return std::string(30, '0') + "10"; }

// The direct route through stage 1: two talks on background 8, a third on background 3, the help,
// the furniture, the card, then the sword. The sword comes last because its zoom's closing leads
// to talk 10 and out of the stage, while the card can be taken only before that.
TEST_F(RoomsPlay, DormitoryRoomSwordCardAndExit) {
    enterStage(1);
    EXPECT_EQ(stg().iNowBg, 8);
    playTalks({1, 2});
    ASSERT_TRUE(play->runUntil([&] { return stg().iNowBg == 3; }, 3));
    playTalk(3);
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 2));
    ASSERT_TRUE(tapIn(stg().goHelp, "Close"));
    EXPECT_TRUE(shownInView("1/bg_room_nihonto"));
    EXPECT_TRUE(shownInView("1/card_tetsu1"));
    // With the Search menu closed a hotspot does nothing, not even a sound.
    const int buttons = sounds("button");
    ASSERT_TRUE(tapIn(stg().goBg, "1/bg_room_nihonto"));
    // The half second gives a late sound or talk time to appear, so the two checks below don't
    // pass merely by looking too early.
    world().runSeconds(0.5);
    EXPECT_EQ(sounds("button"), buttons);
    EXPECT_FALSE(talkSeen(7));
    // Furniture talks of the half on screen.
    for (auto [path, t] : std::vector<std::pair<const char*, int>>{{"1/bed_tetu", 4}, {"1/tukue_tetu", 5}, {"1/tokei_tetu", 6}}) {
        search(path);
        playTalk(t);
    }
    // Tetsu's card, at any time before the exit.
    ASSERT_TRUE(tapIn(stg().goBg, "1/card_tetsu1"));
    playTalk(11);
    EXPECT_FALSE(stg().goCardItem);
    EXPECT_FALSE(shownInView("1/card_tetsu1"));
    // Digit 0 is Tetsu's card. enterStage wrote nine zeros for the missing key, so the 1 comes
    // from this play.
    EXPECT_EQ(prefs.getString("sGalleryCard", "").substr(0, 1), "1");
    EXPECT_EQ(prefs.getString("GalleryNew", ""), "1");
    // The sword: item 1, its zoom closed, then the fade and talk 10 leave the stage.
    search("1/bg_room_nihonto");
    playTalk(7);
    ASSERT_TRUE(play->runUntil([&] { return stg().bItem1Get; }, 2));
    ASSERT_TRUE(tapIn(play->game()->goItemBack, "batu"));
    playTalk(10, 5);
    expectResult(1, 2);
}

TEST_F(RoomsPlay, DormitoryRoomOtherHalfAndDrawer) {
    // Set before enterStage, which fills in the card string only when the key is absent.
    prefs.setString("sGalleryCard", "100000000");  // the card taken on an earlier play
    enterStage(1);
    playTalks({1, 2, 3});
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 2));
    ASSERT_TRUE(tapIn(stg().goHelp, "Close"));
    EXPECT_FALSE(shownInView("1/card_tetsu1"));
    ASSERT_TRUE(tapIn(stg().goBg, "changeView"));
    world().runSeconds(0.5);
    ASSERT_TRUE(shownInView("2"));
    for (auto [path, t] : std::vector<std::pair<const char*, int>>{{"2/bed_nagi", 8}, {"2/tukue_nagi", 9}}) {
        search(path);
        playTalk(t);
    }
    search("2/Zm_hikidasiA");
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goZmBg); }, 1));
    // The drawer starts shut in its zoom; the open and close spots toggle Zm_hikidasi, and its
    // state is checked after each tap.
    EXPECT_FALSE(shown(stg().goZmBg, "Zm_hikidasi"));
    ASSERT_TRUE(tapIn(stg().goZmBg, "Zm_hikidasi_open"));
    EXPECT_TRUE(shown(stg().goZmBg, "Zm_hikidasi"));
    ASSERT_TRUE(tapIn(stg().goZmBg, "Zm_hikidasi_close"));
    EXPECT_FALSE(shown(stg().goZmBg, "Zm_hikidasi"));
    ASSERT_TRUE(tapIn(stg().goBg, "changeView"));
    world().runSeconds(0.5);
    EXPECT_FALSE(shownInView("1/card_tetsu1"));  // an owned card stays hidden on the way back
}

TEST_F(RoomsPlay, DiningHallBothSeniorsLeadOn) {
    enterStage(9);
    playTalk(1);
    for (auto [path, t] : std::vector<std::pair<const char*, int>>{
             {"lefttobira", 6}, {"syokudouTukue", 7}, {"counter", 8}, {"bg_syokudou_senpai1", 2}}) {
        search(path);
        playTalk(t);
    }
    // Senior 1's talk alone must not start the closing talks; senior 2 does that.
    EXPECT_FALSE(talkSeen(4));
    search("bg_syokudou_senpai2");
    // Talk 4 follows the end of talk 3 at once, inside the same tap.
    playTalk(3);
    // playTalk(3) has already moved `seen` past talk 4's rows, so reachTalk could not find it.
    // talkSeen searches from the stage's first row, and the wait for talk 5 uses it for the same
    // reason.
    EXPECT_TRUE(talkSeen(4));
    ASSERT_TRUE(play->runUntil([&] { return talkSeen(5); }, 3));
    play->tapThroughTalk();
    expectResult(9, 10);
}

TEST_F(RoomsPlay, GourdPondTiyoOnceThenTheStallMan) {
    enterStage(18);
    EXPECT_EQ(AppManager::instance()->strBGMName, "tansaku1");
    EXPECT_TRUE(shownInView("bg_hyoutan_tiyo"));
    EXPECT_FALSE(shownInView("bg_hyoutan_rotensyou"));
    playTalk(1);
    for (auto [path, t] : std::vector<std::pair<const char*, int>>{{"ike", 7}, {"bigtree", 6}, {"asakusajyuunikai", 5}}) {
        search(path);
        playTalk(t);
    }
    search("bg_hyoutan_tiyo");
    ASSERT_TRUE(reachTalk(2));
    // Taps row by row instead of using playTalk, to catch the moment Tiyo disappears. The row list
    // can't be empty here since reachTalk found a row, and the limit of 60 taps ends the loop if
    // "talk 2 2:" never comes.
    for (int taps = 0; play->talkRows().back().rfind("talk 2 2:", 0) != 0; ++taps) {
        ASSERT_LT(taps, 60);
        EXPECT_TRUE(shownInView("bg_hyoutan_tiyo"));
        play->tap(play->game()->goTap);
        world().runFrames(5);
    }
    EXPECT_FALSE(shownInView("bg_hyoutan_tiyo"));  // she left to fetch him
    play->tapThroughTalk();
    // playTalk does this itself; after tapping through by hand the mark must be moved, or later
    // searches would start among talk 2's rows.
    seen = play->talkRows().size();
    EXPECT_TRUE(shownInView("bg_hyoutan_tiyo"));
    EXPECT_TRUE(shownInView("bg_hyoutan_rotensyou"));
    search("bg_hyoutan_tiyo");
    playTalk(3);
    search("bg_hyoutan_rotensyou");
    playTalk(4);
    expectResult(18, 19);
}

TEST_F(RoomsPlay, GourdPondAgainEitherAnswerThenTheLantern) {
    for (const char* label : {"Yes, every word", "No, not really"}) {
        SCOPED_TRACE(label);
        // The second pass enters the stage again in the same world. The cleared and open flags are
        // rewritten, so the first pass's result can't satisfy expectResult for the second.
        enterStage(19);
        EXPECT_EQ(AppManager::instance()->strBGMName, "no");
        playTalk(1);
        answer(label);
        playTalk(std::string(label) == "Yes, every word" ? 3 : 2);
        EXPECT_TRUE(shownInView("bg_hyoutan_rotensyou"));
        for (auto [path, t] : std::vector<std::pair<const char*, int>>{{"asakusajyuunikai", 8}, {"bigtree", 9}, {"ike", 10}}) {
            // Opened before the count is taken, so a sound made by opening the menu is left out.
            // search() then finds the menu open and just taps the hotspot.
            openSearch();
            const int buttons = sounds("button");
            search(path);
            EXPECT_EQ(sounds("button"), buttons);  // the pond's hotspots are silent
            playTalk(t);
        }
        search("bg_hyoutan_rotensyou");
        playTalk(4);  // talk 5 follows at once
        EXPECT_TRUE(talkSeen(5));
        playTalks({6, 7});
        expectResult(19, 20);
    }
}

// ---- 1_17 -----------------------------------------------------------------------------------

TEST_F(RoomsPlay, FutonFirstAnswerLeadsToKusamaOnTheTempleStreet) {
    enterStage(17);
    EXPECT_TRUE(shownInView("2/nagi_futon"));
    EXPECT_FALSE(shownInView("1"));
    playTalk(1);
    answer("Go into town");
    // reachTalk stops on talk 5's first row, so background 4 is checked while that talk is still
    // up; background 16 is checked after talk 6.
    ASSERT_TRUE(reachTalk(5, 5));
    EXPECT_EQ(stg().iNowBg, 4);
    play->tapThroughTalk();
    seen = play->talkRows().size();
    playTalk(6);
    EXPECT_EQ(stg().iNowBg, 16);
    EXPECT_TRUE(shownInView("kusama"));
    for (auto [path, t] : std::vector<std::pair<const char*, int>>{{"tree", 21}, {"sensouji", 20}}) {
        search(path);
        playTalk(t);
    }
    search("kusama");
    playTalk(7);
    EXPECT_FALSE(shownInView("kusama"));
    expectResult(17, 18);
}

TEST_F(RoomsPlay, FutonWithoutTheTrueEndingGivesTheOrdinaryTalks) {
    // Each case breaks one condition of the hidden sequence: the ending digit is 0, Nagi's digit
    // is 0 or already 2, or the chapter 5 string is too short to have an index 30. All four must
    // give the ordinary talks.
    struct Case {
        const char* what;
        std::string cards, stage5;
    } cases[] = {{"no true ending", "010000000", std::string(32, '0')},
                 {"card not taken", "000000000", trueEnding()},
                 {"second card owned", "020000000", trueEnding()},
                 {"short chapter-5 string", "010000000", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.setString("sGalleryCard", c.cards);
        prefs.setString("sStage5_Comp", c.stage5);
        // A pass ends with the stage still running in "Game", so from the second case on
        // enterStage goes through "Title" first.
        enterStage(17);
        playTalk(1);
        answer("Look around here");
        ASSERT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen; }, 3));
        // The ordinary talks advance 2, 3, 4 and then stay at 4. Talk 4 asks the question again,
        // which must be answered before the next search.
        for (int t : {2, 3, 4, 4}) {
            search("2/nagi_futon");
            playTalk(t);
            if (t == 4) answer("Look around here");
        }
    }
}

TEST_F(RoomsPlay, FutonHiddenSequenceEndsWithNagisSecondCard) {
    // Both conditions hold: Nagi's digit (index 1) is 1 and the ending is reached. Four taps on
    // the futon give talks 8 to 11, the fifth talk 12.
    prefs.setString("sGalleryCard", "010000000");
    prefs.setString("sStage5_Comp", trueEnding());
    enterStage(17);
    playTalk(1);
    answer("Look around here");
    for (int t : {8, 9, 10, 11}) {
        search("2/nagi_futon");
        playTalk(t);
    }
    search("2/nagi_futon");
    // The end of talk 12 opens the card and talk 13 at once.
    ASSERT_TRUE(reachTalk(12));
    // playTalk(12) could tap on through talk 13 and close the card before it is checked.
    // tapUntilTalk stops on talk 13's first row with the card still up.
    ASSERT_TRUE(tapUntilTalk(13));
    ASSERT_TRUE(stg().goCardItem);
    EXPECT_EQ(childwidgets::spriteName(stg().goCardItem, "number"), "gyallery_icon_flame_2");
    // Nagi's digit rises from 1 to 2 and the other eight stay as they were.
    EXPECT_EQ(prefs.getString("sGalleryCard", ""), "020000000");
    EXPECT_EQ(prefs.getString("GalleryNew", ""), "1");
    ASSERT_TRUE(tapUntilTalk(14));
    EXPECT_FALSE(stg().goCardItem);
    play->tapThroughTalk();
    seen = play->talkRows().size();
    // Nagi's card is now at its second level: the futon is back to its ordinary talks.
    answer("Look around here");
    search("2/nagi_futon");
    // With the digit at 2 the hidden sequence no longer applies, as in the "second card owned"
    // case.
    playTalk(2);
}

// ---- 1_20 -----------------------------------------------------------------------------------

TEST_F(RoomsPlay, FlowerSellerMenuLoopsUntilAllThreeTopicsAreHeard) {
    enterStage(20);
    EXPECT_TRUE(shownInView("card_nagi1"));
    playTalk(1);
    GameManager* gm = play->game();
    ASSERT_TRUE(play->runUntil([&] { return gm->goFullBody->activeInHierarchy(); }, 2));
    EXPECT_TRUE(gm->goComment->activeInHierarchy());
    ASSERT_TRUE(play->tap(gm->goFullBody));
    ASSERT_TRUE(stg().goTalkMenu);
    // Topics 1, 1, 2, 3: the repeat counts once; the third new topic clears the stage.
    const char* labels[] = {"Ask about the Okawa boy", "Ask about the Okawa boy", "Ask about the lilies",
                            "Ask about the river"};
    // Topic 1 is asked twice and plays talk 2 both times. Counting it twice would clear the stage
    // after the lilies, and the wait for the reopened menu would then fail.
    const int talks[] = {2, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(labels[i]);
        answer(labels[i]);
        playTalk(talks[i]);
        if (i < 3) {
            ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goTalkMenu); }, 2)) << "menu not reopened";
            // Topic 1 is heard in the first round, so its check mark must show every time the menu
            // reopens.
            EXPECT_TRUE(shown(stg().goTalkMenu, "Talk1/chk"));
            EXPECT_TRUE(gm->goComment->activeInHierarchy());
        }
    }
    // The menu does not reopen while the stage is being left.
    ASSERT_TRUE(play->stage());
    EXPECT_FALSE(stg().goTalkMenu);
    EXPECT_TRUE(stg().bNotCharaTap);
    EXPECT_FALSE(gm->goComment->activeInHierarchy());
    expectResult(20, 21);
}

// The same three topics backwards: talk 2 now comes last and clears the stage, so the count of
// topics heard decides, not which one is last.
TEST_F(RoomsPlay, FlowerSellerTopicsInReverseOrderClearAtTalkTwo) {
    enterStage(20);
    playTalk(1);
    ASSERT_TRUE(play->tap(play->game()->goFullBody));
    for (auto [label, t] : std::vector<std::pair<const char*, int>>{
             {"Ask about the river", 4}, {"Ask about the lilies", 3}, {"Ask about the Okawa boy", 2}}) {
        answer(label);
        playTalk(t);
    }
    expectResult(20, 21);
}

TEST_F(RoomsPlay, FlowerSellerCardAndTheGateHotspots) {
    enterStage(20);
    playTalk(1);
    // Tapped straight in the view without opening Search, unlike the gate's hotspots below.
    ASSERT_TRUE(tapIn(stg().goBg, "card_nagi1"));
    playTalk(5);
    EXPECT_FALSE(stg().goCardItem);
    // Nagi's card is digit 1, the same digit the futon stage reads.
    EXPECT_EQ(prefs.getString("sGalleryCard", "").substr(1, 1), "1");
    EXPECT_EQ(prefs.getString("GalleryNew", ""), "1");
    EXPECT_FALSE(shownInView("card_nagi1"));
    for (auto [path, t] : std::vector<std::pair<const char*, int>>{{"genkan", 6}, {"hori", 7}, {"kabe", 8}}) {
        search(path);
        playTalk(t);
    }
}

TEST_F(RoomsPlay, FlowerSellerOwnedCardIsNeverShown) {
    prefs.setString("sGalleryCard", "010000000");
    enterStage(20);
    EXPECT_FALSE(shownInView("card_nagi1"));
}

}  // namespace
