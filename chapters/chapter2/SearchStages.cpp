/*
 * Runs three search stages in which the player taps spots in a view to open talks. The table gives
 * each stage its view, its exit talk and the changes made when a talk ends or reaches a row; the
 * tap handlers turn a spot's name into a talk number. Stage flags remember who has been heard, and
 * they decide when the exit talk opens. Taps are ignored while bSearchMenuOpen is false.
 */
#include "chapters/chapter2/SearchStages.h"

#include "chapters/common/Ch23Table.h"
#include "core/PPManager.h"
#include "engine/scene/World.h"
#include "stage/SceneOps.h"

namespace {

using namespace ch23;

// Talk numbers tie these rows to the handlers below: the talk in a stage's exit row must be the
// one its handler opens to move on, so renumbering a talk means changing both places.
const PlanTable kSearchPlans = {
    {"Stg2_11",
     {.iView = 17,
      .strMusic = "normal",
      .bSearch = true,
      .exits = {{.talk = 4, .route = Route::Result, .stage = 12}},
      .ends = {{4, Do::HideChild, "bg_hyoutan_man"}},
      .rows = {{7, 6, Do::HideChild, "kusama"}},
      .shown = {{17, "bg_hyoutan_man"}, {17, "bg_hyoutan_rotensyou"}},
      .card = {.name = "card_tiyo", .kind = "2", .index = 5, .flag = &StgBase::bCard2Item1, .talk = 11}}},
    {"Stg2_13",
     {.iView = 17,
      .strMusic = "normal",
      .bSearch = true,
      .searchAfterFirstTalk = true,
      .exits = {{.talk = 3, .route = Route::Result, .stage = 14}},
      .ends = {{1, Do::HideChild, "bg_hyoutan_tiyo"},
               {2, Do::HideChild, "bg_hyoutan_tiyo"},
               {2, Do::GetItem, "item28"},
               {2, Do::HideChild, "bg_hyoutan_tekagami"}},
      .rows = {{1, 2, Do::HideChild, "bg_hyoutan_tiyo"}, {7, 6, Do::HideChild, "kusama"}},
      .beforeJump = {{2, Do::ShowChild, "bg_hyoutan_tekagami"}},
      .shown = {{17, "bg_hyoutan_tiyo"}}}},
    {"Stg2_17",
     {.iView = 2,
      .strMusic = "normal",
      .bSearch = true,
      .exits = {{.talk = 4, .route = Route::Result, .stage = 18}},
      .ends = {{3, Do::StartTween, "bg_syokudou_senpai2"}},
      .shown = {{2, "bg_syokudou_senpai1"}, {2, "bg_syokudou_senpai2"}}}},
};

}  // namespace

// ---- Stg2_11 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg2_11)
void Stg2_11::describe(eng::ClassBuilder<Stg2_11>& b) {
    b.field("bTalkedMan", &Stg2_11::bTalkedMan);
    b.field("bRotenSyouSecondTalk", &Stg2_11::bRotenSyouSecondTalk);
    b.field("iRotensyouTapForGallery", &Stg2_11::iRotensyouTapForGallery);
}
STAGE_ROW(Stg2_11, plan, kSearchPlans)

void Stg2_11::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    const std::string& spot = strArrAgs[0];
    if (spot == "bg_hyoutan_man") {
        sceneops::playSound("button");
        // Set on the tap itself, not at the end of talk 2; from then on tapVendor offers neither
        // the hidden talks nor talk 3.
        bTalkedMan = true;
        openTalk(2);
    } else if (spot == "bg_hyoutan_rotensyou") {
        tapVendor();
    } else if (spot == "asakusajyuunikai") {
        openTalk(14);
    } else if (spot == "bigtree") {
        openTalk(15);
    } else if (spot == "ike") {
        openTalk(16);
    }
}

// Before the man: the hidden-card talks 5..10 for a player who owns Chiyo's first card (not
// her second) and has seen the true ending, else the vendor's own talk. After the man: the
// talk that leads on, then his repeat.
void Stg2_11::tapVendor() {
    if (!bTalkedMan) {
        PPManager* pp = PPManager::instance();
        // The counter doubles as the talk number and goes up after use: at 9 a tap opens talk 9,
        // the next opens talk 10 and leaves 11, and after that the vendor falls back to talk 3.
        // Without a PPManager the test is false before any flag is read, which also gives talk 3.
        const bool hidden = iRotensyouTapForGallery <= 10 && pp && pp->chkStrFlg("sGalleryCard", 5) == "1" &&
                            pp->chkStrFlg("sStage5_Comp", 30) == "1";
        if (hidden)
            openTalk(iRotensyouTapForGallery++);
        else
            openTalk(3);
        return;
    }
    // Talk 4 has the exit row to stage 12, so the first tap after the man is the one that leads
    // on.
    if (!bRotenSyouSecondTalk) {
        bRotenSyouSecondTalk = true;
        openTalk(4);
    } else {
        openTalk(13);
    }
}

bool Stg2_11::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    // Talk 10 is the last hidden talk, so the card comes only once the counter has run that far.
    // The name and kind passed here match the stage's card row.
    if (iTalk == 10) ctrlGetCard(eng::Args{"card_tiyo", "2"});
    if (iTalk == 11 || iTalk == 13) {
        eng::world().destroy(goCardItem);
        goCardItem.reset();
        openTalk(iTalk == 11 ? 12 : 14);
    }
    return true;
}

// ---- Stg2_13 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg2_13)
void Stg2_13::describe(eng::ClassBuilder<Stg2_13>& b) { (void)b; }
STAGE_ROW(Stg2_13, plan, kSearchPlans)

// The man and the vendor are on the street too, but have nothing to say here.
void Stg2_13::setBgCollider(const eng::Args& strArrAgs) {
    // These spots open only side talks; none of them is the exit talk, 3.
    if (!bSearchMenuOpen) return;
    const std::string& spot = strArrAgs[0];
    if (spot == "asakusajyuunikai") openTalk(4);
    if (spot == "bigtree") openTalk(5);
    if (spot == "ike") openTalk(6);
}

// The end of talk 2 gives item28. When this handler receives that item it opens talk 3, whose exit
// row leads to stage 14. The close is rewired for any item, not just this one.
void Stg2_13::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "item28") openTalk(3);
    rewireZoomClose();
}

// ---- Stg2_17 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg2_17)
void Stg2_17::describe(eng::ClassBuilder<Stg2_17>& b) {
    b.field("bTalkSenpai1", &Stg2_17::bTalkSenpai1);
    b.field("bTalkSenpai2", &Stg2_17::bTalkSenpai2);
}
STAGE_ROW(Stg2_17, plan, kSearchPlans)

void Stg2_17::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    if (strArrAgs[0] == "bg_syokudou_senpai1") {
        bTalkSenpai1 = true;
        openTalk(2);
    } else if (strArrAgs[0] == "bg_syokudou_senpai2") {
        bTalkSenpai2 = true;
        openTalk(3);
    }
}

// Whichever senior is heard second leads straight on; that end keeps the still and figure.
bool Stg2_17::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    // Hearing the same senior twice sets only one flag and does not lead on. The test on talks 2
    // and 3 matters as well: both flags stay set, so without it the end of talk 4 would open talk
    // 4 again instead of reaching its exit row to stage 18.
    if ((iTalk == 2 || iTalk == 3) && bTalkSenpai1 && bTalkSenpai2) {
        openTalk(4);
        return false;
    }
    return true;
}
