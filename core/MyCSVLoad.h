#pragma once
// Reader of the menu tables of the front end: one grid of the whole file, plus lookups by row
// or column and small text helpers. Rows end at any CR or LF and blank lines vanish; the
// separator (tab if the first row holds one, else comma) is chosen once for the whole table.
// Nothing is quoted: cells are stored exactly as they stand between separators.
#include <string>
#include <vector>

class MyCSVLoad {
public:
    // [row][column]; every row is as wide as the first row, cells a shorter row lacks are "".
    using Grid = std::vector<std::vector<std::string>>;

    // Grid of a text resource (the file's bytes as stored). An empty text gives no rows.
    static Grid SplitCsvGrid(const std::string& textFile);
    // Same as SplitCsvGrid; the flags change nothing.
    static Grid CSVLoad(const std::string& CsvText, bool FastRetuSkipFlg, bool DebugFlg);

    // First row (from 0) whose cell in the column equals the text exactly, else -1.
    static int _SearchGyou_ReturnIndex(const Grid& m_TargetText, int m_SearchRetuIndex,
                                       const std::string& m_SearchText);
    // First column whose cell in the row equals the text exactly, else -1.
    static int _SearchRetu_ReturnIndex(const Grid& m_TargetText, int m_SearchGyouIndex,
                                       const std::string& m_SearchText);

    // The text with every TargetText character turned into a line feed ("" stays "").
    static std::string _TextReplacement(const std::string& stText, char TargetText);
    // The text cut at every TargetText character; one element when it has none or is empty.
    static std::vector<std::string> _TextSplit(const std::string& stText, char TargetText);

    // Dumps the grid to the engine log, one line per cell, between start and end markers.
    static void CSVLoad_ConsoleViewDebug(const std::string& m_fileName, const Grid& m_grid);
};
