// Chapter 4's topic-menu and presenting stages played on the bundled pack: the standing
// character tapped, topics chosen in different orders with their ticks and the comment badge,
// items and people presented from the file, hotspots searched, the card taken, and each way out.
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/play/Chapter4Play.h"

namespace {

// Plays stages 1, 4, 7, 8, 13 and 23 by tapping, and checks talks, menus, sounds and stored values
// after each step. The helpers look up the talk menu and the file panel again through stg() and
// gm() on each call, so a menu that closes and reopens between steps leaves no stale reference
// here. The order of steps matters: a test waits with menuOpens() or fileOpens() before it reads
// or taps what has just appeared.
class Chapter4Topics : public Chapter4Play {
protected:
    // False means either that no menu is open or that the entry is hidden, so an expected false
    // proves a hidden entry only once the menu is known to be open.
    bool menuShows(int n) { return stg().goTalkMenu && shown(stg().goTalkMenu->findChild("Talk" + std::to_string(n))); }
    bool ticked(int n) {
        return stg().goTalkMenu && shown(stg().goTalkMenu->findChild("Talk" + std::to_string(n) + "/chk"));
    }
    // Unlike menuShows() and ticked(), this uses goTalkMenu without testing it, so call it only
    // while the menu is open. A missing label child gives an empty string.
    std::string caption(int n) {
        eng::ObjRef l = stg().goTalkMenu->findChild("Talk" + std::to_string(n) + "/uilTalk");
        return l ? l->getComponent<eng::Label>()->text : "";
    }
    bool badge() { return shown(gm().goComment); }
    // Only waits and taps nothing. A false result is useful too: stage 13 uses it to show that a
    // tap brought up no menu within the limit.
    bool menuOpens() { return play->runUntil([&] { return static_cast<bool>(stg().goTalkMenu); }, 1); }
    bool closeMenu() { return stg().goTalkMenu && tapPath(stg().goTalkMenu->findChild("close")); }
    // Serves the search as well as the file, since the tests leave both through the same "reset"
    // child. The idle stretch afterwards is part of the result, so a talk set off by closing would
    // fail it.
    bool closePanel() { return tapPath(gm().goFileMenu->findChild("reset")) && idle(0.6); }
    // Waits for a file that the stage opens by itself, as after a presentation. The flag and the
    // visible panel must both hold before the idle stretch is checked.
    bool fileOpens() {
        return play->runUntil([&] { return stg().bFileMenuOpen && shown(gm().goFileMenu); }, 2) && idle(0.5);
    }
    // Presents an entry of the open file to the standing character.
    bool present(const std::string& entry) {
        // rfind with position 0 is a prefix test: "item24" switches to the item tab first, while
        // "char4" goes straight to the selection.
        if (entry.rfind("item", 0) == 0) tapPath(gm().goFileMenu->findChild("fileBar/item"));
        // The character is tapped only if the selection worked. True means that both taps went
        // through, not that the stage reacted: stage 13 presents item24 successfully and stays
        // silent.
        return selectIcon(entry) && tapStanding();
    }
    bool stands() { return stg().bCharaStandBg && shown(gm().goFullBody); }
};

// --- Stage 1: presenting only --------------------------------------------------------------

TEST_F(Chapter4Topics, Stage1WrongPresentationsAskAndThePhotographLeadsOut) {
    // answers and talks run in step, so they need equal lengths: answers[i] is tapped, then
    // talks[i] is played. For item10, "In the canteen" plays talk 2 again, whose question is then
    // answered with "By the river", leading to talk 3.
    struct Case {
        const char* wrong;
        std::vector<const char*> answers;  // to the question of talk 2, in turn
        std::vector<int> talks;            // the answer talks that follow
        bool presentRightAtTheEnd;
    } cases[] = {
        {"item1", {"At the station"}, {4}, true},
        {"item9", {"By the river"}, {3}, false},
        {"item10", {"In the canteen", "By the river"}, {2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrong);
        enterStage(1);
        EXPECT_EQ(app().strBGMName, "huan");
        EXPECT_TRUE(viewChildShown("kusama"));
        playTalk(1);
        EXPECT_FALSE(viewChildShown("kusama"));
        ASSERT_TRUE(fileOpens()) << "the presenting part opens the file";
        EXPECT_TRUE(stands());
        // The count is taken before the empty tap and compared as a difference, so sounds already
        // played do not matter: the empty tap must add 0, the wrong entry exactly 1.
        const int pikon = sounds("pikon1");
        ASSERT_TRUE(tapStanding());
        EXPECT_TRUE(idle()) << "nothing selected: nothing happens";
        EXPECT_EQ(sounds("pikon1"), pikon);
        ASSERT_TRUE(present(c.wrong));
        EXPECT_EQ(sounds("pikon1"), pikon + 1);
        playTalk(2);
        std::size_t a = 0;
        for (int t : c.talks) {
            ASSERT_TRUE(answer(c.answers[a++]));
            playTalk(t);
        }
        // Only the item1 row gets here: its answer ends in talk 4, which does not lead out, so
        // item24 must still be presented to reach talk 3. The other rows reach talk 3 through
        // their answers.
        if (c.presentRightAtTheEnd) {
            ASSERT_TRUE(fileOpens()) << "the file comes back after the answer talk";
            EXPECT_FALSE(shown(gm().goFileMenu->findChild("reset"))) << "the presenting part keeps the file open";
            ASSERT_TRUE(present("item24"));
            playTalk(3);
            EXPECT_TRUE(stg().bQuestionAns);
        }
        expectResult(1, 2);
    }
}

// --- Stage 4: Mio in the room --------------------------------------------------------------

TEST_F(Chapter4Topics, Stage4PresentationsHotspotsTopicsAndTheLetterQuestion) {
    // The letter question comes at the very end, so the whole stage is entered and played again
    // for the second answer.
    for (const char* letterAnswer : {"Open it", "Leave it"}) {
        SCOPED_TRACE(letterAnswer);
        enterStage(4);
        playTalk(1);
        ASSERT_TRUE(stands());

        ASSERT_TRUE(openFile());
        ASSERT_TRUE(present("item32"));
        playTalk(12);
        // Talk 12 must leave the flag unset, whereas in stage 1 the flag is set after item24 and
        // talk 3.
        EXPECT_FALSE(stg().bQuestionAns);
        ASSERT_TRUE(fileOpens());
        ASSERT_TRUE(present("item28"));
        playTalk(13);
        ASSERT_TRUE(fileOpens());
        ASSERT_TRUE(present("item1"));
        playTalk(14);
        ASSERT_TRUE(fileOpens());
        ASSERT_TRUE(closePanel());

        ASSERT_TRUE(tapStanding());
        ASSERT_TRUE(menuOpens());
        EXPECT_TRUE(menuShows(1));
        EXPECT_TRUE(menuShows(2));
        EXPECT_FALSE(menuShows(3));
        EXPECT_EQ(caption(1), "What the seniors whispered");
        EXPECT_TRUE(badge());
        ASSERT_TRUE(chooseTopic(1));
        playTalk(2);
        ASSERT_TRUE(menuOpens()) << "the menu reopens after a topic";
        // Ticks can only be read from an open menu, so the wait above has to come first; without
        // it ticked(2) would be false for lack of a menu.
        EXPECT_TRUE(ticked(1));
        EXPECT_FALSE(ticked(2));
        EXPECT_TRUE(badge());
        ASSERT_TRUE(closeMenu());

        ASSERT_TRUE(openSearch());
        ASSERT_TRUE(tapViewChild("1/bed_tetu"));
        playTalk(7);
        ASSERT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen; }, 2)) << "search reopens after a hotspot";
        ASSERT_TRUE(closePanel());
        ASSERT_TRUE(tapViewChild("changeView"));
        EXPECT_TRUE(stg().bCharaNoStand) << "her own half is searched without her";
        ASSERT_TRUE(openSearch());
        ASSERT_TRUE(tapViewChild("2/tukue_nagi"));
        playTalk(10);
        ASSERT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen; }, 2));
        ASSERT_TRUE(closePanel());
        EXPECT_FALSE(stands());
        ASSERT_TRUE(tapViewChild("changeView"));
        EXPECT_FALSE(stg().bCharaNoStand);
        // Switching the view back has already cleared bCharaNoStand, but her standing is checked
        // only after the search has been opened and closed once in this half.
        ASSERT_TRUE(openSearch());
        ASSERT_TRUE(closePanel());
        ASSERT_TRUE(stands()) << "closing the search in her half away stands her again";

        // Topic 2 is left until last because its talk opens the letter question, and either answer
        // leads out of the stage.
        ASSERT_TRUE(tapStanding());
        ASSERT_TRUE(chooseTopic(2));
        playTalk(3);
        EXPECT_FALSE(stg().goTalkMenu) << "no menu while the question is open";
        ASSERT_TRUE(answer(letterAnswer));
        // Wrapping the pointer in std::string compares the text rather than the addresses. The
        // answers part into talk 4 or 5 and meet again in talk 11.
        playTalk(std::string(letterAnswer) == "Open it" ? 4 : 5);
        playTalk(11);
        expectResult(4, 5);
    }
}

// --- Stage 7: Yui, three topics --------------------------------------------------------------

TEST_F(Chapter4Topics, Stage7TopicsInTwoOrdersTheThirdLeadsStraightOut) {
    // The first row repeats topic 2 to show that a topic heard twice counts once: four choices,
    // but only the fourth makes three distinct topics. The second row chooses each topic once,
    // after presenting and searching.
    struct Case {
        std::vector<int> topics;  // chosen in turn; the last is the third distinct one
        bool presentFirst;
    } cases[] = {{{2, 2, 1, 3}, false}, {{1, 3, 2}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topics.front());
        enterStage(7);
        ASSERT_TRUE(play->runUntil([&] { return stands(); }, 3)) << "Yui stands as the stage opens";
        EXPECT_TRUE(idle()) << "no opening talk";
        EXPECT_FALSE(play->talkRows().size() > 0 && talkNow() == 1);
        if (c.presentFirst) {
            ASSERT_TRUE(openFile());
            ASSERT_TRUE(present("item24"));
            playTalk(7);
            ASSERT_TRUE(fileOpens());
            ASSERT_TRUE(present("item1"));
            playTalk(9);
            ASSERT_TRUE(fileOpens());
            ASSERT_TRUE(closePanel());
            ASSERT_TRUE(openSearch());
            ASSERT_TRUE(tapViewChild("tree"));
            playTalk(6);
            ASSERT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen; }, 2));
            ASSERT_TRUE(closePanel());
        }
        ASSERT_TRUE(tapStanding());
        // Expected strChiyoTalkStatus, where character t - 1 stands for topic t. Choosing 2, 2, 1,
        // 3 gives "0100", "0100", "1100", "1110"; the fourth character stays '0' throughout.
        std::string heard = "0000";
        for (std::size_t i = 0; i < c.topics.size(); ++i) {
            const int t = c.topics[i];
            ASSERT_TRUE(menuOpens());
            // Compared before this pass makes its choice, so the ticks must match the topics heard
            // in earlier passes, and in the first pass none may show.
            for (int n = 1; n <= 3; ++n) EXPECT_EQ(ticked(n), heard[std::size_t(n - 1)] == '1') << "topic " << n;
            EXPECT_TRUE(badge());
            ASSERT_TRUE(chooseTopic(t));
            playTalk(t);
            heard[std::size_t(t - 1)] = '1';
            EXPECT_EQ(stg().strChiyoTalkStatus, heard);
        }
        playTalk(4);
        EXPECT_FALSE(stg().goTalkMenu) << "the third topic leads out without the menu";
        expectResult(7, 8);
    }
}

// --- Stage 8: Emi, the stall and Yui's card ---------------------------------------------------

TEST_F(Chapter4Topics, Stage8LeavesOnceTopic2IsHeardAndTheStallSearchedWithTheCardTaken) {
    struct Case {
        bool stallFirst;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stallFirst ? "stall first" : "topics first");
        // Both keys are reset before the stage is entered, because the stored string decides
        // whether card_tiyo1 is shown, and an earlier run could have left the card taken.
        prefs.setString("sGalleryCard", "000000000000");
        prefs.deleteKey("GalleryNew");
        enterStage(8);
        EXPECT_TRUE(viewChildShown("card_tiyo1"));
        EXPECT_TRUE(viewChildShown("bg_hyoutan_rotensyou"));
        playTalk(1);
        if (c.stallFirst) {
            ASSERT_TRUE(openSearch());
            ASSERT_TRUE(tapViewChild("bg_hyoutan_rotensyou"));
            playTalk(5);
            EXPECT_EQ(world().activeScene(), "Game") << "the stall alone does not lead out";
            ASSERT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen; }, 2));
            ASSERT_TRUE(closePanel());
        }
        ASSERT_TRUE(tapStanding());
        ASSERT_TRUE(menuOpens());
        EXPECT_TRUE(menuShows(1));
        EXPECT_FALSE(menuShows(2)) << "topic 2 waits for topic 1";
        ASSERT_TRUE(chooseTopic(1));
        playTalk(2);
        ASSERT_TRUE(menuOpens());
        EXPECT_TRUE(menuShows(2));
        EXPECT_TRUE(ticked(1));
        ASSERT_TRUE(chooseTopic(2));
        playTalk(3);
        playTalk(4);
        EXPECT_FALSE(badge()) << "both topics heard";
        // With the stall already searched, topic 2 was the last condition, so the stage leads out
        // here although this case does not take the card.
        if (c.stallFirst) {
            expectResult(8, 9);
            continue;
        }
        // Both topics are heard but the stall is not searched, so the stage must still be running
        // after a quiet stretch.
        EXPECT_TRUE(idle(1.5));
        EXPECT_EQ(world().activeScene(), "Game");

        ASSERT_TRUE(tapViewChild("card_tiyo1"));
        ASSERT_TRUE(stg().goCardItem);
        EXPECT_EQ(stg().goCardItem->findChild("number")->getComponent<eng::Sprite>()->spriteName, "gyallery_icon_flame_1");
        // Index 5 is the sixth of the twelve characters, the same place the next test fills to
        // mark the card as held.
        EXPECT_EQ(prefs.getString("sGalleryCard", "")[5], '1');
        EXPECT_EQ(prefs.getString("GalleryNew", ""), "1");
        EXPECT_FALSE(viewChildShown("card_tiyo1"));
        // Talk 9 has to be up while the card is still displayed; it is played through only after
        // the card is closed.
        ASSERT_TRUE(expectTalk(9));
        ASSERT_TRUE(tapPath(stg().goCardItem->findChild("CardClose")));
        playTalk(9);
        EXPECT_FALSE(stg().goCardItem);

        ASSERT_TRUE(openSearch());
        ASSERT_TRUE(tapViewChild("bg_hyoutan_rotensyou"));
        playTalk(5);
        expectResult(8, 9);
    }
}

// Both levels sit at index 5: "1" gives "000001000000" and "2" gives "000002000000". Either must
// hide the card and set bCardItem1 on entry.
TEST_F(Chapter4Topics, Stage8ShowsNoCardOnceYuisCardIsHeld) {
    for (const char* level : {"1", "2"}) {
        SCOPED_TRACE(level);
        prefs.setString("sGalleryCard", std::string("00000") + level + "000000");
        enterStage(8);
        EXPECT_FALSE(viewChildShown("card_tiyo1"));
        EXPECT_TRUE(stg().bCardItem1);
    }
}

// --- Stage 13: Hana -------------------------------------------------------------------------

TEST_F(Chapter4Topics, Stage13PresentingIsSilentAndBothTopicsLeadOut) {
    for (const std::vector<int>& order : {std::vector<int>{2, 1}, std::vector<int>{1, 2}}) {
        SCOPED_TRACE(order.front());
        enterStage(13);
        EXPECT_EQ(app().strBGMName, "kanashi");
        playTalk(1);
        ASSERT_TRUE(openFile());
        const int pikon = sounds("pikon1");
        // The return value only confirms the selection and the tap; the silence is proved by the
        // idle check and the unchanged sound count below.
        ASSERT_TRUE(present("item24"));
        EXPECT_TRUE(idle()) << "no reaction";
        EXPECT_EQ(sounds("pikon1"), pikon);
        ASSERT_TRUE(closePanel());
        ASSERT_TRUE(tapStanding());
        EXPECT_FALSE(menuOpens()) << "the first tap after a presentation only stands her again";
        ASSERT_TRUE(tapStanding());
        ASSERT_TRUE(menuOpens());
        ASSERT_TRUE(chooseTopic(order[0]));
        // Here topic n plays talk n + 1, so the order 2, 1 plays talks 3 and 2. Talk 4 follows
        // once both are heard, in either order.
        playTalk(order[0] + 1);
        ASSERT_TRUE(menuOpens());
        EXPECT_TRUE(badge()) << "one topic is left";
        ASSERT_TRUE(chooseTopic(order[1]));
        playTalk(order[1] + 1);
        playTalk(4);
        expectResult(13, 14);
    }
}

// --- Stage 23: Mio in the corridor -------------------------------------------------------------

TEST_F(Chapter4Topics, Stage23PresentationsAndTopic2LeadsOnWithoutTopic1) {
    enterStage(23);
    EXPECT_EQ(app().strBGMName, "tansaku2");
    EXPECT_FALSE(stg().bSerchInPossible);
    playTalk(1);
    ASSERT_TRUE(openFile());
    ASSERT_TRUE(present("char4"));
    playTalk(4);
    ASSERT_TRUE(fileOpens());
    ASSERT_TRUE(present("item1"));
    playTalk(5);
    ASSERT_TRUE(fileOpens());
    ASSERT_TRUE(closePanel());
    ASSERT_TRUE(tapStanding());
    // Topic 1 is deliberately left unheard: choosing topic 2 plays talk 3, and that alone must
    // bring the result.
    ASSERT_TRUE(chooseTopic(2));
    playTalk(3);
    expectResult(23, 24);
}

}  // namespace
