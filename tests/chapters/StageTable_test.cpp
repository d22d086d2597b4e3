// The stage tables of chapters 2 to 5 find a stage's row by its class name: a name written
// wrongly in a table would leave its stage playing an empty row, so every registered class of a
// table must find its own.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "chapters/chapter4/SceneStages.h"
#include "chapters/chapter5/InterrogationStages.h"
#include "chapters/chapter5/SceneStages.h"
#include "chapters/common/Ch23Stage.h"
#include "chapters/common/StageTable.h"
#include "stage/StageRegistry.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestWorld.h"

namespace {

// The row accessors are the bases' own; these read them from outside.
template <class Base>
struct RowOf : Base {
    static void read(const Base& stage) { (void)(stage.*(&RowOf::row))(); }
};

class StageTableTest : public eng::test::GameTest {};

TEST_F(StageTableTest, RowsAreFoundByClassNameAndAMissingOneIsLoggedAndEmpty) {
    struct Row {
        int iView = 0;
        const char* strMusic = "";
    };
    const StageTable<Row> table = {{"Stg9_1", {4, "kowai"}}, {"Stg9_2", {7}}};
    eng::test::LogCapture log;
    EXPECT_EQ(table.of("Stg9_1").iView, 4);
    EXPECT_STREQ(table.of("Stg9_2").strMusic, "");
    EXPECT_TRUE(log.engine().empty());

    const Row& missing = table.of("Stg9_3");
    EXPECT_EQ(missing.iView, 0);
    EXPECT_STREQ(missing.strMusic, "");
    EXPECT_TRUE(log.engineHas("stage table: no row for Stg9_3"));
}

TEST_F(StageTableTest, EveryStageClassOfATableFindsItsRow) {
    eng::test::LogCapture log;
    int ch23 = 0, ch4 = 0, ch5Scenes = 0, ch5Run = 0;
    for (int chapter = 2; chapter <= 5; ++chapter) {
        for (int stage = 0; stage <= 60; ++stage) {
            const std::string name = "Stg" + std::to_string(chapter) + "_" + std::to_string(stage);
            const eng::ClassInfo* info = StageRegistry::find(name);
            if (!info || !info->factory) continue;
            const std::unique_ptr<eng::Component> made = info->factory();
            const std::size_t before = log.engine().size();
            if (const auto* s = dynamic_cast<const Ch23Stage*>(made.get())) {
                (void)s->stagePlan();
                ++ch23;
            } else if (const auto* s4 = dynamic_cast<const Ch4SceneStage*>(made.get())) {
                RowOf<Ch4SceneStage>::read(*s4);
                ++ch4;
            } else if (const auto* s5 = dynamic_cast<const Ch5SceneStage*>(made.get())) {
                RowOf<Ch5SceneStage>::read(*s5);
                ++ch5Scenes;
            } else if (const auto* r5 = dynamic_cast<const Ch5RunStage*>(made.get())) {
                RowOf<Ch5RunStage>::read(*r5);
                ++ch5Run;
            }
            for (std::size_t i = before; i < log.engine().size(); ++i) ADD_FAILURE() << name << ": " << log.engine()[i];
        }
    }
    EXPECT_GT(ch23, 0);
    EXPECT_GT(ch4, 0);
    EXPECT_GT(ch5Scenes, 0);
    EXPECT_GT(ch5Run, 0);
}

}  // namespace
