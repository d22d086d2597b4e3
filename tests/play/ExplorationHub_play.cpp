// The free afternoon of chapter 4 played by taps: the eight places of the move menu in its
// order, the talks of a first arrival, the three talkers' topics and reactions, the shelf's
// and Mio's questions, the falling books, Sara's card, and the herb book that leads on to the
// archive stage.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/chapter4/ExplorationHub.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

namespace {

std::string flags(int ones, int length) {
    return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0');
}

struct Place {
    const char* button;
    int view;
    float x, y;         // its slot in the menu
    const char* chara;  // who stands there, "" for nobody
    int firstTalk;      // the talk of the first arrival, 0 for none
};

// The menu's order and slots; the second row's left slot sits 1.23 lower than its right one.
const std::vector<Place> kPlaces = {
    {"tika3_330", 3, -134, 0, "02", 0},       {"tika1_genkan", 1, 134, 0, "", 0},
    {"tika2_syokudou", 2, -134, -151.23f, "", 0}, {"tika3_rouka", 4, 134, -150, "", 9},
    {"tika5_syoko", 7, -134, -300, "", 10},   {"asakusadera", 16, 134, -300, "06", 0},
    {"hyoutan", 17, -134, -450, "10", 0},     {"asakusajyuunikai", 15, 134, -450, "", 0},
};

class HubPlay : public eng::test::GameTest {
protected:
    StagePlayer& enter(const std::string& gallery = "000000000000") {
        prefs.setString("sStage4_Comp", flags(9, 37));
        prefs.setString("sStage4_Lock_Open", flags(10, 37));
        prefs.setString("sGalleryCard", gallery);
        if (!player) {
            startGame();
            player = std::make_unique<StagePlayer>(world());
        }
        EXPECT_TRUE(player->enter(4, 9)) << "stage 4_9 did not start";
        return *player;
    }
    Stg4_9& hub() { return *dynamic_cast<Stg4_9*>(player->driver().stage()); }
    GameManager& gm() { return *player->driver().game(); }
    static bool shown(const eng::ObjRef& o) { return o && o->activeInHierarchy(); }
    bool viewShows(const std::string& path) { return hub().goBg && shown(hub().goBg->findChild(path)); }
    std::string view() { return hub().goBg ? hub().goBg->name() : ""; }
    std::size_t rowsSoFar() { return player->driver().talkRows().size(); }
    // Frames until a talk row shows that was not shown before, at most `limit`.
    int framesToNextTalk(int limit) {
        const std::size_t before = rowsSoFar();
        int frames = 0;
        while (rowsSoFar() == before && frames < limit) {
            world().runFrames(1);
            ++frames;
        }
        return frames;
    }
    // The button of the question menu once it shows.
    eng::ObjRef answerButton(const char* name) {
        player->driver().runUntil([&] { return static_cast<bool>(hub().goQuestionMenu); }, 2);
        return hub().goQuestionMenu ? hub().goQuestionMenu->findChild(name) : eng::ObjRef{};
    }
    bool quietFor(double seconds) {
        const std::size_t before = rowsSoFar();
        world().runSeconds(seconds);
        return rowsSoFar() == before;
    }
    int sounds(const std::string& name) {
        int n = 0;
        for (const std::string& line : world().log.trace()) n += line == "sound " + name;
        return n;
    }
    // The move menu's button taps to `place`, up to the frame the new view is built.
    void walkTo(const Place& p) {
        ASSERT_TRUE(player->play(std::string("move:") + p.button));
        const std::string bg = (p.view < 10 ? "Bg0" : "Bg") + std::to_string(p.view) + "(Clone)";
        ASSERT_TRUE(player->driver().runUntil([&] { return view() == bg; }, 3)) << p.button;
    }
    std::unique_ptr<StagePlayer> player;
};

// The footer's Move opens eight buttons in the stage's order and slots, the start view's
// marked; Move and Search are live from the start, without a hint button.
TEST_F(HubPlay, MoveMenuListsTheEightPlacesInOrderAndMarksTheCurrentOne) {
    StagePlayer& p = enter();
    EXPECT_EQ(view(), "Bg15(Clone)");
    ASSERT_TRUE(p.play("talk:1"));
    ASSERT_TRUE(p.driver().tap(gm().goMoveBtn));
    world().runSeconds(0.4);
    EXPECT_FALSE(shown(gm().goAllNotActive));
    const std::vector<eng::ObjRef> buttons = gm().goMoveScrollBtn->children();
    ASSERT_EQ(buttons.size(), kPlaces.size());
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        SCOPED_TRACE(kPlaces[i].button);
        EXPECT_EQ(buttons[i]->name(), std::string(kPlaces[i].button) + "(Clone)");
        EXPECT_FLOAT_EQ(buttons[i]->localPosition.x, kPlaces[i].x);
        EXPECT_FLOAT_EQ(buttons[i]->localPosition.y, kPlaces[i].y);
        EXPECT_EQ(buttons[i]->findChild("NowPlace")->activeSelf(), kPlaces[i].view == 15);
    }
    EXPECT_FALSE(shown(gm().goHintBtn));
}

// Every place in the menu's order: the view built, its talker standing, the talks of the
// first arrival at the corridor and the archive 2 s after the view is built and only once;
// a new play of the stage brings them again.
TEST_F(HubPlay, EveryPlaceInMenuOrderWithItsFirstArrivalTalkOncePerPlay) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.button);
        walkTo(place);
        if (place.firstTalk) {
            const int frames = framesToNextTalk(240);
            EXPECT_GE(frames, 118) << "the talk waits 2 s";
            EXPECT_LE(frames, 124) << "the talk comes 2 s after the view";
            ASSERT_TRUE(p.play("talk:" + std::to_string(place.firstTalk)));
        } else {
            EXPECT_TRUE(quietFor(2.5));
        }
        EXPECT_EQ(hub().bCharaStandBg, *place.chara != '\0');
        if (*place.chara) {
            EXPECT_EQ(hub().strStandChara, place.chara);
        }
    }
    for (const Place& again : {kPlaces[3], kPlaces[4], kPlaces[3]}) {
        walkTo(again);
        EXPECT_TRUE(quietFor(3)) << again.button << " has no talk on a later arrival";
    }
    enter();
    ASSERT_TRUE(p.play("talk:1"));
    walkTo(kPlaces[3]);
    ASSERT_TRUE(p.play("talk:9"));
}

// Each standing character's menu shows every topic ticked from the first opening and no badge;
// a chosen topic still plays.
TEST_F(HubPlay, TopicsAreTickedFromTheStartAndStillPlay) {
    struct Case {
        std::size_t place;
        std::vector<int> talks;  // topic n plays talks[n - 1]
    };
    const std::vector<Case> cases = {{0, {37, 38}}, {5, {41, 42, 43}}, {6, {44, 45}}};
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(kPlaces[c.place].button);
        walkTo(kPlaces[c.place]);
        ASSERT_TRUE(p.play("wait:2.5 figure"));
        ASSERT_TRUE(p.driver().runUntil([&] { return static_cast<bool>(hub().goTalkMenu); }, 2));
        for (std::size_t n = 1; n <= 3; ++n) {
            eng::ObjRef topic = hub().goTalkMenu->findChild("Talk" + std::to_string(n));
            EXPECT_EQ(shown(topic), n <= c.talks.size()) << "topic " << n;
            if (n <= c.talks.size()) {
                EXPECT_TRUE(shown(topic->findChild("chk"))) << "topic " << n;
            }
        }
        EXPECT_FALSE(shown(gm().goComment));
        const int last = c.talks.back();
        ASSERT_TRUE(p.play("topic:" + std::to_string(c.talks.size()) + " talk:" + std::to_string(last)));
        if (last == 38) {
            ASSERT_TRUE(p.play("answer:We_wait talk:40"));
        }
        ASSERT_TRUE(p.play("wait:1 close"));
        EXPECT_FALSE(shown(gm().goComment));
    }
}

// Presented items: Mio tells the key from the cell, the mirror and the rest apart, Yui the
// shrine's key and the cell's key, Emi answers everything alike.
TEST_F(HubPlay, PresentedItemsDrawEachTalkersReaction) {
    struct Case {
        std::size_t place;
        const char* item;
        int talk;
    };
    const std::vector<Case> cases = {
        {0, "item32", 2}, {0, "item28", 3}, {0, "item9", 4},  {5, "item24", 5}, {5, "item32", 6},
        {5, "item30", 7}, {6, "item24", 46}, {6, "item32", 46},
    };
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    std::size_t at = kPlaces.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kPlaces[c.place].button) + " " + c.item);
        if (at != c.place) {
            walkTo(kPlaces[c.place]);
            ASSERT_TRUE(p.play("wait:2.5"));
            at = c.place;
        }
        ASSERT_TRUE(p.play(std::string("file pick:") + c.item + " figure talk:" + std::to_string(c.talk) + " wait:1"));
        EXPECT_FALSE(hub().bItemWrongTalking) << "every selection is answered";
        if (hub().bFileMenuOpen) {
            ASSERT_TRUE(p.play("fileclose wait:0.5"));
        }
    }
}

// The shelf's question offers four answers, each to its own talk; Mio's letter question
// offers only the last two buttons, each to its own talk.
TEST_F(HubPlay, ShelfAndLetterQuestionsLeadByTheirAnswers) {
    struct Case {
        const char* label;
        int talk;
    };
    const std::vector<Case> shelf = {{"Reach_in", 19}, {"Move_the_books", 18}, {"Ask_Nagi", 16}, {"Leave_it", 17}};
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    walkTo(kPlaces[4]);
    ASSERT_TRUE(p.play("talk:10 search"));
    for (const Case& c : shelf) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(p.play("spot:hondana_oku talk:15"));
        for (const char* ans : {"Ans1", "Ans2", "Ans3", "Ans4"}) EXPECT_TRUE(shown(answerButton(ans))) << ans;
        ASSERT_TRUE(p.play(std::string("answer:") + c.label + " talk:" + std::to_string(c.talk) + " searching"));
    }
    ASSERT_TRUE(p.play("fileclose"));
    walkTo(kPlaces[0]);
    const std::vector<Case> letter = {{"We_go_tonight", 39}, {"We_wait", 40}};
    ASSERT_TRUE(p.play("wait:2.5 figure"));
    for (const Case& c : letter) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(p.play("topic:2 talk:38"));
        EXPECT_TRUE(shown(answerButton("Ans3")) && shown(answerButton("Ans4")));
        EXPECT_FALSE(shown(answerButton("Ans1")) || shown(answerButton("Ans2")));
        ASSERT_TRUE(p.play(std::string("answer:") + c.label + " talk:" + std::to_string(c.talk)));
        EXPECT_TRUE(p.driver().runUntil([&] { return static_cast<bool>(hub().goTalkMenu); }, 2))
            << "the menu comes back after the answer's talk";
    }
}

// Every talk hotspot of the six searchable places answers with its talk while Search is open,
// and not while it is closed.
TEST_F(HubPlay, EveryHotspotTalksWhileSearching) {
    struct Case {
        std::size_t place;
        std::vector<std::pair<const char*, int>> spots;
    };
    const std::vector<Case> cases = {
        {7, {{"genkan", 12}, {"hori", 13}, {"kabe", 14}}},
        {4, {{"hondana_left", 20}, {"hondana_right", 20}, {"Zm_hondana", 21}, {"fumidai", 22}, {"Zm_riyouannai", 23}}},
        {2, {{"lefttobira", 28}, {"syokudouTukue", 29}, {"counter", 30}}},
        {3, {{"hidaridoor", 31}, {"migidoor", 31}}},
        {5, {{"sensouji", 32}, {"tree", 33}}},
        {6, {{"asakusajyuunikai", 34}, {"bigtree", 35}, {"ike", 36}, {"bg_hyoutan_rotensyou", 47}}},
    };
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(kPlaces[c.place].button);
        if (hub().iNowBg != kPlaces[c.place].view) walkTo(kPlaces[c.place]);
        if (kPlaces[c.place].firstTalk) {
            ASSERT_TRUE(p.play("talk:" + std::to_string(kPlaces[c.place].firstTalk)));
        }
        ASSERT_TRUE(p.play("wait:2.5"));
        ASSERT_TRUE(p.driver().tap(hub().goBg->findChild(c.spots.front().first)));
        EXPECT_TRUE(quietFor(1)) << "a hotspot is silent outside Search";
        ASSERT_TRUE(p.play("search"));
        for (const auto& [spot, talk] : c.spots)
            ASSERT_TRUE(p.play(std::string("spot:") + spot + " talk:" + std::to_string(talk) + " searching")) << spot;
        ASSERT_TRUE(p.play("fileclose"));
    }
}

// The two books fall once each under the blocker, stay hidden on a later arrival, and the
// herb book lies on.
TEST_F(HubPlay, BooksFallOnceAndStayDownOnReturn) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    walkTo(kPlaces[4]);
    ASSERT_TRUE(p.play("talk:10 search"));
    const int thuds = sounds("dosa");
    ASSERT_TRUE(p.play("spot:book1"));
    EXPECT_EQ(sounds("dosa"), thuds + 1);
    EXPECT_TRUE(shown(gm().goAllNotActive)) << "the fall holds every tap";
    EXPECT_EQ(hub().strBookTouch, "010");
    world().runSeconds(1.2);
    EXPECT_FALSE(viewShows("book1"));
    EXPECT_FALSE(shown(gm().goAllNotActive));
    ASSERT_TRUE(p.play("spot:book2 wait:1.2"));
    EXPECT_EQ(hub().strBookTouch, "110");
    EXPECT_FALSE(viewShows("book2"));
    EXPECT_TRUE(quietFor(1)) << "a falling book has no talk";
    ASSERT_TRUE(p.play("fileclose"));
    walkTo(kPlaces[2]);
    walkTo(kPlaces[4]);
    EXPECT_FALSE(viewShows("book1"));
    EXPECT_FALSE(viewShows("book2"));
    EXPECT_TRUE(viewShows("book"));
}

// The herb book: gained without its detail button, gone from the shelf, every hotspot dead
// while its zoom is open, and its closing brings talk 11 and the way to stage 10.
TEST_F(HubPlay, HerbBookLocksTheHotspotsAndLeadsToTheArchiveStage) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    walkTo(kPlaces[4]);
    ASSERT_TRUE(p.play("talk:10 search"));
    const int clicks = sounds("button");
    const int gains = sounds("get");
    ASSERT_TRUE(p.play("spot:book/Zm_yakusouzukan"));
    ASSERT_TRUE(p.driver().runUntil([&] { return shown(world().findByName("ZmItem_item33(Clone)", false)); }, 2));
    EXPECT_EQ(sounds("button"), clicks) << "the herb book is taken without a click";
    EXPECT_EQ(sounds("get"), gains + 1);
    EXPECT_FALSE(shown(world().findByName("ZmItem_item33(Clone)", false)->findChild("detailBtn")));
    EXPECT_FALSE(viewShows("book"));
    EXPECT_TRUE(hub().bBgTapLock);
    EXPECT_EQ(hub().strBookTouch, "001");
    const int thuds = sounds("dosa");
    ASSERT_TRUE(p.play("spot:book1 spot:hondana_oku spot:fumidai"));
    EXPECT_TRUE(quietFor(1)) << "no hotspot answers after the herb book";
    EXPECT_EQ(sounds("dosa"), thuds);
    EXPECT_TRUE(viewShows("book1"));
    ASSERT_TRUE(p.play("zoomclose talk:11"));
    ASSERT_TRUE(p.driver().waitForScene("LoadForGame", 10));
    EXPECT_EQ(prefs.getString("sNextChapter"), "4");
    EXPECT_EQ(prefs.getString("sNextStg"), "10");
    EXPECT_EQ(prefs.getString("sStage4_Comp")[9], '1');
    EXPECT_EQ(prefs.getString("sStage4_Lock_Open")[10], '1');
}

// Sara's card lies at the entrance until it is taken; a player who owns it at either level
// finds none.
TEST_F(HubPlay, CardIsTakenOnceAndHiddenWhenOwned) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("talk:1"));
    walkTo(kPlaces[1]);
    ASSERT_TRUE(viewShows("card_yamato1"));
    ASSERT_TRUE(p.play("spot:card_yamato1 talk:48"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[2], '1');
    EXPECT_EQ(prefs.getString("GalleryNew"), "1");
    EXPECT_FALSE(viewShows("card_yamato1"));
    EXPECT_FALSE(hub().goCardItem) << "the pop-up goes with the card's talk";
    walkTo(kPlaces[2]);
    walkTo(kPlaces[1]);
    EXPECT_FALSE(viewShows("card_yamato1"));
    for (const char* owned : {"001000000000", "002000000000"}) {
        enter(owned);
        ASSERT_TRUE(p.play("talk:1"));
        walkTo(kPlaces[1]);
        EXPECT_FALSE(viewShows("card_yamato1")) << owned;
    }
}

}  // namespace
