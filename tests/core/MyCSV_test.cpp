/*
 * Covers the two stages by which MyCSV turns a talk script into cells, and the row splitters
 * beside them. SplitCsvGridForList and CSVLoadToList gather script rows into blocks numbered from
 * 1, steered by Next and End cells, and put them in the shared dicTalkList. SplitCsvGrid then cuts
 * one block into rows and cells. The stages are joined by the carriage return: a script row loses
 * its line feed but keeps the CR, and SplitCsvGrid accepts a row only when a CR closes it.
 */
#include "core/MyCSV.h"

#include <gtest/gtest.h>

#include "tests/core/CsvTestLog.h"

namespace {

using Cells = std::vector<std::string>;
using Grid = MyCSV::Grid;
using TalkList = MyCSV::TalkList;

// A script row of six tab-separated cells with the marker in the fifth, as stored (CR LF).
std::string row(const std::string& name, const std::string& marker) {
    return name + "\t01\t\ttext of " + name + "\t" + marker + "\t\r\n";
}
// The row as a talk block holds it: equal to row() except that the line feed is gone. The two
// helpers must stay in step, or the expected blocks no longer match the scripts.
std::string block(const std::string& name, const std::string& marker) {
    return name + "\t01\t\ttext of " + name + "\t" + marker + "\t\r";
}

struct TalkCase {
    const char* what;
    std::string script;
    TalkList talks;
};

class TalkBlocks : public testing::TestWithParam<TalkCase> {};

TEST_P(TalkBlocks, GroupsRowsByMarkers) {
    const TalkCase& c = GetParam();
    EXPECT_EQ(MyCSV::SplitCsvGridForList(c.script), c.talks) << c.what;
}

// A Next cell appends its row to the open block; an End cell appends it and closes the block. This
// happens once per marker cell, so x,End,End, yields blocks 1 and 2 with the same text. A marker
// counts only when another cell follows it, which is why the helper rows end in a tab. Rows end at
// the line feed, and text after the last one is lost. In "a,End\tx" the tab is the separator, so
// the first cell is "a,End" and no marker.
INSTANTIATE_TEST_SUITE_P(
    MyCSV, TalkBlocks,
    testing::Values(
        TalkCase{"three rows: Next, End, End",
                 row("a", "Next") + row("b", "End") + row("c", "End"),
                 {{1, block("a", "Next") + block("b", "End")}, {2, block("c", "End")}}},
        TalkCase{"End in the last cell closes nothing",
                 "a,b,End\n" + row("c", "End"), {{1, block("c", "End")}}},
        TalkCase{"Next in the last cell is not appended",
                 "a,b,Next\n" + row("c", "End"), {{1, block("c", "End")}}},
        TalkCase{"no final line break loses the last row",
                 row("a", "End") + "b\t01\t\ttext\tEnd\t", {{1, block("a", "End")}}},
        TalkCase{"Next rows without a closing End are dropped",
                 row("a", "End") + row("b", "Next"), {{1, block("a", "End")}}},
        TalkCase{"two Next cells append the row twice",
                 "x\tNext\tNext\t\r\n" + row("c", "End"),
                 {{1, "x\tNext\tNext\t\rx\tNext\tNext\t\r" + block("c", "End")}}},
        TalkCase{"two End cells close two blocks",
                 "x,End,End,\r\n", {{1, "x,End,End,\r"}, {2, "x,End,End,\r"}}},
        TalkCase{"blank and unmarked rows are ignored",
                 "\r\n\n" + row("a", "") + row("b", "End"), {{1, block("b", "End")}}},
        TalkCase{"a row with a tab is not cut at its commas",
                 "a,End\tx\r\n" + row("b", "End"), {{1, block("b", "End")}}},
        TalkCase{"comma rows are cut at commas", "a,End,\r\nb,Next,\r\nc,End,\r\n",
                 {{1, "a,End,\r"}, {2, "b,Next,\rc,End,\r"}}},
        TalkCase{"empty text", "", {}}));

TEST(MyCSVTalkList, IsOneSharedDictionaryReplacedByEveryLoad) {
    // The result is held by reference on purpose: a copy would have its own address and would not
    // show the second load.
    TalkList& first = MyCSV::CSVLoadToList(row("a", "End") + row("b", "End"));
    EXPECT_EQ(&first, &MyCSV::dicTalkList);
    ASSERT_EQ(first.size(), 2u);

    // A caller that kept the first result now sees the second load.
    const TalkList& second = MyCSV::SplitCsvGridForList(row("z", "End"));
    EXPECT_EQ(&second, &first);
    // Numbering starts again at 1, and the old block 2 is gone instead of lingering beside the new
    // block.
    EXPECT_EQ(first, (TalkList{{1, block("z", "End")}}));
}

TEST(MyCSVTalkList, BlocksTurnIntoGridsRowByRow) {
    // Next keeps block 1 open and End closes it, so one block holds two rows, each with its own
    // CR. Five tabs make six cells, the last one empty.
    const TalkList& talks = MyCSV::CSVLoadToList(row("a", "Next") + row("b", "End"));
    const Grid grid = MyCSV::SplitCsvGrid(talks.at(1));
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0], (Cells{"a", "01", "", "text of a", "Next", ""}));
    EXPECT_EQ(grid[1], (Cells{"b", "01", "", "text of b", "End", ""}));
}

// A row taken from a grid that is gone at once (a temporary's last row) still reads its
// cells, the undone doubled quotes too.
TEST(MyCSVTalkList, ARowOutlivesItsGrid) {
    // The temporary grid is destroyed at the end of this statement and the cells are read in the
    // next one, so the row must own its text or keep it alive. The doubled quotes matter because
    // the unescaped cell differs from the source text and cannot simply point into it.
    const auto last = MyCSV::SplitCsvGrid("a,b\rc,\"\"d\"\"\r").back();
    const std::vector<std::string> copy(last.begin(), last.end());
    EXPECT_EQ(copy, (Cells{"c", "\"d\""}));
}

struct GridCase {
    const char* what;
    std::string text;
    Grid grid;
};

class BlockGrid : public testing::TestWithParam<GridCase> {};

TEST_P(BlockGrid, SplitsAtCarriageReturns) {
    const GridCase& c = GetParam();
    EXPECT_EQ(MyCSV::SplitCsvGrid(c.text), c.grid) << c.what;
    EXPECT_EQ(MyCSV::CSVLoad(c.text), c.grid) << c.what;
}

// Unlike MyCSVLoad, this splitter keeps empty rows, chooses the separator for each row and turns
// doubled quotes into one. In "a\tb\tc\r1\t2\r\r" the second CR closes a short row and the third
// an empty one, and both are filled up to three cells. In "a,b\r\nc,d\r\n" the first line feed
// lands in the cell "\nc", while the last has no CR after it and gives no row. An empty first row
// sets the width to 1, so "a,b" after it keeps only "a".
INSTANTIATE_TEST_SUITE_P(
    MyCSV, BlockGrid,
    testing::Values(
        GridCase{"one row with its carriage return", "a,b\r", {{"a", "b"}}},
        GridCase{"the same row without it gives no row", "a,b", {}},
        GridCase{"empty text", "", {}},
        GridCase{"doubled quotes become one", "say \"\"hi\"\",\"\"\"\"\r",
                 {{"say \"hi\"", "\"\""}}},
        GridCase{"a single quote stays", "a\"b,\"\r", {{"a\"b", "\""}}},
        GridCase{"a shorter row reads as empty cells", "a\tb\tc\r1\t2\r\r",
                 {{"a", "b", "c"}, {"1", "2", ""}, {"", "", ""}}},
        GridCase{"the separator is chosen row by row", "a\tb\rc,d\re\tf,g\r",
                 {{"a", "b"}, {"c", "d"}, {"e", "f,g"}}},
        GridCase{"a line feed after the carriage return stays in the next row",
                 "a,b\r\nc,d\r\n", {{"a", "b"}, {"\nc", "d"}}},
        GridCase{"an empty first row gives one column", "\ra,b\r", {{""}, {"a"}}}));

TEST(MyCSVGrid, WiderRowsKeepTheFirstRowsWidthAndAreLoggedOnce) {
    CsvTestLog log;
    // Rows 1 and 2 are both wider than the first row's two cells, but a single line is logged. It
    // names row 1 and carries the text "a,b", so the faulty block can be recognised.
    const Grid grid = MyCSV::SplitCsvGrid("a,b\r1,2,3\r4,5,6,7\r");
    EXPECT_EQ(grid, (Grid{{"a", "b"}, {"1", "2"}, {"4", "5"}}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("row 1"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("a,b"), std::string::npos) << log.lines[0];
}

// Shared by the two row splitters below, whose expectations differ for the same kind of input.
struct LineCase {
    const char* what;
    std::string line;
    Cells cells;
};

class RowCells : public testing::TestWithParam<LineCase> {};

TEST_P(RowCells, Split) {
    const LineCase& c = GetParam();
    EXPECT_EQ(MyCSV::SplitCsvLine(c.line), c.cells) << c.what;
}

// A quote does not protect a comma here, so "a,b" in quotes breaks into two cells that each keep
// one quote mark. An empty row still has one empty cell.
INSTANTIATE_TEST_SUITE_P(
    MyCSV, RowCells,
    testing::Values(LineCase{"tabs win over commas", "a\tb,c", {"a", "b,c"}},
                    LineCase{"commas when no tab", "a,b,,c", {"a", "b", "", "c"}},
                    LineCase{"empty cells at the ends", "\ta\t", {"", "a", ""}},
                    LineCase{"quotes are ordinary", "\"a,b\"", {"\"a", "b\""}},
                    LineCase{"empty row", "", {""}}));

class OldRowCells : public testing::TestWithParam<LineCase> {};

TEST_P(OldRowCells, HonourQuotes) {
    const LineCase& c = GetParam();
    EXPECT_EQ(MyCSV::SplitCsvLineOld(c.line), c.cells) << c.what;
}

// SplitCsvLineOld cuts at commas only and treats quotes as enclosing: the outer pair is removed, a
// comma inside is text and a doubled quote inside becomes one. A quote left open takes the rest of
// the row as its cell.
INSTANTIATE_TEST_SUITE_P(
    MyCSV, OldRowCells,
    testing::Values(LineCase{"plain cells", "a,b,,c", {"a", "b", "", "c"}},
                    LineCase{"quoted comma", "\"a,b\",c", {"a,b", "c"}},
                    LineCase{"doubled quotes inside", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
                    LineCase{"trailing comma", "a,", {"a", ""}},
                    LineCase{"unclosed quote runs to the end", "\"a,b", {"a,b"}},
                    LineCase{"tabs do not split", "a\tb", {"a\tb"}}));

}  // namespace
