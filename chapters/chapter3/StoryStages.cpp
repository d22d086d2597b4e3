/*
 * Describes a chain of talk-driven stages as rows of one table, each with its view and the talk
 * whose end leaves the stage. Most classes need only their row and the base class; four are
 * written out because they override a hook. Those hooks compare talk and row numbers with fixed
 * values, so renumbering a talk means changing the table and the hooks together. Where an effect
 * must outlast one hook, a member carries it to the next, such as the veil in goFadeOut or the
 * night flag bDark.
 */
#include "chapters/chapter3/StoryStages.h"

#include "chapters/common/Ch23Table.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stage/SceneOps.h"

namespace {

using namespace ch23;

// Shorthand for the common exit: result(2, 1) leaves for stage 1 when talk 2 ends.
Exit result(int talk, int next) { return {.talk = talk, .route = Route::Result, .stage = next}; }

// Each key has to match the class name given to DEFINE_TABLE_STAGE or STAGE_ROW below. An entry in
// `ends` starts with a talk, one in `rows` with a talk and a row: in Stg3_8, {1, 11, ...} hides
// "otoko" at row 11 of talk 1, and the `ends` entry hides it again when that talk is over.
const PlanTable kStoryPlans = {
    {"Stg3_0", {.chapter = 3, .iView = 50, .strMusic = "normal", .exits = {result(2, 1)}}},
    {"Stg3_1", {.chapter = 3, .iView = 3, .strMusic = "normal", .exits = {result(3, 2)}}},
    {"Stg3_2",
     {.chapter = 3, .iView = 3, .strMusic = "kowai", .exits = {result(2, 3)}, .ends = {{1, Do::PauseThenTalk, "2"}}}},
    {"Stg3_5", {.chapter = 3, .iView = 3, .strMusic = "suiri1", .exits = {result(1, 6)}}},
    {"Stg3_6", {.chapter = 3, .iView = 50, .strMusic = "normal", .fadeFirst = "suiri1", .exits = {result(2, 7)}}},
    {"Stg3_8",
     {.chapter = 3,
      .iView = 16,
      .strMusic = "normal",
      .exits = {result(2, 9)},
      .ends = {{1, Do::HideChild, "otoko"}, {1, Do::GetItem, "item31"}},
      .rows = {{1, 11, Do::HideChild, "otoko"}},
      .shown = {{16, "otoko"}}}},
    {"Stg3_9", {.chapter = 3, .iView = 16, .strMusic = "normal", .exits = {result(1, 10)}}},
    {"Stg3_10",
     {.chapter = 3,
      .iView = 15,
      .strMusic = "normal",
      .exits = {result(4, 11)},
      .ends = {{3, Do::StartTween, "bg_sensouji_hutari"}},
      .shown = {{15, "bg_sensouji_hutari"}}}},
    {"Stg3_11",
     {.chapter = 3, .iView = 15, .strMusic = "normal", .exits = {result(2, 12)}, .rows = {{1, 6, Do::HideChild, "kusama"}}}},
    {"Stg3_14", {.chapter = 3, .iView = 17, .strMusic = "normal", .exits = {result(2, 15)}}},
    {"Stg3_15", {.chapter = 3, .iView = 20, .strMusic = "tansaku1", .sound = "gaya", .exits = {result(1, 16)}}},
    {"Stg3_16", {.chapter = 3, .iView = 20, .music = Music::Silence, .exits = {result(4, 17)}}},
    {"Stg3_17", {.chapter = 3, .iView = 20, .strMusic = "normal", .exits = {result(1, 18)}}},
    {"Stg3_25",
     {.chapter = 3,
      .iView = 20,
      .strMusic = "suiri2",
      .bGuardedBody = true,
      .exits = {{.talk = 4, .route = Route::Panel, .panel = "05"}}}},
    {"Stg3_26", {.chapter = 3, .iView = 20, .strMusic = "normal", .exits = {result(1, 27)}}},
    {"Stg3_27", {.chapter = 3, .iView = 20, .strMusic = "kanashi", .exits = {result(3, 28)}}},
    {"Stg3_28", {.chapter = 3, .iView = 20, .music = Music::None, .exits = {result(1, 29)}}},
    {"Stg3_29", {.chapter = 3, .iView = 20, .strMusic = "tansaku2", .exits = {result(4, 30)}}},
    {"Stg3_30", {.chapter = 3, .iView = 16, .strMusic = "youki", .exits = {result(2, 31)}}},
    {"Stg3_31",
     {.chapter = 3,
      .iView = 1,
      .strMusic = "suiri2",
      .titlePicture = 4,
      .exits = {{.talk = 1, .route = Route::NextChapter}}}},
};

}  // namespace

// A stage in this list has no code of its own. One that comes to need a hook must leave the list
// and get a class with its own describe and STAGE_ROW, as the four below have.
DEFINE_TABLE_STAGE(Stg3_0, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_1, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_2, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_5, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_6, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_9, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_10, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_14, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_15, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_17, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_26, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_27, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_28, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_29, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_30, plan, kStoryPlans)
DEFINE_TABLE_STAGE(Stg3_31, plan, kStoryPlans)

// ---- Stg3_8 --------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg3_8)
void Stg3_8::describe(eng::ClassBuilder<Stg3_8>& b) { (void)b; }
STAGE_ROW(Stg3_8, plan, kStoryPlans)

void Stg3_8::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    // The end of talk 1 hands out item31, and closing its zoom opens talk 2, the exit talk, so the
    // stage moves on to stage 9 only by way of this line.
    if (strArrArgs[0] == "item31") openTalk(2);
    // Done for whichever item was closed, not just for item31.
    rewireZoomClose();
}

// ---- Stg3_11 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg3_11)
void Stg3_11::describe(eng::ClassBuilder<Stg3_11>& b) { (void)b; }
STAGE_ROW(Stg3_11, plan, kStoryPlans)

// The painter is there only when the stage begins, not at later builds of the view.
void Stg3_11::StartStg() {
    Ch23Stage::StartStg();
    // The plan's `rows` entry hides this same child at row 6 of talk 1, so the name must stay the
    // same in both places.
    sceneops::show(viewChild("kusama"), true);
}

// ---- Stg3_16 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg3_16)
void Stg3_16::describe(eng::ClassBuilder<Stg3_16>& b) { b.field("goFadeOut", &Stg3_16::goFadeOut); }
STAGE_ROW(Stg3_16, plan, kStoryPlans)

void Stg3_16::nextRow(int iTalk, int iRow) {
    // The veil is stored in goFadeOut because it has to stay up until talk 4, when another hook
    // takes it away.
    if (iTalk == 3 && iRow == 1) placeVeil("Common/BlackFadeOut", 67, 6.0f, goFadeOut);
}

// The veil goes as talk 4 opens: the row hook never sees a talk's first row.
void Stg3_16::scAutoFadeMoveTalkOpt(int iEndTalkNum) {
    Ch23Stage::scAutoFadeMoveTalkOpt(iEndTalkNum);
    // The base step above has run for every talk by now; just the lifting is tied to talk 4. The
    // reference is empty if no veil was placed, and then there is nothing to lift.
    if (iEndTalkNum != 4 || !goFadeOut) return;
    MyMethod::setDestroyObj(goFadeOut);
    // Cleared so that a second call with 4 stops at the test above instead of removing the same
    // veil twice.
    goFadeOut.reset();
}

// ---- Stg3_25 -------------------------------------------------------------------------------

ENG_DEFINE_COMPONENT(Stg3_25)
void Stg3_25::describe(eng::ClassBuilder<Stg3_25>& b) {
    b.field("bDark", &Stg3_25::bDark);
    b.field("goRedObj", &Stg3_25::goRedObj);
}
STAGE_ROW(Stg3_25, plan, kStoryPlans)

// Set before the automatic fade's wait ends, so a move at this very talk end already builds
// view 3 at night.
bool Stg3_25::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    // Nothing in this class sets the flag back, so every later build of view 3 is dark too.
    if (iTalk == 2) bDark = true;
    return true;
}

void Stg3_25::nextRow(int iTalk, int iRow) {
    // Talk 4 is the talk whose end opens panel "05", so the red veil is placed before the panel
    // comes.
    if (iTalk == 4 && iRow == 11) ctrlRedEffect();
}

void Stg3_25::ctrlRedEffect() { placeVeil("Common/RedFadeOut", 70, 3.0f, goRedObj); }

void Stg3_25::dressViewOwn(int iView) {
    // The stage starts in view 20, which is left as it is. View 3 keeps its day look if built
    // before talk 2 ends, and gets the night look if built afterwards.
    if (iView != 3 || !bDark) return;
    MyMethod::changeNight(true, viewChild("1"));
    MyMethod::changeNightObj(viewChild("1/bg_room_book"));
}
