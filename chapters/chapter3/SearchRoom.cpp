/*
 * Runs a room that the player searches while presenting entries to a standing figure; the table
 * holds the talks, and the code adds the drawers and a hidden card. StartStg settles bCardItem2,
 * which cardInDrawer reads whenever a drawer is opened. Taps arrive in setBgCollider, which deals
 * with the drawer spots itself and passes the others to the base class.
 */
#include "chapters/chapter3/SearchRoom.h"

#include "chapters/common/Ch23Table.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stage/ChildWidgets.h"
#include "stage/SceneOps.h"

namespace {

using namespace ch23;

Spot furniture(const char* name, int talk) { return {name, talk, "button"}; }

// Among the `right` entries only "char20" leads to talk 5, the talk with the exit to stage 4; the
// others are answered and the stage goes on.
const PlanTable kRoomPlans = {
    {"Stg3_3",
     {.chapter = 3,
      .iView = 3,
      .strMusic = "normal",
      .bGuardedBody = true,
      .bSearch = true,
      .exits = {{.talk = 5, .route = Route::Result, .stage = 4}},
      .ends = {{1, Do::Stand, "ended"}},
      .chara = {.id = "02",
                .status = &StgBase::strNagiTalkStatus,
                .topics = {{2, 18}, {3, 19}, {4, 20}},
                .right = {{.entry = "item1", .talk = 12},
                          {.entry = "item10", .talk = 13},
                          {.entry = "item22", .talk = 14},
                          {.entry = "item24", .talk = 14},
                          {.entry = "char5", .talk = 14},
                          {.entry = "char3", .talk = 15},
                          {.entry = "char20", .talk = 5}},
                .wrong = {{.entry = "", .talk = 16}},
                .restandPlain = true},
      .card = {.name = "card_tetsu",
               .kind = "2",
               .index = 0,
               .flag = &StgBase::bCardItem2,
               .hideInZoom = "Zm_hikidasi/card_tetsu2",
               .talk = 6},
      .spots = {furniture("tukue_tetu", 8), furniture("bed_tetu", 7), furniture("tokei_tetu", 9),
                furniture("tukue_nagi", 11), furniture("bed_nagi", 10)}}},
};

}  // namespace

ENG_DEFINE_COMPONENT(Stg3_3)
void Stg3_3::describe(eng::ClassBuilder<Stg3_3>& b) { b.method("setSaveData", &Stg3_3::setSaveData); }
STAGE_ROW(Stg3_3, plan, kRoomPlans)

void Stg3_3::StartStg() {
    Ch23Stage::StartStg();
    setSaveData();
    setHintBtn();
    setItemBox();
}

// The second card can turn up only while the first is owned and the second is not.
void Stg3_3::setSaveData() { bCardItem2 = !chkGallaryHaveStatus(0, "1"); }

bool Stg3_3::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    // Talk 6 is the card's own talk in the plan, so the card leaves the scene once that talk has
    // ended. The reference is cleared along with the object, and the test above skips the step
    // when no card is held.
    if (iTalk == 6 && goCardItem) {
        eng::world().destroy(goCardItem);
        goCardItem.reset();
    }
    return true;
}

void Stg3_3::setBgCollider(const eng::Args& strArrAgs) {
    // This guard also covers the spots handed to the base class below: with the search menu
    // closed, no tap gets through.
    if (!bSearchMenuOpen) return;
    const std::string& spot = strArrAgs[0];
    if (spot == "Zm_hikidasiA" || spot == "Zm_hikidasiB") {
        sceneops::playSound("zoom");
        setBgZm(spot);
    } else if (spot == "Zm_hikidasi_open") {
        sceneops::playSound("katan");
        toggleDrawer();
    } else if (spot == "Zm_hikidasi_close") {
        sceneops::playSound("katan");
        // This spot only ever hides the drawer, while "Zm_hikidasi_open" flips it, so a second tap
        // on the open spot closes it as well.
        sceneops::show(childwidgets::child(goZmBg, "Zm_hikidasi"), false);
    } else {
        Ch23Stage::setBgCollider(strArrAgs);
    }
}

void Stg3_3::toggleDrawer() {
    eng::ObjRef drawer = childwidgets::child(goZmBg, "Zm_hikidasi");
    if (!drawer) return;
    if (drawer->activeSelf()) {
        drawer->setActive(false);
        return;
    }
    drawer->setActive(true);
    // The condition is checked afresh at each opening, after the drawer itself is active, because
    // the card is a child of the drawer.
    if (cardInDrawer()) sceneops::show(drawer->findChild("card_tetsu2"), true);
}

// The true ending (character 30 of chapter 5's completion) is read last, only once the other
// two conditions hold.
bool Stg3_3::cardInDrawer() const {
    if (bCardItem2 || strRoomName != "tetu") return false;
    const std::string comp = saveStore().getString("sStage5_Comp", "");
    // The length is tested before the index: a string of 30 characters ends at index 29 and gives
    // false, while one of 31 characters gives true if its last is '1'.
    return comp.size() > 30 && comp[30] == '1';
}
