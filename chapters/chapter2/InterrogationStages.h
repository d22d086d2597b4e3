#pragma once
// Chapter 2's interrogation run, stages 24 to 30: Daiki ("03") on view 7, the gauge in the
// header carried from stage to stage, presentations from the file and questions. Stage 26 adds
// the contradiction pointing; stage 29 is where the run can be lost outright.
#include "chapters/common/Ch23Stage.h"

// Without an answer handler: Stg2_24 and Stg2_26 ask no question.
TABLE_STAGE(Stg2_24, Ch23Stage, plan)  // the shoes: item24 presented
TABLE_STAGE(Stg2_26, Ch23Stage, plan)  // the photograph: item22, then pointing at the contradiction

// With an answer handler (their member tables name "setQuestionAns").
TABLE_STAGE(Stg2_25, Ch23Stage, plan)  // the key: item24 again, then a question
TABLE_STAGE(Stg2_27, Ch23Stage, plan)  // the mirror: item9, then a question
TABLE_STAGE(Stg2_28, Ch23Stage, plan)  // the night of Tuesday: questions, nothing to present
TABLE_STAGE(Stg2_29, Ch23Stage, plan)  // the last stand: one question, one answer loses the run
TABLE_STAGE(Stg2_30, Ch23Stage, plan)  // the confession: item22 or item24
