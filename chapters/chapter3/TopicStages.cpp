/*
 * Sets up three stages in which the player hears topics from a standing figure, presents entries
 * or searches spots. The table carries nearly all of it, with small builder functions for the
 * figure data that two stages share. Stg3_13 depends on an order: the spot for talk 1 comes first,
 * the end of that talk starts a routine that shows a further child, and that child is the spot for
 * talk 2, the way out to stage 14.
 */
#include "chapters/chapter3/TopicStages.h"

#include "chapters/common/Ch23Table.h"
#include "engine/scene/GameObject.h"
#include "stage/SceneOps.h"

namespace {

using namespace ch23;
using Restand = AllHeard::Restand;
using Tab = Present::Tab;

// Nagi's two topics, which the street of stage 13 carries too (nobody stands there).
Chara nagiOnTheStreet(std::vector<Present> wrong) {
    return {.id = "02",
            .status = &StgBase::strNagiTalkStatus,
            .topics = {{1, 21}, {2, 22}},
            .wrong = std::move(wrong),
            .restandPlain = true};
}

Chara nagiAtTheLanterns() {
    Chara c = nagiOnTheStreet({{.entry = "", .talk = 5}});
    // Hearing both topics leads to stage 8 through this entry, which is why the plan of Stg3_7
    // lists no `exits`.
    c.allHeard = {.restand = Restand::NoMoreTaps, .result = 8};
    return c;
}

// In Stg3_13 "bg_hyoutan_tiyo" is hidden at row 3 of talk 2 and once more at the end of that talk.
const PlanTable kTopicPlans = {
    {"Stg3_7",
     {.chapter = 3,
      .iView = 16,
      .strMusic = "normal",
      .first = FirstAction::StandAtOnce,
      .bGuardedBody = true,
      .bSearch = true,
      .bFooterBack = true,
      .chara = nagiAtTheLanterns(),
      .spots = {{"sensouji", 3}, {"tree", 4}}}},
    {"Stg3_12",
     {.chapter = 3,
      .iView = 17,
      .strMusic = "normal",
      .first = FirstAction::StandAtOnce,
      .bGuardedBody = true,
      .exits = {{.talk = 3, .route = Route::Result, .stage = 13}},
      .chara = {.id = "10",
                .status = &StgBase::strHanauriTalkStatus,
                .topics = {{1, 23}, {2, 24}},
                .wrong = {{.entry = "", .talk = 5, .tab = Tab::People}, {.entry = "", .talk = 4}},
                .restandPlain = true}}},
    {"Stg3_13",
     {.chapter = 3,
      .iView = 17,
      .strMusic = "normal",
      .first = FirstAction::Nothing,
      .bGuardedBody = true,
      .bSearch = true,
      .bFooterBack = true,
      .exits = {{.talk = 2, .route = Route::Result, .stage = 14}},
      .ends = {{2, Do::HideChild, "bg_hyoutan_tiyo"}},
      .rows = {{2, 3, Do::HideChild, "bg_hyoutan_tiyo"}},
      .shown = {{17, "bg_hyoutan_rotensyou"}},
      .chara = nagiOnTheStreet({}),
      .spots = {{"bg_hyoutan_rotensyou", 1}, {"bg_hyoutan_tiyo", 2}, {"asakusajyuunikai", 3}, {"bigtree", 4}, {"ike", 5}}}},
};

}  // namespace

DEFINE_TABLE_STAGE(Stg3_7, plan, kTopicPlans)

// ---- Stg3_12 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg3_12)
void Stg3_12::describe(eng::ClassBuilder<Stg3_12>& b) { b.field("bMotherTalk", &Stg3_12::bMotherTalk); }
STAGE_ROW(Stg3_12, plan, kTopicPlans)

bool Stg3_12::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    // Talk 3 is the exit talk, so the figure takes no more taps while the stage is being left.
    if (iTalk == 3) bNotCharaTap = true;
    return true;
}

// ---- Stg3_13 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg3_13)
void Stg3_13::describe(eng::ClassBuilder<Stg3_13>& b) { b.routine("scShowTiyo", &Stg3_13::scShowTiyo); }
STAGE_ROW(Stg3_13, plan, kTopicPlans)

bool Stg3_13::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    if (iTalk == 1) startRoutine("scShowTiyo");
    return true;
}

// Chiyo steps into view behind a short fade; the Search panel comes back only after she has.
eng::Routine Stg3_13::scShowTiyo() {
    // Set before the first wait, so that the footer menu stays held back through both seconds of
    // the scene; the last line then opens it by hand.
    bEndFooterMenuLock = true;
    setBottomObj("Common/FadeInOut1.0b");
    co_await eng::seconds(1.0);
    // Shown one second in, halfway through the two waits, so that the change falls within the
    // fade.
    sceneops::show(viewChild("bg_hyoutan_tiyo"), true);
    co_await eng::seconds(1.0);
    openFooterMenu(eng::Args{"Search", ""});
}
