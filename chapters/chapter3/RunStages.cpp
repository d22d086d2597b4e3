#include "chapters/chapter3/RunStages.h"

#include "chapters/common/Ch23Table.h"

namespace {

using namespace ch23;

constexpr const char* kSuspect = "06";

Exit afterGauge(int talk, int next) { return {.talk = talk, .route = Route::AfterGauge, .stage = next}; }
Exit savedResult(int talk, int next) { return {.talk = talk, .route = Route::SavedResult, .stage = next}; }

// The questions of the run: the second button asks again, the third back to the start, the
// fourth on; one question per stage, answered only while it is still on screen.
Answers guarded(int two, int three, int four) {
    return {.guarded = true, .list = {{.n = "2", .talk = two}, {.n = "3", .talk = three}, {.n = "4", .talk = four}}};
}

// A stage of the run; `music` and what stands differ.
Plan runStage(const char* music, std::vector<Exit> exits) {
    return {.chapter = 3, .iView = 20, .strMusic = music, .bGuardedBody = true, .bGauge = true, .bHint = true, .exits = std::move(exits)};
}

Plan stage18() {
    Plan p = runStage("suiri2", {afterGauge(6, 19)});
    p.ends = {{4, Do::Present, kSuspect}, {5, Do::Present, kSuspect}};
    p.chara = {.id = kSuspect,
               .right = {{.entry = "item25", .talk = 6, .set = kRight}},
               .wrong = {{.entry = "", .talk = 5, .at = {4, 5}}}};
    p.answers = guarded(4, 2, 3);
    return p;
}

// Two phases: "char5" is right while the figure carries talk 1 or 2, "char2" once talk 3 has
// stood it afresh; the reactions of the second phase name the person shown.
Plan stage19() {
    Plan p = runStage("suiri1", {savedResult(8, 20)});
    p.ends = {{1, Do::Present, kSuspect}, {2, Do::PresentAgain}, {3, Do::PresentAgain},
              {4, Do::PresentAgain}, {5, Do::PresentAgain}, {9, Do::PresentAgain}};
    p.beforeJump = {{7, Do::HideFigure}, {8, Do::HideFigure}};
    const std::vector<int> first = {1, 2}, second = {3, 4, 5, 9};
    p.chara = {.id = kSuspect,
               .right = {{.entry = "char5", .talk = 3, .set = kRight | kPresentNext, .at = first},
                         {.entry = "char2", .talk = 6, .set = kRight, .at = second}},
               .wrong = {{.entry = "", .talk = 2, .at = first},
                         {.entry = "char3", .talk = 4, .at = second, .names = true},
                         {.entry = "char5", .talk = 4, .at = second, .names = true},
                         {.entry = "char6", .talk = 9, .at = second, .names = true},
                         {.entry = "", .talk = 5, .at = second, .names = true}},
               .restandById = true,
               .wrongClearsRight = true};
    p.answers = guarded(4, 2, 3);
    return p;
}

Plan stage21() {
    Plan p = runStage("suiri1", {afterGauge(7, 22)});
    p.ends = {{3, Do::Present, kSuspect}, {5, Do::Present, kSuspect}};
    p.chara = {.id = kSuspect,
               .right = {{.entry = "item28", .talk = 7, .set = kRight}},
               .wrong = {{.entry = "", .talk = 4, .at = {3}, .names = true}, {.entry = "", .talk = 6, .at = {5}, .names = true}},
               .restandById = true};
    p.answers = guarded(3, 2, 5);
    return p;
}

Plan stage22() {
    Plan p = runStage("suiri1", {afterGauge(3, 23)});
    p.ends = {{1, Do::Present, kSuspect}};
    p.chara = {.id = kSuspect,
               .right = {{.entry = "item10", .talk = 3, .set = kRight}},
               .wrong = {{.entry = "", .talk = 2, .at = {1, 2}}},
               .restandById = true};
    p.answers = guarded(3, 2, 5);
    return p;
}

// Two questions, told apart by the talk that asked them.
Plan stage23() {
    Plan p = runStage("suiri2", {afterGauge(5, 24)});
    p.answers = {.list = {{.n = "3", .talk = 2, .asked = 1, .set = kRight},
                          {.n = "4", .talk = 3, .asked = 1},
                          {.n = "3", .talk = 4, .asked = 3},
                          {.n = "4", .talk = 5, .asked = 3, .set = kRight}}};
    return p;
}

const PlanTable kRunPlans = {
    {"Stg3_4",
     {.chapter = 3,
      .iView = 3,
      .strMusic = "suiri1",
      .bGauge = true,
      .exits = {afterGauge(3, 5), {.talk = 4, .route = Route::GameOver}},
      .answers = {.guarded = true,
                  .list = {{.n = "2", .talk = 2}, {.n = "3", .talk = 2}, {.n = "4", .talk = 3, .set = kRight}}}}},
    {"Stg3_18", stage18()},
    {"Stg3_19", stage19()},
    {"Stg3_20", runStage("suiri1", {savedResult(1, 21)})},
    {"Stg3_21", stage21()},
    {"Stg3_22", stage22()},
    {"Stg3_23", stage23()},
};

}  // namespace

// The classes of the run; those that ask questions name their answer routine.
DEFINE_TABLE_STAGE(Stg3_4, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg3_18, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg3_19, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg3_20, plan, kRunPlans)
DEFINE_TABLE_STAGE(Stg3_21, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg3_22, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg3_23, plan, kRunPlans, describeAnswers(b))
