// Chapter 2's two puzzle rooms played by taps. The second night in the building: the futons
// turned, the scissors, the pillow cut open for the desk key, Naoya's drawer refused and then
// unlocked, the envelope with both answers, the match struck, the wax melted off the key and
// the stage left for stage 4. The archive: the mirror set into the shelf, the scrap on the
// guide and the four-answer question with its ticks, the herb book, Hashimoto's card, the
// padlock refused and opened, and the stage left for stage 23.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/chapter2/ArchiveRoom.h"
#include "chapters/chapter2/SecondBuilding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Sprite.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter2Play.h"

namespace {

using namespace ch2play;

bool holds(const StgBase& s, const std::string& item) {
    return std::find(s.listStrItem.begin(), s.listStrItem.end(), item) != s.listStrItem.end();
}

class RoomPlay : public Chapter2Play {
protected:
    StgBase& stage() { return *player->driver().stage(); }
    bool inView(const std::string& path) {
        eng::ObjRef o = stage().goBg ? stage().goBg->findChild(path) : eng::ObjRef{};
        return o && o->activeInHierarchy();
    }
    bool inZoom(const std::string& path) {
        eng::ObjRef o = childwidgets::child(stage().goZmBg, path);
        return o && o->activeInHierarchy();
    }
    // Until the walk to the view has ended and the view is built.
    bool arrived(int view) {
        char name[16];
        std::snprintf(name, sizeof name, "Bg%02d(Clone)", view);
        if (!player->driver().runUntil(
                [&] { return !stage().bMoveViewBtn && stage().goBg && stage().goBg->name() == name; }, 5))
            return false;
        return player->play("wait:3");  // the fade into the view
    }
    int sounds(const std::string& name) {
        const auto& t = world().log.trace();
        return int(std::count(t.begin(), t.end(), "sound " + name));
    }
};

// ---- The second night in the building ------------------------------------------------------

class SecondBuildingPlay : public RoomPlay {
protected:
    Stg2_3& room() { return *dynamic_cast<Stg2_3*>(&stage()); }
    // Naoya's room at the start; the view-change button leads to Mituru's and back.
    bool toOtherRoom() { return player->play("fileclose spot:changeView search"); }
};

TEST_F(SecondBuildingPlay, SolvedAsAPlayerWould) {
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_EQ(stage().iNowBg, 5);
    EXPECT_EQ(stage().strRoomName, "naoya");
    // Naoya's futon turned over: the pillow is sewn shut and will not give by hand.
    ASSERT_TRUE(p.play("search spot:1/naoya_futon_mekuru"));
    EXPECT_TRUE(inView("1/naoya_makura"));
    ASSERT_TRUE(p.play("spot:1/naoya_makura zoom:Zm_naoya_makura talk:9 zoomback"));
    // Mituru's room: the scissors under his futon, his card, the matchbox and the envelope.
    ASSERT_TRUE(toOtherRoom());
    EXPECT_EQ(stage().strRoomName, "mituru");
    ASSERT_TRUE(p.play("spot:2/mituru_futon_mekuru spot:2/mituru_futon/hasami zoomclose talk:18"));
    ASSERT_TRUE(p.play("spot:2/Zm_hikidasiB zoom:matchBox zoomclose talk:17"));
    ASSERT_TRUE(p.play("zoom:Zm_hikidasi_open zoom:Zm_hikidasi/fuutou zoomclose talk:12"));
    EXPECT_FALSE(stage().goZmBg);
    // The last match out of its box, then struck.
    ASSERT_TRUE(p.play("pick:item18 pick:item18 izoom:item18/matchbou zoomclose talk:20"));
    ASSERT_TRUE(p.play("pick:item18 pick:item18 pick:item26 izoom:item18/gousei zoomclose talk:36"));
    EXPECT_FALSE(holds(stage(), "item18"));
    EXPECT_FALSE(holds(stage(), "item26"));
    // The envelope looked at: kept sealed first, then opened.
    ASSERT_TRUE(p.play("pick:item21 pick:item21 izoom:item21/item talk:16 answer:Leave_it_sealed talk:15"));
    EXPECT_TRUE(holds(stage(), "item21"));
    ASSERT_TRUE(p.play("pick:item21 pick:item21 izoom:item21/item talk:16 answer:Break_the_seal row:13.0"));
    EXPECT_FALSE(holds(stage(), "item21"));
    EXPECT_TRUE(holds(stage(), "item22"));
    // The file is drawn again when the wax lump is gained at the end of the talk.
    const auto icon = [&](const char* item) {
        return static_cast<bool>(world().findByName(std::string(item) + "icon(Clone)", false));
    };
    ASSERT_TRUE(p.play("talk:13"));
    EXPECT_FALSE(icon("item21"));
    EXPECT_TRUE(icon("item22"));
    ASSERT_TRUE(p.play("zoomclose talk:14"));
    // Back in Naoya's room: the scissors cut the pillow open and the key is inside.
    ASSERT_TRUE(toOtherRoom());
    ASSERT_TRUE(p.play("spot:1/naoya_makura pick:item19 zoom:Zm_naoya_makura"));
    EXPECT_TRUE(room().bHasamiUseToMakura);
    EXPECT_FALSE(holds(stage(), "item19"));
    EXPECT_EQ(childwidgets::spriteName(stage().goBg, "1/mekuru_cut"), "bg_room_huton2_makura2");
    ASSERT_TRUE(p.play("zoom:cut/key zoomclose talk:10 zoomback"));
    // Naoya's drawer: locked without the key, and the wrong thing does not open it either; the
    // key unlocks it, a second tap opens it.
    ASSERT_TRUE(p.play("spot:1/Zm_hikidasiA zoom:Zm_hikidasi_open talk:8 pick:item1 zoom:Zm_hikidasi_open talk:8"));
    EXPECT_FALSE(room().bNaoyaHikidasiOpen);
    const int flashes = sounds("keyopen");
    ASSERT_TRUE(p.play("pick:item20 zoom:Zm_hikidasi_open"));
    EXPECT_EQ(sounds("keyopen"), flashes + 1);
    EXPECT_TRUE(room().bNaoyaHikidasiOpen);
    EXPECT_FALSE(holds(stage(), "item20"));
    EXPECT_FALSE(inZoom("Zm_hikidasi"));
    ASSERT_TRUE(p.play("zoom:Zm_hikidasi_open zoom:Zm_hikidasi/hankati zoomclose talk:19 zoomback"));
    // The wax held over the match: the key melts out, the match is kept, and the stage ends.
    ASSERT_TRUE(p.play("pick:item27 pick:item27 pick:item23 izoom:item27/gousei talk:37 zoomclose"));
    EXPECT_TRUE(holds(stage(), "item27"));
    EXPECT_FALSE(holds(stage(), "item23"));
    EXPECT_TRUE(holds(stage(), "item24"));
    ASSERT_TRUE(p.play("talk:38"));
    expectOutcome(3, {Outcome::Result, 4});
    EXPECT_EQ(p.talksShown(), (std::vector<int>{1, 9, 18, 17, 12, 20, 36, 16, 15, 16, 13, 14, 10, 8, 8, 19, 37, 38}));
}

// The furniture of the building's floors, each reached as a player reaches it.
struct SpotRoute {
    const char* what;
    const char* steps;  // after the opening talk
};
void PrintTo(const SpotRoute& r, std::ostream* os) { *os << r.what; }
const SpotRoute kBuildingSpots[] = {
    {"Naoya's bed and desk", "search spot:1/naoya_bed talk:7 spot:1/naoya_tukue talk:8"},
    {"Mituru's bed", "spot:changeView search spot:2/mituru_bed talk:39"},
    {"room 330, Ren's side", "move:tika3_330 wait:3 search spot:1/tukue_tetu talk:24 spot:1/bed_tetu talk:23 spot:1/tokei_tetu talk:25"},
    {"room 330, Mio's side", "move:tika3_330 wait:3 spot:changeView search spot:2/tukue_nagi talk:27 spot:2/bed_nagi talk:26"},
    {"the canteen", "move:tika2_syokudou wait:3 search spot:lefttobira talk:28 spot:syokudouTukue talk:29 spot:counter talk:30"},
    {"the corridor", "move:tika3_rouka wait:3 search spot:hidaridoor talk:32 spot:migidoor talk:32"},
    {"the manager's room", "move:tika4_kanrininsitu wait:3 search spot:kanrininHondana talk:31"},
};
class SecondBuildingSpots : public SecondBuildingPlay, public ::testing::WithParamInterface<SpotRoute> {};

TEST_P(SecondBuildingSpots, EachTalksWhenSearched) {
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1"));
    ASSERT_TRUE(p.play(GetParam().steps));
}

INSTANTIATE_TEST_SUITE_P(Spots, SecondBuildingSpots, ::testing::ValuesIn(kBuildingSpots),
                         [](const auto& info) { return "spot" + std::to_string(info.index); });

// The manager's room of the first night: the locker stands open, the cabinet is open and its
// dial gone; its shelves' drawers open and close; the first night's locks are not offered.
TEST_F(SecondBuildingPlay, ManagerRoomStaysAsTheFirstNightLeftIt) {
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1 move:tika4_kanrininsitu"));
    ASSERT_TRUE(arrived(6));
    EXPECT_FALSE(inView("locker/lockerdoor"));
    EXPECT_TRUE(inView("locker/lockerseifuku"));
    EXPECT_TRUE(inView("locker/lockerPosta"));
    EXPECT_TRUE(inView("hikido"));
    EXPECT_FALSE(inView("3ketaLock"));
    ASSERT_TRUE(p.play("search spot:kanrinin_tanahidari"));
    EXPECT_TRUE(inView("kanrinin_tanahidari/kanrinin_hidari"));
    ASSERT_TRUE(p.play("spot:kanrinin_tanahidari/kanrinin_hidari spot:hikido"));
    EXPECT_FALSE(inView("kanrinin_tanahidari/kanrinin_hidari"));
    EXPECT_TRUE(inView("hikido/hikidoImg"));
    ASSERT_TRUE(p.play("spot:KeyBox spot:radio spot:sinbun"));
    EXPECT_FALSE(stage().goZmBg);
    EXPECT_FALSE(p.driver().talking());
}

// Nagi looks at the envelope and at what came out of it; anything else is not what she wants.
TEST_F(SecondBuildingPlay, NagiSeesTheEnvelopeAndWhatWasInside) {
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1 file pick:item1 figure talk:6 figure fileclose spot:changeView search"));
    ASSERT_TRUE(p.play("spot:2/Zm_hikidasiB zoom:Zm_hikidasi_open zoom:Zm_hikidasi/fuutou zoomclose talk:12"));
    // She stands in Naoya's room again once the search there is put away.
    ASSERT_TRUE(p.play("fileclose spot:changeView search fileclose file pick:item21 figure talk:2"));
    ASSERT_TRUE(p.play("pick:item21 pick:item21 izoom:item21/item talk:16 answer:Break_the_seal talk:13 zoomclose talk:14"));
    ASSERT_TRUE(p.play("pick:item22 figure talk:4 pick:item23 figure talk:3"));
}

// The cut pillow stays drawn in Naoya's room when the player left from there, and Nagi stands
// again each time the rooms are built; from Mituru's side the template's pillow comes back.
TEST_F(SecondBuildingPlay, CutPillowAfterLeavingAndComingBack) {
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1 spot:changeView search"));
    ASSERT_TRUE(p.play("spot:2/mituru_futon_mekuru spot:2/mituru_futon/hasami zoomclose talk:18"));
    // Closing the search menu in Mituru's room does not stand Nagi again.
    EXPECT_TRUE(stage().bCharaNoStand);
    ASSERT_TRUE(toOtherRoom());
    EXPECT_FALSE(stage().bCharaNoStand);
    ASSERT_TRUE(p.play("spot:1/naoya_futon_mekuru spot:1/naoya_makura pick:item19 zoom:Zm_naoya_makura zoomback"));
    ASSERT_TRUE(p.play("fileclose move:tika2_syokudou"));
    ASSERT_TRUE(arrived(2));
    ASSERT_TRUE(p.play("move:tika3_318"));
    ASSERT_TRUE(arrived(5));
    EXPECT_EQ(childwidgets::spriteName(stage().goBg, "1/mekuru_cut"), "bg_room_huton2_makura2");
    ASSERT_TRUE(p.driver().runUntil([&] { return p.driver().game()->goFullBody->activeInHierarchy(); }, 3));
    // Left from Mituru's side: the pillow is drawn whole, though its zoom still shows the cut.
    ASSERT_TRUE(p.play("spot:changeView move:tika2_syokudou"));
    ASSERT_TRUE(arrived(2));
    ASSERT_TRUE(p.play("move:tika3_318"));
    ASSERT_TRUE(arrived(5));
    EXPECT_EQ(childwidgets::spriteName(stage().goBg, "1/mekuru_cut"), "bg_room_huton2_makura");
    ASSERT_TRUE(p.play("search spot:1/naoya_futon_mekuru spot:1/naoya_makura"));
    EXPECT_TRUE(inZoom("cut"));
    EXPECT_TRUE(inZoom("cut/key"));
}

// Mituru's first card lies in his room only while he is not in the gallery.
TEST_F(SecondBuildingPlay, MiturusCardUntilOwned) {
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1 spot:changeView"));
    EXPECT_TRUE(inView("2/card_mituru1"));
    ASSERT_TRUE(p.play("spot:2/card_mituru1 talk:22"));
    EXPECT_FALSE(world().at("MiddleObj/card_mituru(Clone)"));
    EXPECT_FALSE(inView("2/card_mituru1"));
    EXPECT_EQ(prefs.getString("sGalleryCard"), "000100000");
    EXPECT_EQ(prefs.getString("GalleryNew"), "1");
}

TEST_F(SecondBuildingPlay, OwnedCardIsNotInTheRoom) {
    arrange(3);
    prefs.setString("sGalleryCard", "000100000");
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1 spot:changeView"));
    EXPECT_FALSE(inView("2/card_mituru1"));
}

// Outside the search mode the rooms' hotspots do nothing (tapped where no standing figure
// covers them).
struct InertCase {
    const char* what;
    int stage;
    const char* before;  // steps after the opening talk
    const char* spot;
};
void PrintTo(const InertCase& c, std::ostream* os) { *os << c.what; }
class InertSpots : public RoomPlay, public ::testing::WithParamInterface<InertCase> {};

TEST_P(InertSpots, NothingHappensWithoutSearch) {
    const InertCase& c = GetParam();
    StagePlayer& p = enter(c.stage);
    ASSERT_TRUE(p.play(std::string("talk:1 ") + c.before));
    const std::size_t rows = p.driver().talkRows().size();
    ASSERT_TRUE(p.driver().tap(stage().goBg->findChild(c.spot)));
    world().runFrames(60);
    EXPECT_FALSE(stage().goZmBg);
    EXPECT_FALSE(stage().goTalkMenu);
    EXPECT_EQ(p.driver().talkRows().size(), rows);
}

INSTANTIATE_TEST_SUITE_P(Rooms, InertSpots,
                         ::testing::Values(InertCase{"room 330's bed", 3, "move:tika3_330 wait:3", "1/bed_tetu"},
                                           InertCase{"the canteen's counter", 3, "move:tika2_syokudou wait:3", "counter"},
                                           InertCase{"the archive's guide", 22, "", "Zm_riyouannai"},
                                           InertCase{"the archive's chart", 22, "", "hiraganahyou"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- The archive ---------------------------------------------------------------------------

class ArchivePlay : public RoomPlay {
protected:
    Stg2_22& room() { return *dynamic_cast<Stg2_22*>(&stage()); }
    bool ticked(int answer) {
        eng::ObjRef chk = childwidgets::child(stage().goQuestionMenu, "Ans" + std::to_string(answer) + "/chk");
        return chk && chk->activeInHierarchy();
    }
    std::vector<int> ticks() {
        std::vector<int> on;
        for (int n = 1; n <= 4; ++n)
            if (ticked(n)) on.push_back(n);
        return on;
    }
    // The scrap laid on the guide: it leaves the file and the question follows two seconds
    // later, with taps blocked meanwhile.
    void layScrap() {
        ASSERT_TRUE(player->play("spot:Zm_riyouannai pick:item29 zoom:riyouannai"));
        EXPECT_FALSE(holds(stage(), "item29"));
        EXPECT_TRUE(inZoom("shihen"));
        EXPECT_TRUE(player->driver().game()->goAllNotActive->activeSelf());
        ASSERT_TRUE(player->play("talk:14"));
        ASSERT_TRUE(player->driver().runUntil([&] { return static_cast<bool>(stage().goQuestionMenu); }, 3));
    }
    void turn(int wheel, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(player->play("zoom:" + std::to_string(wheel)));
    }
};

TEST_F(ArchivePlay, SolvedAsAPlayerWould) {
    StagePlayer& p = enter(22);
    ASSERT_TRUE(p.play("talk:1"));
    EXPECT_EQ(stage().iNowBg, 7);
    EXPECT_TRUE(holds(stage(), "item28"));
    EXPECT_FALSE(holds(stage(), "item29"));
    // Nagi's two topics are ticked from the start and her marker stays hidden.
    ASSERT_TRUE(p.play("figure"));
    for (const char* tick : {"Talk1/chk", "Talk2/chk"}) EXPECT_TRUE(childwidgets::child(stage().goTalkMenu, tick)->activeSelf());
    EXPECT_FALSE(p.driver().game()->goComment->activeInHierarchy());
    ASSERT_TRUE(p.play("topic:2 talk:21 close"));
    // The mirror's slot: a remark until the mirror is set; the mirror stays in the file.
    ASSERT_TRUE(p.play("search spot:Zm_hondana zoom:kagamiCol talk:11"));
    ASSERT_TRUE(p.play("pick:item28 zoom:kagamiCol"));
    EXPECT_TRUE(room().bKagamiSettiOn);
    EXPECT_TRUE(inZoom("kagamiCol/kagami"));
    EXPECT_TRUE(holds(stage(), "item28"));
    EXPECT_EQ(stage().strSelectItemName, "");
    ASSERT_TRUE(p.play("pick:item28 zoom:kagamiCol talk:11"));
    ASSERT_TRUE(p.play("zoomback spot:Zm_hondana"));
    EXPECT_TRUE(inZoom("kagamiCol/kagami"));
    // The scrap behind the mirror; the guide without it is only a remark.
    ASSERT_TRUE(p.play("zoom:kagamiCol/kagami/kami zoomclose talk:19"));
    EXPECT_FALSE(stage().goZmBg);
    ASSERT_TRUE(p.play("spot:Zm_hondana"));
    EXPECT_FALSE(inZoom("kagamiCol/kagami"));
    ASSERT_TRUE(p.play("zoomback spot:Zm_riyouannai zoom:riyouannai talk:13 zoomback"));
    // Laid on the guide, the question; the right answer first.
    layScrap();
    EXPECT_TRUE(ticks().empty());
    ASSERT_TRUE(p.play("answer:Herb talk:6"));
    // Taken back, laid again: the tried answer is ticked; wrong answers ask again with more ticks.
    ASSERT_TRUE(p.play("spot:Zm_riyouannai zoom:shihen zoomclose talk:22"));
    EXPECT_TRUE(holds(stage(), "item29"));
    EXPECT_FALSE(stage().goZmBg);
    layScrap();
    EXPECT_EQ(ticks(), (std::vector<int>{3}));
    ASSERT_TRUE(p.play("answer:Shelf talk:9"));
    ASSERT_TRUE(p.driver().runUntil([&] { return static_cast<bool>(stage().goQuestionMenu); }, 3));
    EXPECT_EQ(ticks(), (std::vector<int>{1, 3}));
    ASSERT_TRUE(p.play("answer:Lamp talk:7 answer:Ledger talk:8"));
    ASSERT_TRUE(p.driver().runUntil([&] { return static_cast<bool>(stage().goQuestionMenu); }, 3));
    EXPECT_EQ(ticks(), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_TRUE(p.play("answer:Herb talk:6"));
    EXPECT_EQ(room().strFourQuestion, "1111");
    // The herb book: its first talk once, then the other; its padlock in a zoom of its own.
    ASSERT_TRUE(p.play("spot:Zm_yakusouzukan zoom:yakusouzukan talk:15 zoom:yakusouzukan talk:16 zoom:zukan_lock"));
    // A wrong code does not open; the zoom closed turns every wheel back to 0.
    turn(1, 5);
    turn(2, 2);
    turn(3, 2);
    EXPECT_FALSE(stage().bDaiyaruLockOpen);
    EXPECT_EQ(childwidgets::spriteName(stage().goZmBg, "2"), "bg_kanrinin_nankinzyo2");
    ASSERT_TRUE(p.play("zoomback"));
    EXPECT_EQ(stage().iDaiyaruCounterOne + stage().iDaiyaruCounterTwo + stage().iDaiyaruCounterThree, 0);
    ASSERT_TRUE(p.play("spot:Zm_yakusouzukan zoom:zukan_lock"));
    // A full turn of a wheel comes back to its digit; then 5-1-2, in any order.
    turn(2, 10);
    EXPECT_EQ(stage().iDaiyaruCounterTwo, 0);
    EXPECT_EQ(childwidgets::spriteName(stage().goZmBg, "2"), "bg_kanrinin_nankinzyo0");
    turn(3, 2);
    turn(1, 5);
    turn(2, 1);
    ASSERT_TRUE(p.driver().runUntil([&] { return stage().bDaiyaruLockOpen; }, 3));
    ASSERT_TRUE(p.play("talk:17"));
    expectOutcome(22, {Outcome::Result, 23});
}

// The two books at the foot of the shelf fade out when searched; the move menu leads to room
// 330 and back, where Nagi stands again; items shown to her.
// The scrap is one scrap however fast the taps come: taken from behind the mirror, and from
// the guide where it was laid, by two taps a frame apart and again a second later under the
// gain's zoom, it is held once or lies on the guide, never both and never twice. (A tap that
// reaches the guide under the gain's zoom, with the scrap still selected, lays it back.)
TEST_F(ArchivePlay, ScrapIsOneScrapHoweverFastTheTaps) {
    StagePlayer& p = enter(22);
    const auto copies = [&] {
        return std::count(stage().listStrItem.begin(), stage().listStrItem.end(), "item29") + (room().bShihenUse ? 1 : 0);
    };
    const auto tapThrice = [&](const eng::ObjRef& scrap) {
        const eng::Vec3 at = scrap->worldPosition();
        p.driver().runUntil([&] { return !p.driver().game()->goAllNotActive->activeSelf(); }, 3);
        p.driver().tapAt({at.x, at.y});
        EXPECT_EQ(copies(), 1) << "one tap";
        p.driver().tapAt({at.x, at.y});
        EXPECT_EQ(copies(), 1) << "two taps a frame apart";
        world().runFrames(60);
        p.driver().tapAt({at.x, at.y});
        EXPECT_EQ(copies(), 1) << "again under the gain's zoom";
    };
    ASSERT_TRUE(p.play("talk:1 search spot:Zm_hondana pick:item28 zoom:kagamiCol zoomback spot:Zm_hondana"));
    tapThrice(stage().goZmBg->findChild("kagamiCol/kagami/kami"));
    EXPECT_TRUE(holds(stage(), "item29")) << "behind the mirror";
    ASSERT_TRUE(p.play("zoomclose talk:19"));
    layScrap();
    ASSERT_TRUE(p.play("answer:Herb talk:6 spot:Zm_riyouannai"));
    tapThrice(stage().goZmBg->findChild("shihen"));
    EXPECT_NE(holds(stage(), "item29"), inZoom("shihen")) << "the scrap shown on the guide and held, or neither";
}

// An open zoom keeps the room below it out of reach, and the item window the zoom below it:
// quick taps on the shelf's zoom where the herb book lies beneath, and on the dimmed room
// around it, open nothing; a tap on the mirror's slot under the mirror's own zoom sets
// nothing. The shelf's own slot still answers once the item window is closed.
TEST_F(ArchivePlay, ZoomsKeepWhatTheyCoverOutOfReach) {
    StagePlayer& p = enter(22);
    ASSERT_TRUE(p.play("talk:1 search spot:Zm_hondana"));
    const eng::ObjRef shelf = stage().goZmBg;
    ASSERT_TRUE(shelf);
    const std::size_t rows = p.driver().talkRows().size();
    const int zooms = sounds("zoom");
    for (const char* beneath : {"book/Zm_yakusouzukan", "Zm_yakusouzukan", "fumidai", "hondana_oku", "hondana_left"}) {
        const eng::Vec3 at = stage().goBg->findChild(beneath)->worldPosition();
        p.driver().tapAt({at.x, at.y});
        p.driver().tapAt({at.x, at.y});
        world().runFrames(30);
        EXPECT_EQ(stage().goZmBg, shelf) << beneath << " opened a zoom from under the shelf's";
    }
    EXPECT_EQ(sounds("zoom"), zooms);
    EXPECT_EQ(p.driver().talkRows().size(), rows);
    // The mirror's zoom from the file over the shelf's: its slot lies under the item window.
    ASSERT_TRUE(p.play("pick:item28 pick:item28"));
    ASSERT_TRUE(p.driver().game()->bZmItemSelect);
    const eng::Vec3 slot = shelf->findChild("kagamiCol")->worldPosition();
    p.driver().tapAt({slot.x, slot.y});
    world().runFrames(30);
    EXPECT_FALSE(room().bKagamiSettiOn) << "the mirror was set through its own zoom";
    EXPECT_TRUE(p.driver().game()->bZmItemSelect);
    EXPECT_EQ(p.driver().talkRows().size(), rows);
    ASSERT_TRUE(p.play("zoomclose pick:item28 zoom:kagamiCol"));
    EXPECT_TRUE(room().bKagamiSettiOn);
}

// Neither the end of a talk nor Nagi's topic menu opened and closed without a topic leaves
// anything dark over the room or the footer, and the footer's Move takes the player to room 330.
TEST_F(ArchivePlay, TopicMenuClosedUnusedLeavesTheFooterLit) {
    StagePlayer& p = enter(22);
    ASSERT_TRUE(p.play("talk:1 wait:1"));
    GameManager* gm = p.driver().game();
    EXPECT_FALSE(gm->goMask->activeInHierarchy()) << "the talk's mask outlives the talk";
    ASSERT_TRUE(p.play("figure close"));
    ASSERT_TRUE(p.driver().runUntil([&] { return gm->goFooter->activeInHierarchy(); }, 2));
    EXPECT_FALSE(gm->goMask->activeInHierarchy()) << "the mask dims the room and the footer";
    EXPECT_FALSE(gm->goOverRay->activeInHierarchy());
    ASSERT_TRUE(p.play("move:tika3_330"));
    ASSERT_TRUE(arrived(3));
}

TEST_F(ArchivePlay, BooksMovesAndPresenting) {
    StagePlayer& p = enter(22);
    ASSERT_TRUE(p.play("talk:1 search spot:book1"));
    EXPECT_TRUE(p.driver().game()->goAllNotActive->activeSelf());
    ASSERT_TRUE(p.driver().runUntil([&] { return !inView("book1"); }, 2));
    EXPECT_TRUE(inView("book2"));
    for (const char* spot : {"hondana_oku talk:5", "hondana_left talk:10", "hondana_right talk:10", "fumidai talk:12"})
        ASSERT_TRUE(p.play(std::string("spot:") + spot));
    ASSERT_TRUE(p.play("fileclose move:tika3_330"));
    ASSERT_TRUE(arrived(3));
    ASSERT_TRUE(p.play("move:tika5_syoko"));
    ASSERT_TRUE(arrived(7));
    ASSERT_TRUE(p.driver().runUntil([&] { return p.driver().game()->goFullBody->activeInHierarchy(); }, 3));
    EXPECT_TRUE(inView("hiragana"));
    ASSERT_TRUE(p.play("file pick:item28 figure talk:4 figure"));
    // The scrap, once in the file, is what she wants to see.
    ASSERT_TRUE(p.play("fileclose search spot:Zm_hondana pick:item28 zoom:kagamiCol zoom:kagamiCol/kagami/kami zoomclose "
                       "talk:19 fileclose file pick:item29 figure talk:3"));
}

// Hashimoto's first card lies in the guide's zoom while he is not in the gallery, whether the
// true ending has been seen or not; taking it saves it and its talk's end removes it.
struct CardCase {
    const char* what;
    const char* gallery;
    bool trueEnd;
    bool shown;
};
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.what; }
class ArchiveCard : public ArchivePlay, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ArchiveCard, GuideHoldsTheCardUntilOwned) {
    const CardCase& c = GetParam();
    arrange(22);
    prefs.setString("sGalleryCard", c.gallery);
    prefs.setString("sStage5_Comp", c.trueEnd ? std::string(30, '1') + "10" : std::string(32, '0'));
    StagePlayer& p = enter(22);
    ASSERT_TRUE(p.play("talk:1 search spot:Zm_riyouannai"));
    EXPECT_EQ(inZoom("card_hasimoto1"), c.shown);
    if (!c.shown) return;
    ASSERT_TRUE(p.play("zoom:card_hasimoto1"));
    EXPECT_FALSE(inZoom("card_hasimoto1"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[7], '1');
    EXPECT_EQ(prefs.getString("GalleryNew"), "1");
    ASSERT_TRUE(world().at("MiddleObj/card_hasimoto(Clone)"));
    ASSERT_TRUE(p.play("talk:18"));
    EXPECT_FALSE(world().at("MiddleObj/card_hasimoto(Clone)"));
    ASSERT_TRUE(p.play("zoomback spot:Zm_riyouannai"));
    EXPECT_FALSE(inZoom("card_hasimoto1"));
}

INSTANTIATE_TEST_SUITE_P(Cards, ArchiveCard,
                         ::testing::Values(CardCase{"not owned", "000000000", false, true},
                                           CardCase{"not owned, true ending", "000000000", true, true},
                                           CardCase{"owned", "000000010", true, false},
                                           CardCase{"both owned", "000000020", false, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

// The move menu marks where the player stands once, on that place's own button, and the mark
// follows the player to the next place.
TEST_F(SecondBuildingPlay, MoveMenuMarksTheCurrentPlaceOnceBesideItsButton) {
    StagePlayer& p = enter(3);
    ASSERT_TRUE(p.play("talk:1"));
    const auto marks = [&] {
        std::vector<eng::ObjRef> shown;
        for (const eng::ObjRef& o : world().allObjects(false)) {
            auto* s = o->getComponent<eng::Sprite>();
            if (s && s->spriteName == "now_place" && o->activeInHierarchy()) shown.push_back(o);
        }
        return shown;
    };
    const auto openMenu = [&] {
        GameManager* gm = p.driver().game();
        return gm && p.driver().tap(gm->goMoveBtn) && p.driver().runUntil([&] { return !marks().empty(); }, 2);
    };
    struct Case { int view; const char* next; } cases[] = {{5, "tika2_syokudou"}, {2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_EQ(stage().iNowBg, c.view);
        ASSERT_TRUE(openMenu());
        world().runFrames(30);
        const std::vector<eng::ObjRef> shown = marks();
        ASSERT_EQ(shown.size(), 1u) << "one mark, not a second one over the list";
        const std::string* place = stage().dicStrMovePossiblePlace.find(c.view);
        ASSERT_TRUE(place);
        ASSERT_TRUE(shown[0]->parent());
        EXPECT_EQ(shown[0]->parent()->name(), *place + "(Clone)");
        if (*c.next) {
            ASSERT_TRUE(p.driver().tap(world().findByName(std::string(c.next) + "(Clone)", false)));
            ASSERT_TRUE(arrived(2));
        }
    }
}
