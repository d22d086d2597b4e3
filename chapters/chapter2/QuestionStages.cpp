/*
 * Sets up two stages driven by multiple-choice questions. Each takes its row from one table: the
 * number of the chosen answer picks an answer row, which names the talk that follows, and the end
 * of that talk leads on. Stg2_4 leaves through its own talkEnd and routine, Stg2_23 through its
 * exit rows.
 */
#include "chapters/chapter2/QuestionStages.h"

#include "chapters/common/Ch23Table.h"

namespace {

using namespace ch23;

// Answer numbers repeat between questions, so Stg2_4 also tells its rows apart by `asked`. Answers
// 3, 4, 4 open talks 2, 3 and 4, and the end of talk 4 opens talk 5; answering 4 at once goes
// straight to talk 5.
const PlanTable kQuestionPlans = {
    {"Stg2_4",
     {.iView = 3,
      .strMusic = "tansaku2",
      .first = FirstAction::Talk1Blocked,
      .bGuardedBody = true,
      .ends = {{4, Do::OpenTalk, "5"}},
      .night = {{3, "1"}},
      .answers = {.guarded = false,
                  .list = {{.n = "3", .talk = 2, .asked = 1},
                           {.n = "4", .talk = 5, .asked = 1, .storyFlag = 1},
                           {.n = "3", .talk = 5, .asked = 2},
                           {.n = "4", .talk = 3, .asked = 2, .set = kRight},
                           {.n = "3", .asked = 3, .ending = 6},
                           {.n = "4", .talk = 4, .asked = 3, .set = kRight}}}}},
    {"Stg2_23",
     {.iView = 7,
      .strMusic = "tansaku1",
      .exits = {{.talk = 3, .route = Route::Result, .stage = 24},
                {.talk = 4, .route = Route::Result, .stage = 24},
                {.talk = 5, .route = Route::Result, .stage = 24}},
      .answers = {.guarded = true,
                  .list = {{.n = "2", .talk = 4},
                           {.n = "3", .talk = 5, .storyFlag = 2, .firstOnly = true},
                           {.n = "4", .talk = 3}}}}},
};

}  // namespace

ENG_DEFINE_COMPONENT(Stg2_4)
void Stg2_4::describe(eng::ClassBuilder<Stg2_4>& b) {
    describeAnswers(b);
    b.routine("scChkPower", &Stg2_4::scChkPower);
}
STAGE_ROW(Stg2_4, plan, kQuestionPlans)

// Talk 5 leaves: with a right answer still standing against a pending drop, "good" first. The
// gauge is saved after the routine's first step, so it holds the drop given back.
bool Stg2_4::talkEnd(int iTalk, const eng::Args& record) {
    (void)record;
    if (iTalk != 5) return true;
    if (bQuestionAns && bPowerDownReserve)
        startRoutine("scChkPower");
    else
        startRoutineWith("scGoToResult", 2, 5);
    setSavePower();
    return true;
}

eng::Routine Stg2_4::scChkPower() {
    // When beginLeaving refuses, the routine stops before the effect and the result.
    if (!beginLeaving("scChkPower", runningRoutine())) co_return;
    handOverLeaving({"scGoToResult"});
    setEffect("good");
    co_await eng::seconds(2.0);
    startRoutineWith("scGoToResult", 2, 5);
}

// Talks 3, 4 and 5 each have an exit row to stage 24, so the answer changes only the talk and, for
// 3, the story flag.
ENG_DEFINE_COMPONENT(Stg2_23)
void Stg2_23::describe(eng::ClassBuilder<Stg2_23>& b) { describeAnswers(b); }
STAGE_ROW(Stg2_23, plan, kQuestionPlans)
