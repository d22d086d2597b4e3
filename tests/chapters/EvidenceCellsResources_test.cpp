// Every evidence cell of every chapter's scripts names its tab and holds its prompt after a
// "-", or the file opens for presenting with nothing said.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/chapters/Ch23ResourceCheck.h"
#include "tests/support/GameTest.h"

namespace {

class EvidenceCells : public eng::test::GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(EvidenceCells, EveryCellHoldsATabAndAPrompt) {
    auto& w = makeWorld();
    std::string all;
    for (const std::string& p : evidenceCellProblems(w, GetParam())) all += p + "\n";
    EXPECT_EQ(all, "");
}

INSTANTIATE_TEST_SUITE_P(Chapters, EvidenceCells, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "chapter" + std::to_string(info.param); });

}  // namespace
