// The prison-floor escape room played by taps alone: every device in the order a player
// meets them, wrong codes refused, and the elevator's pattern leading to the next room.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/chapter4/PrisonFloorRoom.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"
#include "tests/play/PrisonFloorRoutes.h"
#include "tests/play/PrisonFloorStore.h"

namespace {

class PrisonFloorPlay : public PrisonFloorStore {
protected:
    StagePlayer& enter(const std::string& gallery = "000000000") { return enterRoom(24, gallery); }
    Stg4_24& room() { return *dynamic_cast<Stg4_24*>(player->driver().stage()); }
    // Taps of one wheel, "zoom:num/W" repeated.
    static std::string turns(int w, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += " zoom:num/" + std::to_string(w);
        return r;
    }
};

// The office: the door, the cabinet dial (a wrong code, a dial left mid-code, then 1-8-3-9),
// the lever and the card.
TEST_F(PrisonFloorPlay, OfficeCabinetDialOpensOnlyOnTheWholeCode) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("wait:3 move:tika6_soukansitumusitu talk:1 search spot:tobira/soukansitumae_tobira talk:47 wait:1"));
    ASSERT_TRUE(p.play("pick:item34 spot:tobira/soukansitumae_tobira talk:2"));
    EXPECT_TRUE(room().bTobiraLockOpen);
    EXPECT_FALSE(room().bItem34Get && held("item34")) << "the key is used up";
    // A wrong code, left mid-way: the zoom reopens at 0 and the half-set digits count for nothing.
    ASSERT_TRUE(p.play("wait:1 spot:soukan_tana" + turns(1, 1) + turns(2, 8) + " zoomback spot:soukan_tana"));
    EXPECT_EQ(wheel(1), "bg_kanrinin_lock_0");
    EXPECT_EQ(room().iDaiyaruCounterOne, 0);
    ASSERT_TRUE(p.play(turns(1, 1) + turns(2, 8) + turns(3, 2) + turns(4, 9)));
    EXPECT_FALSE(room().bDaiyaruLockOpen) << "1-8-2-9 is not the code";
    // Wheel 4 runs past 9 back to 0; wheel 3 reaches 3 and the code opens.
    ASSERT_TRUE(p.play(turns(4, 1)));
    EXPECT_EQ(wheel(4), "bg_kanrinin_lock_0");
    ASSERT_TRUE(p.play(turns(4, 9) + turns(3, 1) + " talk:10"));
    EXPECT_TRUE(room().bDaiyaruLockOpen);
    ASSERT_TRUE(p.play("wait:1 spot:soukan_tana/bg_soukan_open/card_kongou1 talk:37"));
    EXPECT_EQ(prefs.getString("sGalleryCard")[8], '1');
    ASSERT_TRUE(p.play("wait:1 spot:soukan_tana/bg_soukan_open/bg_soukan_lever zoomclose talk:11"));
    EXPECT_TRUE(room().bItem36Get);
}

// Behind the office door, never unlocked, nothing takes a tap: neither the cabinet (its dial,
// and so the lever) nor the shelf, the portrait, the chair or the desk; where the door lies
// over them, the door answers that it is locked. Unlocked, they are there.
TEST_F(PrisonFloorPlay, NothingBehindTheLockedDoorTakesATap) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("wait:3 move:tika6_soukansitumusitu talk:1 search wait:1"));
    const char* const behind[] = {"soukan_tana", "back_tana", "syouzouga", "soukan_isu", "soukan_tukue"};
    for (const char* part : behind) {
        SCOPED_TRACE(part);
        EXPECT_FALSE(viewShown(part));
        const std::size_t rows = p.driver().talkRows().size();
        ASSERT_TRUE(p.driver().tap(stage().goBg->findChild(part)));
        world().runFrames(60);
        EXPECT_FALSE(stage().goZmBg) << "a zoom opened behind the locked door";
        const std::vector<std::string> all = p.driver().talkRows();
        for (std::size_t i = rows; i < all.size(); ++i)
            EXPECT_EQ(all[i].rfind("talk 47 ", 0), 0u) << "a talk of the office behind the locked door: " << all[i];
        if (all.size() > rows) {
            ASSERT_TRUE(p.play("talk:47 wait:1"));
        }
    }
    ASSERT_TRUE(p.play("pick:item34 spot:tobira/soukansitumae_tobira talk:2 wait:1"));
    for (const char* part : behind) EXPECT_TRUE(viewShown(part)) << part;
    EXPECT_TRUE(viewShown("bg_soukan_memo"));
    ASSERT_TRUE(p.play("spot:soukan_tana"));
    EXPECT_TRUE(zoomShown("num/1")) << "the cabinet's dial";
    // The view built again keeps the office open.
    ASSERT_TRUE(p.play("zoomback fileclose move:tika7_rougoku wait:3 move:tika6_soukansitumusitu wait:3"));
    for (const char* part : behind) EXPECT_TRUE(viewShown(part)) << part;
}

// The flashlight opened from the file as well as from the search: its lid says it is screwed
// shut while the screw is in; once out, the screw stays out when the window is opened again,
// and the lid then gives the battery, which goes into the projector's open slot.
TEST_F(PrisonFloorPlay, TheFlashlightsScrewStaysOutWhereverItsWindowIsOpened) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(kPrisonScrewdriver + " fileclose wait:1"));
    const auto screwShown = [&] {
        eng::ObjRef zoom = eng::world().findByName("ZmItem_item42(Clone)", false);
        eng::ObjRef screw = zoom ? zoom->findChild("nezi") : eng::ObjRef{};
        return screw && screw->activeInHierarchy();
    };
    ASSERT_TRUE(p.play("file pick:item42 pick:item42 izoom:item42/futa talk:52 wait:1"));
    EXPECT_FALSE(room().bKaityudentouNeziRemove);
    ASSERT_TRUE(p.play("file pick:item42 pick:item42"));
    EXPECT_TRUE(screwShown());
    ASSERT_TRUE(p.play("pick:item37 izoom:item42/nezi wait:1.5"));
    EXPECT_TRUE(room().bKaityudentouNeziRemove) << "the screw turns out in the file's window too";
    EXPECT_FALSE(screwShown());
    ASSERT_TRUE(p.play("zoomclose fileclose wait:1 search pick:item42 pick:item42"));
    EXPECT_FALSE(screwShown()) << "the window built again shows the screw out";
    ASSERT_TRUE(p.play("izoom:item42/futa izoom:item42/denti"));
    EXPECT_TRUE(held("item43"));
    // The battery goes into the projector through its open slot as well as on its body.
    ASSERT_TRUE(p.play("zoomclose talk:27 wait:1 spot:rouka/Zm_eisyaki zoom:eisyaki_futa_open_btn"));
    ASSERT_TRUE(zoomShown("itemImg/futa")) << "the battery slot opens";
    ASSERT_TRUE(p.play("pick:item43 zoom:itemImg/futa talk:28"));
    EXPECT_TRUE(room().bDentiInEisyaki);
    EXPECT_FALSE(held("item43"));
    // Lit, and its slot shut again, it no longer says it has no power.
    ASSERT_TRUE(p.play("wait:1 zoom:itemImg/futa zoom:eisyaki_futa talk:54"));
}

// The corridor's wall shelf belongs to the corridor: it is not drawn in the cells or at the
// elevator, and comes back with the corridor; its white wall answers before it is lit. The office's title names the office once its
// door is open.
TEST_F(PrisonFloorPlay, EachPlaceShowsOnlyItsOwnPartsAndName) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("wait:3 search"));
    EXPECT_TRUE(viewShown("Zm_kabenotana/cover"));
    // The white wall, before the projector lights it, says what it is; it opens nothing.
    ASSERT_TRUE(p.play("spot:rouka/Zm_kabe talk:53 wait:1"));
    EXPECT_FALSE(stage().goZmBg);
    for (const char* place : {"rouka/gorrel_left", "rouka/ereveterDoor"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(p.play(std::string("spot:") + place + " wait:2"));
        EXPECT_FALSE(viewShown("Zm_kabenotana/cover"));
        ASSERT_TRUE(p.play("spot:back wait:2"));
        EXPECT_TRUE(viewShown("Zm_kabenotana/cover"));
    }
    const auto title = [&] { return p.driver().game()->UilPlaceNameRabel->text; };
    ASSERT_TRUE(p.play("fileclose move:tika6_soukansitumusitu talk:1 search"));
    EXPECT_EQ(title(), "Locked door");
    ASSERT_TRUE(p.play("pick:item34 spot:tobira/soukansitumae_tobira talk:2 wait:1"));
    EXPECT_EQ(title(), "Old office");
}

// The symbol plate in the left cell runs through twelve symbols and back to the first, and
// no setting of it opens anything.
TEST_F(PrisonFloorPlay, SymbolPlateWrapsAfterItsTwelfthSymbolAndOpensNothing) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play("wait:3 search spot:rouka/gorrel_left wait:2 spot:left/bgLeftRow/bg_gorrelnai_box" + turns(1, 11)));
    EXPECT_EQ(wheel(1), "bg_gorrelnai_zmironplate11");
    ASSERT_TRUE(p.play(turns(1, 1) + turns(2, 3) + turns(3, 9)));
    EXPECT_EQ(wheel(1), "bg_gorrelnai_zmironplate0");
    EXPECT_EQ(wheel(3), "bg_gorrelnai_zmironplate9");
    EXPECT_FALSE(room().bDaiyaruLockOpen || room().bDaiyaruLockOpen2);
    EXPECT_TRUE(room().goZmBg) << "the plate stays open: it is not a lock";
}

// The pen on the cell number: the number pressed again one frame later, and the screwdriver
// picked in the file within the half second, are swallowed; the pen is the item used up.
TEST_F(PrisonFloorPlay, TheCellNumberTakesThePenOnceWhateverIsPickedDuringItsWait) {
    StagePlayer& p = enter();
    ASSERT_TRUE(p.play(kPrisonScrewdriver + " spot:rouka/Zm_kabenotana"));
    ASSERT_TRUE(p.play("pick:item37 zoom:negi1 zoom:negi2 zoom:negi3 zoom:negi4 wait:1.5 zoom:bg_gorrelrouka_zmtana_huta"));
    ASSERT_TRUE(p.play("zoom:smailkey zoomclose talk:16 wait:1 zoomback"));
    ASSERT_TRUE(p.play("spot:rouka/gorrel_right talk:43 answer:Step_into_the_cell wait:3"));
    ASSERT_TRUE(p.play("pick:item38 spot:right/bgRightRow/gorrelnai_tukue talk:18 zoomclose zoomclose talk:19 wait:1"));
    ASSERT_TRUE(held("item40") && held("item37"));

    ASSERT_TRUE(p.play("pick:item40"));
    eng::ObjRef number = stage().goBg->findChild("right/512");
    StageDriver& d = p.driver();
    ASSERT_TRUE(d.tap(number));
    d.tap(number);
    d.tap(eng::world().findByName("item37icon(Clone)", false));
    ASSERT_TRUE(p.play("talk:21 wait:1"));
    EXPECT_TRUE(room().bTyokuUse);
    EXPECT_FALSE(held("item40")) << "the pen is used up";
    EXPECT_TRUE(held("item37")) << "the screwdriver picked during the wait stays";
    int shown21 = 0;
    for (int t : p.talksShown()) shown21 += t == 21;
    EXPECT_EQ(shown21, 1) << "the clue's talk plays once";
    ASSERT_TRUE(p.play("spot:right/512 talk:22"));
}

// A player who already owns the card finds none in the cabinet.
TEST_F(PrisonFloorPlay, OwnedCardIsNotOfferedAgain) {
    enter("000000001");
    EXPECT_TRUE(room().bCardItem1);
}

}  // namespace

namespace {

// The whole room, every device in turn, to the elevator's pattern and the next room.
TEST_F(PrisonFloorPlay, WholeRoomSolvedByTapsToTheTortureRoom) {
    StagePlayer& p = enter();
    // The office: the lever from the cabinet.
    ASSERT_TRUE(p.play("wait:3 move:tika6_soukansitumusitu talk:1 search pick:item34 spot:tobira/soukansitumae_tobira talk:2 wait:1"));
    ASSERT_TRUE(p.play("spot:soukan_tana" + turns(1, 1) + turns(2, 8) + turns(3, 3) + turns(4, 9) + " talk:10 wait:1"));
    ASSERT_TRUE(p.play("spot:soukan_tana/bg_soukan_open/bg_soukan_lever zoomclose talk:11 wait:1"));
    ASSERT_TRUE(p.play("fileclose move:tika7_rougoku wait:3 search"));
    // The left cell: the screwdriver, out of reach until item1 hooks it.
    ASSERT_TRUE(p.play("spot:rouka/gorrel_left wait:2 spot:left/bg_gorrelnai_driver talk:12 wait:1"));
    ASSERT_TRUE(p.play("pick:item1 spot:left/bg_gorrelnai_driver talk:13 zoomclose talk:14 wait:1 spot:back wait:2"));
    EXPECT_TRUE(room().bItem37Get);
    // The wall shelf: the lid stays until all four screws are out; the small key behind it.
    ASSERT_TRUE(p.play("spot:rouka/Zm_kabenotana zoom:bg_gorrelrouka_zmtana_huta talk:15 wait:1 spot:rouka/Zm_kabenotana"));
    ASSERT_TRUE(p.play("pick:item37 zoom:negi1 zoom:negi2 zoom:negi3"));
    EXPECT_FALSE(room().bNegiAllRemove);
    ASSERT_TRUE(p.play("zoom:negi4 wait:1.5 zoom:bg_gorrelrouka_zmtana_huta"));
    EXPECT_TRUE(room().bKabeFutaOff);
    ASSERT_TRUE(p.play("zoom:smailkey zoomclose talk:16 wait:1 zoomback"));
    // The right cell, entered through the question; the desk gives both plates' first.
    ASSERT_TRUE(p.play("spot:rouka/gorrel_right talk:43 answer:Step_into_the_cell wait:3"));
    ASSERT_TRUE(p.play("spot:right/bgRightRow/gorrelnai_tukue talk:17 wait:1"));
    ASSERT_TRUE(p.play("pick:item38 spot:right/bgRightRow/gorrelnai_tukue talk:18"));
    EXPECT_TRUE(room().bBgLock) << "every hotspot waits until plate 1's zoom is closed";
    ASSERT_TRUE(p.play("zoomclose zoomclose talk:19 wait:1"));
    EXPECT_FALSE(room().bBgLock || room().bGoToRoukaBackLock);
    EXPECT_TRUE(room().bItem40Get);
    // The padlock refuses 5-1-2 before the clue, and opens on it after.
    ASSERT_TRUE(p.play("spot:right/bgRightRow/Zm_TanaLock" + turns(1, 5) + turns(2, 1) + turns(3, 2) + " wait:1 zoomback"));
    EXPECT_FALSE(room().bDaiyaruLockOpen2);
    ASSERT_TRUE(p.play("pick:item40 spot:right/512 talk:21 wait:1"));
    ASSERT_TRUE(p.play("spot:right/bgRightRow/Zm_TanaLock" + turns(1, 5) + turns(2, 1) + turns(3, 2) + " talk:24 zoomclose talk:25 wait:1"));
    EXPECT_TRUE(room().bDaiyaruLockOpen2);
    // Once open, the padlock shows its code and its wheels no longer turn.
    ASSERT_TRUE(p.play("spot:right/bgRightRow/Zm_TanaLock" + turns(1, 1)));
    EXPECT_EQ(wheel(1) + wheel(2) + wheel(3), "bg_ookawa1_zmkaigalock5bg_ookawa1_zmkaigalock1bg_ookawa1_zmkaigalock2");
    ASSERT_TRUE(p.play("zoomback"));
    ASSERT_TRUE(p.play("spot:back wait:2"));
    // A second tap on the right cell plays its other talk; peering through the bars shows them.
    ASSERT_TRUE(p.play("spot:rouka/gorrel_right talk:44 answer:Peer_through_the_bars wait:3"));
    EXPECT_TRUE(room().bOriFlg);
    ASSERT_TRUE(p.play("spot:back wait:2"));
    // The flashlight: its screw, its lid, its battery.
    ASSERT_TRUE(p.play("pick:item42 pick:item42 pick:item37 izoom:item42/nezi wait:1.5 izoom:item42/futa izoom:item42/denti"));
    ASSERT_TRUE(p.play("zoomclose talk:27 wait:1"));
    // The projector lights the wall; the two plates show the panel's pattern.
    ASSERT_TRUE(p.play("spot:rouka/Zm_eisyaki pick:item43 zoom:eisyaki_futa talk:28 wait:1 zoomback"));
    ASSERT_TRUE(p.play("spot:rouka/Zm_kabe zoom:kabe talk:29 wait:1 zoomback"));
    // A plate comes out again while the other is not in.
    ASSERT_TRUE(p.play("spot:rouka/Zm_eisyaki pick:item39 zoom:plate1Col zoom:plate1Col zoomclose wait:1"));
    EXPECT_FALSE(room().bPlate1In);
    EXPECT_TRUE(held("item39"));
    ASSERT_TRUE(p.play("pick:item39 zoom:plate1Col zoomback spot:rouka/Zm_kabe zoom:kabe talk:30 wait:1 zoomback"));
    // With both in, the slots hold them.
    ASSERT_TRUE(p.play("spot:rouka/Zm_eisyaki pick:item41 zoom:plate2Col zoom:plate1Col zoomback"));
    EXPECT_TRUE(room().bPlate1In && room().bPlate2In);
    ASSERT_TRUE(p.play("spot:rouka/Zm_kabe zoom:kabe talk:31 wait:1 zoomback"));
    // The elevator: the lever set and pulled, the panel's pattern in any order.
    ASSERT_TRUE(p.play("spot:rouka/ereveterDoor wait:2 spot:ereveter/btnPanel talk:32 wait:1 spot:ereveter/leverCol talk:33 wait:1"));
    ASSERT_TRUE(p.play("pick:item36 spot:ereveter/leverCol talk:34 wait:1 spot:ereveter/leverCol talk:35 wait:1"));
    ASSERT_TRUE(p.play("spot:ereveter/btnPanel zoom:1/1 zoomback spot:ereveter/btnPanel"));
    EXPECT_EQ(room().strEreveterBtnStatus, "000000000000") << "leaving the panel clears it";
    ASSERT_TRUE(p.play("zoom:4/12 zoom:3/9 zoom:4/11 zoom:1/3 zoom:2/4 zoom:4/11 zoom:3/8 zoom:4/10 talk:36"));
    expectResult(24, 25);
}

}  // namespace
