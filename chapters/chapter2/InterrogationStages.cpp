#include "chapters/chapter2/InterrogationStages.h"

#include "chapters/common/Ch23Table.h"

namespace {

using namespace ch23;

// What every stage of the run shares: view 7, the gauge, Daiki standing, the result after the
// gauge at the stage's exit talk.
Plan run(int exitTalk, int next) {
    return {.iView = 7,
            .bGuardedBody = true,
            .bGauge = true,
      .bHint = true,
            .exits = {{.talk = exitTalk, .route = Route::AfterGauge, .stage = next}},
            .chara = {.id = "03"}};
}

// Daiki answers any entry that is not right with the stage's reaction talk.
Plan withPresenting(Plan p, std::vector<Present> right, int reaction) {
    p.chara.right = std::move(right);
    p.chara.wrong = {{.entry = "", .talk = reaction}};
    return p;
}

Plan stage24() {
    Plan p = withPresenting(run(3, 25), {{.entry = "item24", .talk = 3, .set = kRight}}, 2);
    p.strMusic = "kowai";
    p.ends = {{1, Do::Present, "03"}, {2, Do::PresentAgain}};
    return p;
}

// Daiki is only stood after talk 1 (with the ended talk's number; the tap handlers never read
// it): the file stays shut until the player opens it.
Plan stage25() {
    Plan p = withPresenting(run(4, 26), {{.entry = "item24", .talk = 3, .set = kRight}}, 2);
    p.strMusic = "suiri2";
    p.ends = {{1, Do::Stand, "ended"}};
    p.answers.list = {{.n = "2", .talk = 3}, {.n = "3", .talk = 2}, {.n = "4", .talk = 4}};
    return p;
}

Plan stage26() {
    Plan p = withPresenting(run(5, 27), {{.entry = "item22", .talk = 3, .set = kRight | kPointNext}}, 2);
    p.strMusic = "suiri2";
    p.ends = {{1, Do::Present, "03"}, {2, Do::PresentAgain}, {3, Do::Point}, {4, Do::Point}};
    p.pointing = {.panel = "Common/WrongModePoint1", .rightTalk = 5, .wrongTalk = 4};
    return p;
}

Plan stage27() {
    Plan p = withPresenting(run(6, 28), {{.entry = "item9", .talk = 3, .set = kRight | kPresentNext}}, 2);
    p.strMusic = "suiri2";
    p.ends = {{1, Do::Present, "03"}, {2, Do::PresentAgain}};
    p.answers.list = {{.n = "2", .talk = 6, .set = kRight}, {.n = "3", .talk = 4}, {.n = "4", .talk = 5}};
    return p;
}

Plan stage28() {
    Plan p = withPresenting(run(5, 29), {}, 3);
    p.strMusic = "suiri2";
    p.ends = {{2, Do::Present, "03"}};
    p.answers.list = {{.n = "2", .talk = 4}, {.n = "3", .talk = 5, .set = kRight}, {.n = "4", .talk = 2, .set = kNoCost}};
    return p;
}

// Nobody stands: nothing can be presented.
Plan stage29() {
    Plan p = run(3, 30);
    p.music = Music::Silence;
    p.chara = {};
    p.exits.push_back({.talk = 2, .route = Route::Ending, .stage = 31});
    p.answers.list = {{.n = "3", .talk = 2}, {.n = "4", .talk = 3}};
    return p;
}

Plan stage30() {
    Plan p = withPresenting(run(3, 33),
                            {{.entry = "item22", .talk = 3, .set = kRight}, {.entry = "item24", .talk = 3, .set = kRight}},
                            2);
    p.strMusic = "normal";
    // "Show him something else" leads to talk 4, which opens the file again: the reaction
    // talk itself only asks the same question once more.
    p.ends = {{1, Do::Present, "03"}, {4, Do::Present, "03"}};
    p.answers.list = {{.n = "3", .talk = 4}, {.n = "4", .talk = 3}};
    return p;
}

const PlanTable kRunPlans = {
    {"Stg2_24", stage24()}, {"Stg2_25", stage25()}, {"Stg2_26", stage26()}, {"Stg2_27", stage27()},
    {"Stg2_28", stage28()}, {"Stg2_29", stage29()}, {"Stg2_30", stage30()},
};

}  // namespace

DEFINE_TABLE_STAGE(Stg2_24, plan, kRunPlans)
DEFINE_TABLE_STAGE(Stg2_26, plan, kRunPlans)
DEFINE_TABLE_STAGE(Stg2_25, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg2_27, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg2_28, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg2_29, plan, kRunPlans, describeAnswers(b))
DEFINE_TABLE_STAGE(Stg2_30, plan, kRunPlans, describeAnswers(b))
