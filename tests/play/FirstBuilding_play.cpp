// The first building (stage 2_1) solved as a player solves it, by taps alone: the caretaker's
// room, the canteen and room 330 searched, every item gained in its order, the pen used on the
// oil, the locker opened with the key it gives, the two notes combined, the dial, the radio
// and the padlock each refused a wrong setting and opened with the right one, and the stage
// left for stage 2. Then Mio's topics and a presentation, the drawers, the town guide, and
// Mituru's second card with and without the true ending seen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/chapter2/FirstBuilding.h"
#include "core/BtnMng.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "tests/play/Chapter2Play.h"

namespace {

using namespace ch2play;

class FirstBuildingPlay : public Chapter2Play {
protected:
    StagePlayer& start(const std::string& gallery = "000000000", const std::string& ending = "") {
        arrange(1);
        prefs.setString("sGalleryCard", gallery);
        if (!ending.empty()) prefs.setString("sStage5_Comp", ending);
        StagePlayer& p = enter(1);
        // No opening talk: the footer comes back once the fade-in is over.
        EXPECT_TRUE(p.driver().runUntil([&] { return footerOn("SearchBtn"); }, 3));
        return p;
    }
    Stg2_1& room() { return *dynamic_cast<Stg2_1*>(player->driver().stage()); }
    bool play(const std::string& steps) { return player->play(steps); }
    bool footerOn(const char* button) {
        eng::ObjRef b = world().at(std::string("GameUI/Footer/") + button);
        auto* c = b ? b->getComponent<eng::BoxCollider>() : nullptr;
        return c && c->enabled();
    }
    bool held(const std::string& item) {
        for (const std::string& s : room().listStrItem)
            if (s == item) return true;
        return false;
    }
    bool inView(const std::string& path) {
        eng::ObjRef o = room().goBg ? room().goBg->findChild(path) : eng::ObjRef{};
        return o && o->activeInHierarchy();
    }
    eng::ObjRef inZoom(const std::string& path) {
        return room().goZmBg ? room().goZmBg->findChild(path) : eng::ObjRef{};
    }
    std::string zoomSprite(const std::string& path) {
        auto* s = inZoom(path) ? inZoom(path)->getComponent<eng::Sprite>() : nullptr;
        return s ? s->spriteName : "";
    }
    // The view's part is drawn in the night colour.
    bool night(const std::string& path) {
        eng::ObjRef o = path.empty() ? room().goBg : (room().goBg ? room().goBg->findChild(path) : eng::ObjRef{});
        auto* s = o ? o->getComponent<eng::Sprite>() : nullptr;
        return s && s->color == eng::Color::from8(140, 140, 210);
    }
    float knob(const std::string& path) { return inZoom(path) ? inZoom(path)->localEuler.z : -1000; }
    bool blocked() {
        eng::ObjRef b = world().at("GameUI/AllNotActive");
        return b && b->activeInHierarchy();
    }
    // Presses of one wheel or knob: "zoom:PREFIX N" repeated.
    static std::string presses(const std::string& prefix, int n, int times) {
        std::string r;
        for (int i = 0; i < times; ++i) r += " zoom:" + prefix + std::to_string(n);
        return r;
    }
};

// The whole building in the order a player meets it.
TEST_F(FirstBuildingPlay, SolvedAsAPlayerWould) {
    StagePlayer& p = start();
    EXPECT_EQ(room().iNowBg, 6);
    EXPECT_TRUE(shown("GameUI/Chara/FullBody"));
    EXPECT_FALSE(shown("GameUI/Comment")) << "every topic is ticked from the start";
    EXPECT_TRUE(footerOn("MoveBtn"));

    // The caretaker's room: the paper names the dial's digits; the locker will not open.
    ASSERT_TRUE(p.play("search spot:sinbun talk:1 spot:locker talk:4"));
    EXPECT_TRUE(inView("locker/lockerdoor"));
    // The right drawer holds the torn note (item 11).
    ASSERT_TRUE(p.play("spot:kanrinin_tanamigi spot:kanrinin_tanamigi/kanrinin_migi/bg_kanirinin_yaburetamemohidari "
                       "zoomclose talk:5"));
    EXPECT_TRUE(held("item11"));
    // The gain's zoom was closed during the search: the frame's close button now closes the search.
    auto* batu = world().at("GameUI/ItemBack/batu")->getComponent<BtnMng>();
    EXPECT_EQ(batu->strFuncName, "closeFooterMenu");
    EXPECT_EQ(batu->strArrArg[0], "Search");

    // The dial: 1-2-4 is refused; the zoom opened again starts at 0; 1-2-5 opens the cabinet.
    ASSERT_TRUE(p.play("spot:3ketaLock" + presses("num/", 1, 1) + presses("num/", 2, 2) + presses("num/", 3, 4)));
    EXPECT_EQ(zoomSprite("num/3"), "bg_kanrinin_lock_4");
    EXPECT_FALSE(room().bDaiyaruLockOpen);
    ASSERT_TRUE(p.play("zoomback spot:3ketaLock"));
    EXPECT_EQ(room().iDaiyaruCounterThree, 0);
    EXPECT_EQ(zoomSprite("num/3"), "bg_kanrinin_lock_0");
    ASSERT_TRUE(p.play(presses("num/", 3, 5) + presses("num/", 2, 2) + presses("num/", 1, 1)));
    EXPECT_TRUE(blocked()) << "the opening shows the blocker at once";
    ASSERT_TRUE(p.play("talk:11"));
    EXPECT_TRUE(room().bDaiyaruLockOpen);
    EXPECT_FALSE(room().bDaiyaruOne || room().bDaiyaruTwo || room().bDaiyaruThree);
    EXPECT_TRUE(room().goBg->findChild("hikido")->activeSelf());
    EXPECT_FALSE(room().goBg->findChild("3ketaLock")->activeSelf());

    // The cabinet holds the town guide (item 14); opened in its zoom it shows the memo (item 15).
    ASSERT_TRUE(p.play("spot:hikido spot:hikido/hikidoImg/bg_kanrinin_asakusasyunpo zoomclose talk:12"));
    ASSERT_TRUE(p.play("pick:item14 pick:item14 izoom:item14/bunkai"));
    EXPECT_TRUE(room().bSyunpouHiraku);
    ASSERT_TRUE(p.play("izoom:item14/memo zoomclose talk:13"));
    EXPECT_TRUE(held("item15"));
    EXPECT_FALSE(room().bSyunpouHiraku);
    // The two halves of the note, the memo selected over the torn note's zoom: item 16.
    ASSERT_TRUE(p.play("pick:item11 pick:item11 pick:item15 izoom:item11/gousei zoomclose talk:40"));
    EXPECT_TRUE(held("item16"));
    EXPECT_FALSE(held("item11") || held("item15"));

    // The canteen: the oil is out of reach without a tool.
    ASSERT_TRUE(p.play("fileclose move:tika2_syokudou talk:19 search spot:bg_syokudou_abura talk:20"));
    // Room 330: the pen (item 12) on the desk.
    ASSERT_TRUE(p.play("fileclose move:tika3_330 talk:14 search spot:1/bg_room_pen zoomclose talk:15"));
    EXPECT_TRUE(held("item12"));
    EXPECT_FALSE(inView("1/bg_room_pen"));
    // Back in the canteen, the pen fishes the locker key (item 67) out of the oil, and is gone.
    ASSERT_TRUE(p.play("fileclose move:tika2_syokudou wait:3 search pick:item12 spot:bg_syokudou_abura talk:21"));
    ASSERT_TRUE(player->driver().runUntil([&] { return room().bItem67Get; }, 2));
    EXPECT_FALSE(held("item12"));
    ASSERT_TRUE(p.play("zoomclose talk:22"));

    // The locker opens with the key, shown open as its talk goes on; the uniform's pocket gives
    // item 13, and after that the uniform is empty.
    ASSERT_TRUE(p.play("fileclose move:tika4_kanrininsitu wait:3 search pick:item67 spot:locker row:6.3"));
    EXPECT_FALSE(inView("locker/lockerdoor"));
    EXPECT_TRUE(inView("locker/lockerseifuku"));
    ASSERT_TRUE(p.play("talk:6 spot:locker/lockerseifuku talk:7 zoomclose talk:8 spot:locker/lockerseifuku talk:9 "
                       "spot:locker/lockerPosta talk:10"));
    EXPECT_TRUE(held("item13"));

    // The radio: knob 3 one click short is refused; the last click opens it.
    ASSERT_TRUE(p.play("spot:radio" + presses("Zm_radioImg/btn", 1, 1) + presses("Zm_radioImg/btn", 2, 3) +
                       presses("Zm_radioImg/btn", 3, 4)));
    EXPECT_EQ(room().fDaiyaruRotateThree, 180) << "never -180";
    ASSERT_TRUE(p.play(presses("Zm_radioImg/btn", 3, 1)));
    EXPECT_EQ(room().fDaiyaruRotateThree, 135);
    EXPECT_EQ(knob("Zm_radioImg/btn2"), -135);
    EXPECT_FALSE(blocked());
    ASSERT_TRUE(p.play(presses("Zm_radioImg/btn", 3, 1) + " talk:41"));
    EXPECT_TRUE(room().bRadioLockOpen);
    // Looked at again, the radio shows where it was solved; the knobs then turn from 0.
    ASSERT_TRUE(p.play("spot:radio"));
    EXPECT_EQ(knob("Zm_radioImg/btn1"), -45);
    EXPECT_EQ(knob("Zm_radioImg/btn3"), 90);
    EXPECT_EQ(knob("Zm_radioImg/hari"), -59);
    EXPECT_EQ(room().fDaiyaruRotateOne, 0);
    ASSERT_TRUE(p.play("zoomback"));

    // The key box and its padlock: 1-3-3-0 is refused; reopened at 0, 1-3-2-0 opens it without
    // the fourth wheel ever turned; the box shows open, then the talks lead out.
    ASSERT_TRUE(p.play("spot:KeyBox press:-150,220 talk:3 zoom:kagi" + presses("", 3, 3) +
                       presses("", 1, 1) + presses("", 2, 3)));
    EXPECT_EQ(zoomSprite("3"), "bg_kanrinin_nankinzyo3");
    EXPECT_FALSE(blocked());
    ASSERT_TRUE(p.play("zoomback spot:KeyBox zoom:kagi"));
    EXPECT_EQ(room().iDaiyaruCounterOne, 0);
    ASSERT_TRUE(p.play(presses("", 1, 1) + presses("", 2, 3) + presses("", 3, 2)));
    ASSERT_TRUE(player->driver().runUntil([&] { return inZoom("Zm_KeyBoxImg") && inZoom("Zm_KeyBoxImg")->activeSelf(); }, 2));
    EXPECT_FALSE(inZoom("futa")->activeSelf());
    EXPECT_FALSE(inZoom("kagi")->activeSelf());
    ASSERT_TRUE(p.play("talk:23 talk:24"));
    expectOutcome(1, {Outcome::Result, 2});

    const std::vector<int> order = {1, 4, 5, 11, 12, 13, 40, 19, 20, 14, 15, 21, 22, 6, 7, 8, 9, 10, 41, 3, 23, 24};
    EXPECT_EQ(p.talksShown(), order);
}

}  // namespace

namespace {

// Mio's menu carries every tick from the start and reopens after a topic; anything shown to
// her gets her reaction and she stands again; with nothing selected a tap does nothing.
TEST_F(FirstBuildingPlay, MioTopicsAndPresenting) {
    StagePlayer& p = start();
    ASSERT_TRUE(p.play("figure"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(shown("BottomObj/TalkMenu(Clone)/Talk" + std::to_string(k) + "/chk")) << "topic " << k;
    ASSERT_TRUE(p.play("topic:3 talk:38"));
    ASSERT_TRUE(player->driver().runUntil([&] { return static_cast<bool>(room().goTalkMenu); }, 2));
    EXPECT_EQ(room().strNagiTalkStatus, "1111");
    ASSERT_TRUE(p.play("close file pick:item1 figure talk:42"));
    ASSERT_TRUE(player->driver().runUntil([&] { return shown("GameUI/Chara/FullBody") && !room().bItemWrongTalking; }, 3));
    // The file came back with the talk's end; with nothing selected Mio does not answer.
    ASSERT_TRUE(room().bFileMenuOpen);
    ASSERT_TRUE(p.play("figure wait:1"));
    EXPECT_FALSE(room().goTalkMenu);
    EXPECT_EQ(p.talksShown(), (std::vector<int>{38, 42}));
}

// Every spot that answers with a talk of its own, view by view; the first visit to the
// canteen, room 330 and the corridor opens its talk once, the caretaker's room none.
TEST_F(FirstBuildingPlay, EverySpotOfTheBuildingAnswers) {
    StagePlayer& p = start();
    ASSERT_TRUE(p.play("search spot:kanrininHondana talk:2 fileclose"));
    EXPECT_FALSE(night("")) << "the caretaker's room is lit";
    ASSERT_TRUE(p.play("move:tika2_syokudou talk:19"));
    EXPECT_TRUE(night("") && night("bg_syokudou_abura") && night("counter"));
    ASSERT_TRUE(p.play("search spot:lefttobira talk:32 spot:counter talk:34 spot:syokudouTukue talk:33 fileclose"));
    ASSERT_TRUE(p.play("move:tika3_330 talk:14"));
    EXPECT_TRUE(night("1/bed_tetu") && night("2/tikyuugi") && night("1/bg_room_pen"));
    EXPECT_FALSE(room().goBg->findChild("2/LightEffect")->activeSelf());
    ASSERT_TRUE(p.play("search spot:1/tukue_tetu talk:28 spot:1/bed_tetu talk:27 spot:1/tokei_tetu talk:29 fileclose "
                       "spot:changeView search spot:2/tukue_nagi talk:31 spot:2/bed_nagi talk:30"));
    // The drawer zoom of Mio's desk opens its drawer.
    ASSERT_TRUE(p.play("spot:2/Zm_hikidasiB zoom:Zm_hikidasi_open"));
    EXPECT_TRUE(inZoom("Zm_hikidasi")->activeSelf());
    ASSERT_TRUE(p.play("zoomback fileclose move:tika3_rouka talk:16 search spot:hidaridoor talk:35 "
                       "spot:migidoor talk:35 fileclose"));
    ASSERT_TRUE(p.play("move:tika2_syokudou wait:3 move:tika4_kanrininsitu wait:3"));
    EXPECT_EQ(p.talksShown(), (std::vector<int>{2, 19, 32, 34, 33, 14, 28, 27, 29, 31, 30, 16, 35, 35}));
    EXPECT_TRUE(shown("GameUI/Chara/FullBody")) << "Mio stands again in the caretaker's room";
}

// The right drawer shows its note only until it is taken; the town guide opened again after
// the memo was taken turns its page but shows no memo; the notes combine in either order, and
// no other pair combines.
TEST_F(FirstBuildingPlay, DrawerGuideAndNotes) {
    StagePlayer& p = start();
    const std::string note = "kanrinin_tanamigi/kanrinin_migi/bg_kanirinin_yaburetamemohidari";
    ASSERT_TRUE(p.play("search spot:kanrinin_tanamigi"));
    EXPECT_TRUE(inView(note));
    ASSERT_TRUE(p.play("spot:kanrinin_tanamigi/kanrinin_migi spot:kanrinin_tanamigi"));
    EXPECT_TRUE(inView(note)) << "closed and opened again, the note is still there";
    ASSERT_TRUE(p.play("spot:" + note + " zoomclose talk:5 spot:kanrinin_tanamigi/kanrinin_migi spot:kanrinin_tanamigi"));
    EXPECT_TRUE(inView("kanrinin_tanamigi/kanrinin_migi"));
    EXPECT_FALSE(inView(note));
    // The cabinet, through its dial.
    ASSERT_TRUE(p.play("spot:kanrinin_tanamigi/kanrinin_migi spot:3ketaLock" + presses("num/", 1, 1) +
                       presses("num/", 2, 2) + presses("num/", 3, 5) + " talk:11 spot:hikido"));
    ASSERT_TRUE(p.play("spot:hikido/hikidoImg/bg_kanrinin_asakusasyunpo zoomclose talk:12"));
    // The guide and the torn note do not combine.
    ASSERT_TRUE(p.play("pick:item14 pick:item14 pick:item11 izoom:item14/gousei"));
    EXPECT_TRUE(held("item14") && held("item11"));
    ASSERT_TRUE(p.play("zoomclose pick:item14 pick:item14 izoom:item14/bunkai"));
    auto guide = [&] { return world().findByName("ZmItem_item14(Clone)", false); };
    EXPECT_EQ(guide()->findChild("item")->getComponent<eng::Sprite>()->spriteName, "item_asakusasyunpo2");
    ASSERT_TRUE(p.play("izoom:item14/memo zoomclose talk:13 pick:item14 pick:item14 izoom:item14/bunkai"));
    EXPECT_EQ(guide()->findChild("item")->getComponent<eng::Sprite>()->spriteName, "item_asakusasyunpo2");
    EXPECT_FALSE(guide()->findChild("memo")->activeSelf()) << "the memo was taken";
    ASSERT_TRUE(p.play("izoom:item14/bunkai"));
    EXPECT_EQ(guide()->findChild("item")->getComponent<eng::Sprite>()->spriteName, "item_asakusasyunpo");
    // The memo's zoom with the torn note selected: the other way round from the full route.
    ASSERT_TRUE(p.play("zoomclose pick:item15 pick:item15 pick:item11 izoom:item15/gousei zoomclose talk:40"));
    EXPECT_TRUE(held("item16"));
    EXPECT_FALSE(held("item11") || held("item15"));
}

// Mituru's second card lies in the left drawer only while his first card is owned and the
// true ending has been seen; a completion string too short to say reads as not seen.
struct CardCase {
    const char* what;
    const char* gallery;
    std::string ending;
    bool offered;
};
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.what; }

class FirstBuildingCard : public FirstBuildingPlay, public ::testing::WithParamInterface<CardCase> {};

TEST_P(FirstBuildingCard, OfferedOnlyAfterTheTrueEnding) {
    const CardCase& c = GetParam();
    StagePlayer& p = start(c.gallery, c.ending);
    const std::string card = "kanrinin_tanahidari/kanrinin_hidari/card_mituru2";
    ASSERT_TRUE(p.play("search spot:kanrinin_tanahidari"));
    EXPECT_TRUE(inView("kanrinin_tanahidari/kanrinin_hidari"));
    EXPECT_EQ(inView(card), c.offered);
    if (!c.offered) return;
    ASSERT_TRUE(p.play("spot:" + card + " talk:43"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[3], '2');
    EXPECT_EQ(prefs.getString("GalleryNew"), "1");
    EXPECT_TRUE(room().bCardItem1);
    ASSERT_TRUE(player->driver().runUntil([&] { return !room().goCardItem; }, 2));
    ASSERT_TRUE(p.play("spot:kanrinin_tanahidari/kanrinin_hidari spot:kanrinin_tanahidari"));
    EXPECT_FALSE(inView(card)) << "taken, the card is gone from the drawer";
}

const std::string kSeen = std::string(30, '0') + "1" + "0";
const CardCase kCards[] = {
    {"first card owned, true ending seen", "000100000", kSeen, true},
    {"true ending not seen", "000100000", std::string(32, '0'), false},
    {"first card not owned", "000000000", kSeen, false},
    {"second card already owned", "000200000", kSeen, false},
    {"completion string too short", "000100000", "1111", false},
};
INSTANTIATE_TEST_SUITE_P(Cards, FirstBuildingCard, ::testing::ValuesIn(kCards),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

// Settings of the three locks from a freshly opened zoom: what opens and what is refused.
struct LockCase {
    const char* what;
    const char* zoom;   // the steps that open the lock's zoom
    std::vector<std::pair<std::string, int>> presses;  // child of the zoom, times pressed
    int opens;          // the talk the opening leads to; 0: refused
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.what; }

class FirstBuildingLock : public FirstBuildingPlay, public ::testing::WithParamInterface<LockCase> {};

TEST_P(FirstBuildingLock, OpensOnlyOnItsAnswer) {
    const LockCase& c = GetParam();
    StagePlayer& p = start();
    ASSERT_TRUE(p.play(c.zoom));
    for (const auto& [child, times] : c.presses)
        for (int i = 0; i < times; ++i) ASSERT_TRUE(p.play("zoom:" + child)) << child;
    if (c.opens) {
        ASSERT_TRUE(p.play("talk:" + std::to_string(c.opens)));
        return;
    }
    ASSERT_TRUE(p.play("wait:5"));
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(room().goZmBg) << "a refused setting leaves the zoom open";
    EXPECT_FALSE(room().bDaiyaruLockOpen || room().bRadioLockOpen);
}

const LockCase kLocks[] = {
    {"dial: wheel 1 past 9 and round to 1", "search spot:3ketaLock", {{"num/1", 11}, {"num/2", 2}, {"num/3", 5}}, 11},
    {"dial: ten presses bring a wheel back", "search spot:3ketaLock", {{"num/1", 1}, {"num/2", 12}, {"num/3", 5}}, 11},
    {"dial: 1-2-6", "search spot:3ketaLock", {{"num/3", 6}, {"num/1", 1}, {"num/2", 2}}, 0},
    {"radio: knob 1 eight presses round, then one", "search spot:radio",
     {{"Zm_radioImg/btn1", 9}, {"Zm_radioImg/btn2", 3}, {"Zm_radioImg/btn3", 6}}, 41},
    {"radio: knob 2 one click over", "search spot:radio",
     {{"Zm_radioImg/btn2", 4}, {"Zm_radioImg/btn1", 1}, {"Zm_radioImg/btn3", 6}}, 0},
    {"padlock: wheel 4 once round back to 0", "search spot:KeyBox zoom:kagi", {{"4", 10}, {"1", 1}, {"2", 3}, {"3", 2}}, 23},
    {"padlock: 1-3-2-1", "search spot:KeyBox zoom:kagi", {{"4", 1}, {"1", 1}, {"2", 3}, {"3", 2}}, 0},
};
INSTANTIATE_TEST_SUITE_P(Locks, FirstBuildingLock, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
