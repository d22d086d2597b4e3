/*
 * Describes the chapter's talk-only stages as rows of one table, each naming its view, its music
 * and the talk whose end leaves. Most stages consist of their row alone. Three add a small
 * override: a red veil at one row of a talk, a timed pause between two talks, and a saved title
 * picture. The overrides only add to the flow, since the exits of those stages still come from the
 * table.
 */
#include "chapters/chapter2/StoryStages.h"

#include "chapters/common/Ch23Table.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/SceneOps.h"

namespace {

using namespace ch23;

// Both helpers tie an exit to the end of one talk: result(1, 7) goes on to stage 7 after talk 1,
// while panel(1, "02") ends on a panel, whose number is text.
Exit result(int talk, int next) { return {.talk = talk, .route = Route::Result, .stage = next}; }
Exit panel(int talk, const char* number) { return {.talk = talk, .route = Route::Panel, .panel = number}; }

// Rows are found by class name, and fields left out keep their defaults. The named fields have to
// follow the order in which Plan declares them, or the row does not compile. Stg2_15 hides
// bg_senpai at row 27 of talk 1 and again at the talk's end, so the picture is gone afterwards
// even if that row did not hide it.
const PlanTable kStoryPlans = {
    {"Stg2_5", {.iView = 3, .music = Music::Silence, .exits = {result(1, 7)}, .night = {{3, "1"}}}},
    {"Stg2_6",
     {.iView = 3, .strMusic = "kowai", .bGuardedBody = true, .exits = {panel(1, "02")}, .night = {{3, "1"}}}},
    {"Stg2_7", {.iView = 1, .music = Music::None, .exits = {result(2, 8)}}},
    {"Stg2_9",
     {.iView = 15,
      .music = Music::Keep,
      .strMusic = "normal",
      .exits = {result(2, 10)},
      .rows = {{1, 12, Do::StartTween, "torihiki"}, {2, 9, Do::StartTween, "oyako"}},
      .beforeJump = {{2, Do::ShowChild, "oyako"}},
      .shown = {{15, "torihiki"}}}},
    {"Stg2_10",
     {.iView = 16,
      .music = Music::Keep,
      .strMusic = "normal",
      .exits = {result(1, 11)},
      .rows = {{1, 10, Do::StartTween, "katudouka"}},
      .shown = {{16, "katudouka"}}}},
    {"Stg2_12", {.iView = 17, .strMusic = "huan", .exits = {result(3, 13)}, .shown = {{17, "bg_hyoutan_rotensyou"}}}},
    {"Stg2_14",
     {.iView = 1, .music = Music::Keep, .strMusic = "normal", .exits = {result(3, 15)}, .shown = {{1, "bg_senpai"}}}},
    {"Stg2_15",
     {.iView = 1,
      .music = Music::Keep,
      .strMusic = "kanashi",
      .exits = {result(1, 16)},
      .ends = {{1, Do::HideChild, "bg_senpai"}},
      .rows = {{1, 27, Do::HideChild, "bg_senpai"}},
      .shown = {{1, "bg_senpai"}}}},
    {"Stg2_16", {.iView = 4, .strMusic = "normal", .exits = {result(1, 17)}}},
    {"Stg2_18", {.iView = 2, .strMusic = "normal", .exits = {result(2, 19)}}},
    {"Stg2_19", {.iView = 2, .music = Music::Silence, .exits = {result(4, 20)}}},
    {"Stg2_20", {.iView = 3, .music = Music::Silence, .exits = {result(1, 21)}}},
    {"Stg2_31", {.iView = 50, .strMusic = "kanashi", .bGuardedBody = true, .exits = {panel(2, "03")}}},
    {"Stg2_32", {.iView = 7, .strMusic = "suiri2", .bGuardedBody = true, .exits = {panel(2, "04")}}},
    {"Stg2_33", {.iView = 7, .strMusic = "suiri2", .exits = {result(1, 34)}}},
    {"Stg2_34", {.iView = 7, .strMusic = "kanashi", .exits = {{.talk = 1, .route = Route::NextChapter}}}},
};

}  // namespace

// These stages have no code beyond their row. Stg2_6, Stg2_18 and Stg2_34 are absent because each
// overrides a method and is written out below.
DEFINE_TABLE_STAGE(Stg2_5, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_7, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_9, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_10, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_12, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_14, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_15, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_16, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_19, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_20, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_31, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_32, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg2_33, plan, kStoryPlans)

// ---- Stg2_6 --------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg2_6)
void Stg2_6::describe(eng::ClassBuilder<Stg2_6>& b) { b.field("goFadeTmp", &Stg2_6::goFadeTmp); }
STAGE_ROW(Stg2_6, plan, kStoryPlans)

void Stg2_6::nextRow(int iTalk, int iRow) {
    // The veil belongs to row 24 of talk 1 alone; any other row returns before an object is made.
    if (iTalk != 1 || iRow != 24) return;
    MyMethod::setObj("Common/RedFadeOut", "Middle", goFadeTmp);
    // Without the veil object the talk simply goes on. Sprite and tween are tested separately, so
    // a missing one does not stop the other settings.
    if (!goFadeTmp) return;
    if (auto* sprite = goFadeTmp->getComponent<eng::Sprite>()) sprite->depth = 70;
    goFadeTmp->localPosition = {0, 555, 0};
    if (auto* tween = goFadeTmp->getComponent<eng::TweenAlpha>()) tween->duration = 3.0f;
}

// ---- Stg2_18 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg2_18)
void Stg2_18::describe(eng::ClassBuilder<Stg2_18>& b) { b.routine("sc_talkSpan", &Stg2_18::sc_talkSpan); }
STAGE_ROW(Stg2_18, plan, kStoryPlans)

bool Stg2_18::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    // The exit is tied to talk 2, so the end of talk 1 does not leave; the routine opens talk 2
    // after the pause. The string must match the name registered in describe.
    if (iTalk == 1) startRoutine("sc_talkSpan");
    return true;
}

eng::Routine Stg2_18::sc_talkSpan() {
    setAllNotActive(true);
    co_await eng::seconds(2.0);
    // The block is lifted before talk 2 opens; the other way round, the talk would start while
    // everything is still inactive.
    setAllNotActive(false);
    openTalk(2);
}

// ---- Stg2_34 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg2_34)
void Stg2_34::describe(eng::ClassBuilder<Stg2_34>& b) { (void)b; }
STAGE_ROW(Stg2_34, plan, kStoryPlans)

// The title picture only moves forward; the value is saved at once, so a quit before the
// scene changes keeps it.
bool Stg2_34::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    if (iTalk != 1) return true;
    // A missing value reads as 0. So 0, 1 and 2 become 3, while 3 or a later chapter's 4 stays
    // when this chapter is played again.
    if (saveStore().getInt("iTitleImgType", 0) <= 2)
        if (PPManager* pp = PPManager::instance()) pp->setPP("iTitleImgType", 3);
    return true;
}
