#pragma once
// A group file's table of the plans of chapters 2 and 3, by class name: the stage table
// (StageTable.h) whose rows are plans, read through plan():
//
//   const ch23::PlanTable kStoryPlans = {
//       {"Stg2_5", {.view = 3, .music = ch23::Music::Silence, ...}},
//   };
//   DEFINE_TABLE_STAGE(Stg2_5, plan, kStoryPlans)                      // component, member table, plan()
//   DEFINE_TABLE_STAGE(Stg2_25, plan, kRunPlans, describeAnswers(b))  // its member table names the answer routine
//   STAGE_ROW(Stg2_6, plan, kStoryPlans)                              // plan() only; the class writes the rest
#include "chapters/common/Ch23Plan.h"
#include "chapters/common/StageTable.h"

namespace ch23 {

using PlanTable = StageTable<Plan>;

}  // namespace ch23
