/*
 * Pins down how MyCSVLoad cuts a whole text into a grid of cells and how that grid is then
 * searched and dumped. The table cases feed each text to both SplitCsvGrid and CSVLoad and expect
 * the same grid. The first row rules the result: it settles the separator and the width for the
 * rows after it. The search tests build their grids with SplitCsvGrid too, so a break in splitting
 * shows up there as well.
 */
#include "core/MyCSVLoad.h"

#include <gtest/gtest.h>

#include "tests/core/CsvTestLog.h"

namespace {

using Grid = MyCSVLoad::Grid;

struct GridCase {
    const char* what;
    std::string text;
    Grid grid;
};

class TableGrid : public testing::TestWithParam<GridCase> {};

TEST_P(TableGrid, Splits) {
    const GridCase& c = GetParam();
    EXPECT_EQ(MyCSVLoad::SplitCsvGrid(c.text), c.grid) << c.what;
    EXPECT_EQ(MyCSVLoad::CSVLoad(c.text, true, true), c.grid) << c.what;
}

// CR and LF each end a row and empty rows are dropped, so CR LF, a lone CR and blank lines need no
// separate treatment, and the last row counts without a line end. With "a,b" first, the later row
// "c\td,e" is cut only at its comma and keeps its tab inside a cell.
INSTANTIATE_TEST_SUITE_P(
    MyCSVLoad, TableGrid,
    testing::Values(
        GridCase{"CR LF rows", "id,name\r\n1,one\r\n", {{"id", "name"}, {"1", "one"}}},
        GridCase{"blank lines and mixed row ends vanish", "\r\n\nid,name\r\n\r\n\n1,one\r\r2,two",
                 {{"id", "name"}, {"1", "one"}, {"2", "two"}}},
        GridCase{"a tab in the first row makes every row tab-separated", "a\tb\nc,d\te\n",
                 {{"a", "b"}, {"c,d", "e"}}},
        GridCase{"a first row without tab makes every row comma-separated", "a,b\nc\td,e\n",
                 {{"a", "b"}, {"c\td", "e"}}},
        GridCase{"quotes are kept as they stand", "\"\"x\"\",\"a\n", {{"\"\"x\"\"", "\"a"}}},
        GridCase{"a shorter row reads as empty cells", "a,b,c\n1\n", {{"a", "b", "c"}, {"1", "", ""}}},
        GridCase{"empty cells are kept", ",a,\n", {{"", "a", ""}}},
        GridCase{"an empty text gives no rows", "", {}},
        GridCase{"only line ends gives no rows", "\r\n\r\n", {}}));

TEST(MyCSVLoadGrid, WiderRowsKeepTheFirstRowsWidthAndAreLoggedOnce) {
    CsvTestLog log;
    // The first row fixes the width at 2, so "3" and "6" are cut off. Rows 1 and 2 are both too
    // wide, yet one line is logged, naming the first of them counted from zero.
    const Grid grid = MyCSVLoad::SplitCsvGrid("a\tb\n1\t2\t3\n4\t5\t6\n");
    EXPECT_EQ(grid, (Grid{{"a", "b"}, {"1", "2"}, {"4", "5"}}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("row 1"), std::string::npos) << log.lines[0];
}

TEST(MyCSVLoadSearch, FindsTheFirstMatchOrMinusOne) {
    // The rows are k,v,v then x,y,z then x,w and an empty cell. _SearchGyou_ReturnIndex takes a
    // column and returns a row, _SearchRetu_ReturnIndex takes a row and returns a column; both
    // count from zero.
    const Grid g = MyCSVLoad::SplitCsvGrid("k,v,v\nx,y,z\nx,w,\n");
    EXPECT_EQ(MyCSVLoad::_SearchGyou_ReturnIndex(g, 0, "x"), 1);
    EXPECT_EQ(MyCSVLoad::_SearchGyou_ReturnIndex(g, 1, "w"), 2);
    EXPECT_EQ(MyCSVLoad::_SearchGyou_ReturnIndex(g, 1, "x"), -1);
    EXPECT_EQ(MyCSVLoad::_SearchGyou_ReturnIndex(g, 0, "X"), -1) << "exact match only";
    EXPECT_EQ(MyCSVLoad::_SearchRetu_ReturnIndex(g, 0, "v"), 1);
    EXPECT_EQ(MyCSVLoad::_SearchRetu_ReturnIndex(g, 1, "z"), 2);
    EXPECT_EQ(MyCSVLoad::_SearchRetu_ReturnIndex(g, 1, "k"), -1);
}

TEST(MyCSVLoadSearch, IndexOutsideTheGridMatchesNothing) {
    const Grid g = MyCSVLoad::SplitCsvGrid("a,b\nc,d\n");
    // The grid is two by two, so 2 is the first index past the end for rows and columns alike.
    for (int index : {-1, 2, 99}) {
        EXPECT_EQ(MyCSVLoad::_SearchGyou_ReturnIndex(g, index, "a"), -1) << index;
        EXPECT_EQ(MyCSVLoad::_SearchRetu_ReturnIndex(g, index, "a"), -1) << index;
    }
    EXPECT_EQ(MyCSVLoad::_SearchGyou_ReturnIndex({}, 0, "a"), -1);
}

TEST(MyCSVLoadText, ReplacementTurnsTheMarkIntoLineFeeds) {
    EXPECT_EQ(MyCSVLoad::_TextReplacement("", '@'), "");
    EXPECT_EQ(MyCSVLoad::_TextReplacement("a@b", '@'), "a\nb");
    EXPECT_EQ(MyCSVLoad::_TextReplacement("@a@@", '@'), "\na\n\n");
    EXPECT_EQ(MyCSVLoad::_TextReplacement("a@b#c", '#'), "a@b\nc");
}

TEST(MyCSVLoadText, SplitCutsAtEveryMark) {
    using Parts = std::vector<std::string>;
    // The number of parts is the number of marks plus one, so an empty text still gives one empty
    // part.
    EXPECT_EQ(MyCSVLoad::_TextSplit("", '@'), (Parts{""}));
    EXPECT_EQ(MyCSVLoad::_TextSplit("abc", '@'), (Parts{"abc"}));
    EXPECT_EQ(MyCSVLoad::_TextSplit("a@@b@", '@'), (Parts{"a", "", "b", ""}));
}

TEST(MyCSVLoadDebug, DumpsEveryCellBetweenMarkers) {
    CsvTestLog log;
    MyCSVLoad::CSVLoad_ConsoleViewDebug("CSV/mypage", {{"a", "b"}, {"c", ""}});
    // The empty cell still gets its line, which then ends right after the index.
    const std::vector<std::string> expected{
        "",
        "************ CSVLoadData_START *************",
        "[[[ fileName : CSV/mypage ]]]",
        "grid[0][0]a",
        "grid[0][1]b",
        "grid[1][0]c",
        "grid[1][1]",
        "************ CSVLoadData_END *************",
        ""};
    EXPECT_EQ(log.lines, expected);
}

}  // namespace
