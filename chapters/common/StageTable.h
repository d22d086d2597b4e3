#pragma once
// A group's table of stage rows: what each stage class of the group plays, one row per class,
// found by the class's name. The group's base reads the row through an accessor its classes
// override (Ch23Stage: plan(); the scene and interrogation stages of chapters 4 and 5: row()),
// and each class names its row in the group's source:
//
//   // group header: a class that is its row and nothing more, or one with code of its own
//   TABLE_STAGE(Stg4_6, Ch4SceneStage, row)
//   class Stg4_2 : public Ch4SceneStage { ... const Row& row() const override; ... };
//
//   // group source
//   const StageTable<Ch4Scene> kScenes = {
//       {"Stg4_6", {1, Ch45Music::Play, "kowai", 4, 7}},
//   };
//   DEFINE_TABLE_STAGE(Stg4_6, row, kScenes)  // component, empty member table, row()
//   DEFINE_TABLE_STAGE(Stg2_25, plan, kRunPlans, describeAnswers(b))  // member table steps given
//   STAGE_ROW(Stg4_2, row, kScenes)  // row() only; the class writes the rest
//
// The row type gives every member a default, so that the empty row a missing name gets plays
// nothing.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/Log.h"

template <class R>
class StageTable {
public:
    using Row = R;

    StageTable(std::initializer_list<std::pair<const std::string, Row>> rows) : rows_(rows) {}

    // The row of a stage class; a name the table lacks is logged and plays as the empty row.
    const Row& of(std::string_view stageClass) const {
        auto it = rows_.find(stageClass);
        if (it != rows_.end()) return it->second;
        eng::Log::write("stage table: no row for " + std::string(stageClass));
        return empty_;
    }

private:
    std::map<std::string, Row, std::less<>> rows_;
    Row empty_{};
};

// The row accessor of stage class T: its row of `table`.
#define STAGE_ROW(T, accessor, table) \
    const std::remove_cvref_t<decltype(table)>::Row& T::accessor() const { return table.of(#T); }

// Stage class T of `table`: its component, its member table (the describe steps given, none by
// default) and its row.
#define DEFINE_TABLE_STAGE(T, accessor, table, ...)                                 \
    ENG_DEFINE_COMPONENT(T)                                                         \
    void T::describe(eng::ClassBuilder<T>& b) { __VA_OPT__(__VA_ARGS__;) (void)b; } \
    STAGE_ROW(T, accessor, table)

// In the group's header: a stage class of Base that is its row and nothing more; `accessor` is
// the row accessor Base declares.
#define TABLE_STAGE(T, Base, accessor)                                      \
    class T : public Base {                                                 \
        ENG_COMPONENT(T, Base)                                              \
    protected:                                                              \
        auto accessor() const -> decltype(this->Base::accessor()) override; \
    };
