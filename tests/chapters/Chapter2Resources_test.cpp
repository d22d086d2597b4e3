// Chapter 2's stages against the bundled pack: every script loads as the stage base would take
// it and holds each talk its class opens, questions only where an answer handler serves every
// answer shown, gauge changes only in gauge stages, evidence prompts where presenting opens;
// every view, child, hotspot, template, card, clip and topic line the classes name is there.
#include <string>

#include <gtest/gtest.h>

#include "tests/chapters/Ch23ResourceCheck.h"
#include "tests/support/PackCopy.h"
#include "tests/support/GameTest.h"

namespace {

const std::vector<ch23::ViewPart> kStreetSpots = {{17, "asakusajyuunikai"}, {17, "bigtree"}, {17, "ike"}};

// What the classes' own code opens, beyond their plans.
std::vector<Ch23Needs> chapter2Needs() {
    std::vector<Ch23Needs> all;
    for (int s : {0, 2, 5, 7, 8, 9, 10, 12, 14, 15, 16, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34})
        all.push_back({.cls = "Stg2_" + std::to_string(s)});
    all.push_back({.cls = "Stg2_4", .talks = {1, 2, 3, 4, 5}, .gaugeChanges = true});
    all.push_back({.cls = "Stg2_6", .templates = {"Common/RedFadeOut"}});
    all.push_back({.cls = "Stg2_18", .talks = {2}});
    Ch23Needs street{.cls = "Stg2_11", .talks = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}, .spots = kStreetSpots};
    street.spots.push_back({17, "bg_hyoutan_man"});
    street.spots.push_back({17, "bg_hyoutan_rotensyou"});
    all.push_back(street);
    all.push_back({.cls = "Stg2_13", .talks = {3, 4, 5, 6}, .children = {{17, "kusama"}}, .spots = kStreetSpots});
    all.push_back({.cls = "Stg2_17", .talks = {2, 3, 4}, .spots = {{2, "bg_syokudou_senpai1"}, {2, "bg_syokudou_senpai2"}}});
    return all;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

class Chapter2Resources : public eng::test::GameTest {};

TEST_F(Chapter2Resources, EveryStageFindsWhatItOpens) {
    auto& w = makeWorld();
    std::vector<std::string> problems;
    for (const Ch23Needs& needs : chapter2Needs()) {
        const auto found = checkCh23Stage(w, needs);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

class Chapter2ResourcesBroken : public eng::test::GameTest {
protected:
    PackCopy pack{dataDir / "resources"};
};

TEST_F(Chapter2ResourcesBroken, QuestionWithoutAnAnswerHandlerIsCaught) {
    pack.setEndCell("stg2_24", 1, 11, "2-Yes-No");
    auto& w = makeWorld(pack.root());
    const auto problems = checkCh23Stage(w, {.cls = "Stg2_24"});
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_EQ(problems[0], "Stg2_24: talk 1 asks a question, but the class has no answer handler");
}

TEST_F(Chapter2ResourcesBroken, AnswerTheTableDoesNotServeIsCaught) {
    // Stage 29's question grows a third answer, button 2, which leads nowhere.
    pack.setEndCell("stg2_29", 1, 11, "3-A-B-C");
    auto& w = makeWorld(pack.root());
    const auto problems = checkCh23Stage(w, {.cls = "Stg2_29"});
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "Stg2_29: talk 1 shows answer 2, which the answer table does not serve") << joined(problems);
}

}  // namespace
