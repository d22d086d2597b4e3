#pragma once
// A group file's table of stage plans, by class name, and the definitions every class of a
// group repeats:
//
//   const ch23::PlanTable kStoryPlans = {
//       {"Stg2_5", {.view = 3, .music = ch23::Music::Silence, ...}},
//   };
//   CH23_DEFINE_STAGE(Stg2_5, kStoryPlans)       // component, empty member table, plan()
//   CH23_DEFINE_ANSWERING_STAGE(Stg2_25, kRunPlans)  // the same, its table naming the answer routine
//   CH23_DEFINE_PLAN(Stg2_6, kStoryPlans)        // plan() only; the class writes the rest
#include <map>
#include <string>
#include <string_view>

#include "chapters/common/Ch23Plan.h"
#include "engine/scene/Log.h"

namespace ch23 {

using PlanTable = std::map<std::string, Plan, std::less<>>;

// The plan of a class; a name the table lacks is logged and plays as an empty stage.
inline const Plan& planIn(const PlanTable& table, std::string_view name) {
    static const Plan kEmpty;
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    eng::Log::write("stage plans: no plan for " + std::string(name));
    return kEmpty;
}

}  // namespace ch23

#define CH23_DEFINE_PLAN(T, table) \
    const ch23::Plan& T::plan() const { return ch23::planIn(table, #T); }

#define CH23_DEFINE_STAGE(T, table)                          \
    ENG_DEFINE_COMPONENT(T)                                  \
    void T::describe(eng::ClassBuilder<T>& b) { (void)b; }   \
    CH23_DEFINE_PLAN(T, table)

#define CH23_DEFINE_ANSWERING_STAGE(T, table)                   \
    ENG_DEFINE_COMPONENT(T)                                     \
    void T::describe(eng::ClassBuilder<T>& b) { describeAnswers(b); } \
    CH23_DEFINE_PLAN(T, table)
