#pragma once
// Reader of the stage talk scripts. A script is rows of cells, each row ending with CR LF;
// a row is cut at tabs when it holds a tab, else at commas, and nothing is quoted. Rows are
// grouped into numbered talk blocks: rows marked "Next" wait, a row marked "End" closes the
// block, and the blocks are numbered 1, 2, 3... in the order of their "End" rows. One block is
// turned into a grid only when its talk begins.
//
// Line ends matter: line feeds separate rows when blocks are formed, and the carriage return
// that each row keeps is what separates rows when a block becomes a grid. A script saved with
// bare line feeds yields blocks whose grids have no rows.
#include <map>
#include <string>
#include <vector>

#include "core/CsvGrid.h"

class MyCSV {
public:
    // [row][column]; every row is as wide as the first row, cells a shorter row lacks are "".
    // Cells are views into the grid's own copy of the block (CsvGrid).
    using Grid = CsvGrid;
    // Talk number -> the block's rows, each still ending with its carriage return.
    using TalkList = std::map<int, std::string>;

    // The one talk dictionary of the program. Every load clears and refills it and returns a
    // reference to it, so a caller that keeps the result sees it replaced by the next load, and
    // nothing may iterate it across a load. Not guarded: main thread only, one script at a time.
    // It is an ordinary static, so it must not be used from another static's initialiser.
    static inline TalkList dicTalkList;

    // Blocks of a text resource (the file's bytes as stored).
    static TalkList& CSVLoadToList(const std::string& csvtext);
    static TalkList& SplitCsvGridForList(const std::string& csvText);

    // Grid of one block: rows end at carriage returns; the text after the last one is not read.
    // Each "" inside a cell becomes ".
    static Grid SplitCsvGrid(const std::string& csvText);
    // Cells of one row: cut at tabs if the row holds one, else at commas; empty cells kept.
    static std::vector<std::string> SplitCsvLine(const std::string& line);
    // SplitCsvGrid of a whole text resource.
    static Grid CSVLoad(const std::string& csvtext);
    // Comma splitter that honours cells in double quotes: a quoted cell may hold commas and
    // doubled quotes, and comes out without its enclosing quotes and with each "" as ".
    static std::vector<std::string> SplitCsvLineOld(const std::string& line);
};
