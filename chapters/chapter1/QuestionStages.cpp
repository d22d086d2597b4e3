// Chapter 1 question stages: the answer table by button ("3" is the script's first answer,
// "4" its second); the skeleton's answer handler does the rest.
#include "chapters/chapter1/QuestionStages.h"

#include "engine/scene/Log.h"

namespace {

// Each row is found by its iStage, so that number must match the one the stage's constructor
// passes to questionPlan. In 1_21 and 1_23 both answers lead straight to an exit talk; in 1_3 they
// lead to talks 2 and 3, while the exit is talk 4.
const Ch1Plan kQuestionPlans[] = {
    {.iStage = 3, .iView = 4, .strMusic = "normal", .exitTalks = {4},
     .answers = {{"3", 2}, {"4", 3}}, .dress = {{3, "1/bg_room_nihonto", false}}},
    {.iStage = 21, .iView = 15, .strMusic = "normal", .exitTalks = {3, 4}, .bGuardedBody = true,
     .answers = {{"3", 3}, {"4", 4}}},
    {.iStage = 23, .iView = 3, .strMusic = "normal", .exitTalks = {2, 3}, .bGuardedBody = true,
     .answers = {{"3", 2}, {"4", 3}},
     .dress = {{3, "1", false}, {3, "2", true}, {3, "2/nagi_futon", true}}},
};

}  // namespace

const Ch1Plan& questionPlan(int iStage) { return findPlan(kQuestionPlans, iStage); }

ENG_DEFINE_COMPONENT(Stg1_3)
ENG_DEFINE_COMPONENT(Stg1_21)
ENG_DEFINE_COMPONENT(Stg1_23)

void Stg1_3::describe(eng::ClassBuilder<Stg1_3>&) {}
void Stg1_21::describe(eng::ClassBuilder<Stg1_21>&) {}
void Stg1_23::describe(eng::ClassBuilder<Stg1_23>&) {}

void Stg1_23::setNextTalkOpt(const eng::Args& strArrArgs) {
    if (rowIs(strArrArgs, "1", "2")) showChild("2/nagi_futon", false);
}

// Backstop for setNextTalkOpt: if talk 1 ends and the futon is still showing, it is hidden here.
// After a normal pass through row 2 the test fails and nothing changes.
bool Stg1_23::onTalkEnd(const std::string& strTalk) {
    if (strTalk == "1" && childShown("2/nagi_futon")) showChild("2/nagi_futon", false);
    return false;
}
