// Every evidence cell of the pack, played to its talk's end by taps: the file opens on its own
// and shows the cell's prompt in its label, in view, clear of the icons and the tabs. The list
// of cells is read from the scripts, so a new cell without a route here fails.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter2Play.h"
#include "tests/play/Chapter3Play.h"
#include "tests/play/Chapter5Support.h"
#include "tests/play/ScreenPlace.h"
#include "tests/support/TestWorld.h"

namespace {

// One evidence cell: the talk whose end row holds it and the prompt after its "-".
struct Cell {
    int chapter, stage, talk;
    std::string prompt;
};
void PrintTo(const Cell& c, std::ostream* os) { *os << c.chapter << "_" << c.stage << " talk " << c.talk; }

std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(by, start)) != std::string::npos; start = at + by.size())
        out.push_back(text.substr(start, at - start));
    out.push_back(text.substr(start));
    return out;
}

// Talks are numbered by their "End" rows in file order, as the stage reads them.
std::vector<Cell> cellsOfChapter(int chapter) {
    std::vector<Cell> cells;
    for (int stage = 0; stage <= 40; ++stage) {
        const std::filesystem::path path = std::filesystem::path(eng::test::resourceDir()) / "CSV" /
                                           ("stg" + std::to_string(chapter) + "_" + std::to_string(stage) + ".csv");
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int talk = 0;
        for (const std::string& row : split(text, "\r\n")) {
            const std::vector<std::string> c = split(row, "\t");
            if (c.size() < 13 || c[4] != "End") continue;
            ++talk;
            if (const std::size_t dash = c[12].find('-'); !c[12].empty())
                cells.push_back({chapter, stage, talk, dash == std::string::npos ? "" : c[12].substr(dash + 1)});
        }
    }
    return cells;
}

// How a player reaches the end of each evidence talk from the stage's start.
const std::map<std::string, std::string>& routes() {
    static const std::map<std::string, std::string> r = {
        {"2_24_1", "talk:1"},
        {"2_24_2", "talk:1 pick:item9 figure talk:2"},
        {"2_26_1", "talk:1"},
        {"2_26_2", "talk:1 pick:item9 figure talk:2"},
        {"2_27_1", "talk:1"},
        {"2_27_2", "talk:1 pick:item24 figure talk:2"},
        {"2_28_2", "talk:1 answer:You_were_at_home talk:2"},
        {"2_30_1", "talk:1"},
        {"2_30_4", "talk:1 pick:item9 figure talk:2 answer:Show_him_something_else talk:4"},
        {"3_18_4", "talk:1 answer:At_the_festival_hall talk:4"},
        {"3_18_5", "talk:1 answer:At_the_festival_hall talk:4 pick:item9 figure talk:5"},
        {"3_19_1", "talk:1"},
        {"3_19_2", "talk:1 people pick:char3 figure talk:2"},
        {"3_19_3", "talk:1 people pick:char5 figure talk:3"},
        {"3_19_4", "talk:1 people pick:char5 figure talk:3 people pick:char3 figure talk:4"},
        {"3_19_5", "talk:1 people pick:char5 figure talk:3 people pick:char9 figure talk:5"},
        {"3_19_9", "talk:1 people pick:char5 figure talk:3 people pick:char6 figure talk:9"},
        {"3_21_3", "talk:1 answer:At_nine talk:2 answer:Before_nine talk:3"},
        {"3_21_5", "talk:1 answer:After_ten talk:5"},
        {"3_22_1", "talk:1"},
        {"3_22_2", "talk:1 pick:item9 figure talk:2"},
        {"5_10_1", "talk:1"},
        {"5_10_2", "talk:1 people pick:char1 figure talk:2"},
        {"5_12_1", "talk:1"},
        {"5_12_2", "talk:1 pick:item65 figure talk:2"},
        {"5_12_3", "talk:1 pick:item64 figure talk:3"},
        {"5_12_4", "talk:1 pick:item64 figure talk:3 pick:item1 figure talk:4"},
        {"5_13_2", "talk:1 answer:Taro_asked_you talk:2"},
        {"5_14_1", "talk:1"},
        {"5_14_2", "talk:1 pick:item1 figure talk:2"},
        {"5_15_1", "talk:1"},
    };
    return r;
}

std::string keyOf(const Cell& c) {
    return std::to_string(c.chapter) + "_" + std::to_string(c.stage) + "_" + std::to_string(c.talk);
}

using screenplace::Box;
using screenplace::worldPos;

// The label is seen on the open file, reads the prompt, lies on the screen and covers no
// icon and no tab.
void expectPromptShown(StageDriver& d, eng::test::TestWorld& w, const Cell& c) {
    GameManager* gm = d.game();
    ASSERT_TRUE(gm);
    eng::Label* label = gm->uilJinmonQuestion.get();
    ASSERT_TRUE(label);
    const bool open = d.runUntil([&] { return d.stage()->bFileMenuOpen && !d.stage()->bSearchMenuOpen &&
                                              label->gameObject()->activeInHierarchy(); }, 3);
    ASSERT_TRUE(open) << "the file did not open with its prompt label shown";
    d.runUntil([] { return false; }, 0.6);  // the panel's slide in
    EXPECT_EQ(label->text, c.prompt);
    EXPECT_FALSE(c.prompt.empty());
    const eng::Vec3 at = worldPos(label->gameObject());
    const Box box{at.x - label->width / 2, at.x + label->width / 2, at.y - label->height / 2, at.y + label->height / 2};
    EXPECT_TRUE(box.l >= -270 && box.r <= 270 && box.b >= -479.5 && box.t <= 479.5) << "off the screen";
    for (const char* tag : {"ItemIcon", "CharaIcon"})
        for (const eng::ObjRef& icon : w.findAllWithTag(tag)) {
            const eng::Vec3 p = worldPos(icon);
            EXPECT_FALSE(box.overlaps({p.x - 24, p.x + 24, p.y - 24, p.y + 24})) << icon->name() << " under the prompt";
        }
    for (const char* tab : {"fileBar/item", "fileBar/chara"}) {
        const eng::Vec3 p = worldPos(gm->goFileMenu->findChild(tab));
        EXPECT_FALSE(box.overlaps({p.x - 100, p.x + 100, p.y - 30, p.y + 30})) << tab << " under the prompt";
    }
}

std::vector<Cell> cellsOf(std::initializer_list<int> chapters) {
    std::vector<Cell> all;
    for (int ch : chapters)
        for (const Cell& c : cellsOfChapter(ch)) all.push_back(c);
    return all;
}

std::string nameOf(const ::testing::TestParamInfo<Cell>& info) { return "stage" + keyOf(info.param); }

// Every cell of the pack has its route here: the table of each chapter below plays them all.
TEST(EvidencePromptRoutes, EveryCellOfThePackHasARoute) {
    const std::vector<Cell> all = cellsOf({1, 2, 3, 4, 5});
    EXPECT_GE(all.size(), routes().size());
    for (const Cell& c : all) {
        EXPECT_TRUE(routes().count(keyOf(c))) << "no route to the evidence talk " << keyOf(c);
        EXPECT_TRUE(c.chapter == 2 || c.chapter == 3 || c.chapter == 5) << keyOf(c) << ": a chapter without a table here";
    }
}

class Chapter2Prompt : public ch2play::Chapter2Play, public ::testing::WithParamInterface<Cell> {};
TEST_P(Chapter2Prompt, ShownOnTheOpenFile) {
    StagePlayer& p = enter(GetParam().stage);
    ASSERT_TRUE(p.play(routes().at(keyOf(GetParam()))));
    expectPromptShown(p.driver(), world(), GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, Chapter2Prompt, ::testing::ValuesIn(cellsOf({2})), nameOf);

class Chapter3Prompt : public Chapter3Play, public ::testing::WithParamInterface<Cell> {};
TEST_P(Chapter3Prompt, ShownOnTheOpenFile) {
    StagePlayer& p = enter(GetParam().stage);
    ASSERT_TRUE(p.play(routes().at(keyOf(GetParam()))));
    expectPromptShown(p.driver(), world(), GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, Chapter3Prompt, ::testing::ValuesIn(cellsOf({3})), nameOf);

class Chapter5Prompt : public ch5play::Chapter5Play, public ::testing::WithParamInterface<Cell> {};
TEST_P(Chapter5Prompt, ShownOnTheOpenFile) {
    arrangeStore();
    prefs.setString("sStampBreak", "100");  // the seal made in stage 4, which stage 13 asks about
    enter(GetParam().stage);
    StagePlayer p(*w);
    ASSERT_TRUE(p.play(routes().at(keyOf(GetParam()))));
    expectPromptShown(p.driver(), *w, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cells, Chapter5Prompt, ::testing::ValuesIn(cellsOf({5})), nameOf);

}  // namespace
