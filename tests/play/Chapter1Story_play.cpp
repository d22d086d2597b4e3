// Chapter 1's story and question stages played to their routes out.
#include <string>
#include <vector>

#include "core/AppManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter1Play.h"

namespace {

using StoryPlay = Chapter1Play;

// Talk stages: entered, their talks tapped through in the order the script leads, and left
// for the next stage through the between-stages scene.
TEST_F(StoryPlay, TalkStagesPlayThroughToTheNextStage) {
    struct Case {
        int stage;
        const char* music;
        std::vector<int> talks;
    } cases[] = {
        {2, "normal", {1, 2}},         {4, "normal", {1}},       {5, "tansaku1", {1, 2, 3}},
        {7, "suiri2", {1, 2, 3, 4}},   {10, "normal", {1}},      {11, "no", {1, 2, 3, 4, 5}},
        {12, "normal", {1}},           {13, "normal", {1, 2, 3, 4}}, {16, "normal", {1, 2}},
        {22, "normal", {1, 2}},        {24, "suiri2", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage 1_" + std::to_string(c.stage));
        enterStage(c.stage);
        EXPECT_EQ(stg().info().name, "Stg1_" + std::to_string(c.stage));
        EXPECT_EQ(AppManager::instance()->strBGMName, c.music);
        playTalks(c.talks);
        expectResult(c.stage, c.stage + 1);
    }
}

}  // namespace
