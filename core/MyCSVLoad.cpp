/*
 * Turns a table's text into a grid of strings and searches it. SplitCsvGrid cuts the text into
 * views of its non-empty lines, lets the first line fix the separator and the width, and has a
 * RowFiller build each row. The two searches take such a grid and report a position or -1, so
 * their result must be tested before it is used as an index. No state is kept between calls.
 */
#include "core/MyCSVLoad.h"

#include <string_view>

#include "core/CsvText.h"
#include "engine/scene/Log.h"

namespace {

// CR and LF each end a line, and a piece of length zero is dropped, so "a\r\n\r\nb" gives "a" and
// "b". The views point into the caller's text and are valid only while it lives.
std::vector<std::string_view> nonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string asIs(std::string_view cell) { return std::string(cell); }

}  // namespace

MyCSVLoad::Grid MyCSVLoad::SplitCsvGrid(const std::string& textFile) {
    const std::vector<std::string_view> lines = nonEmptyLines(textFile);
    // The lines below read lines[0], so a text without any non-empty line must leave here.
    if (lines.empty()) return {};
    const char sep = lines[0].find('\t') != std::string_view::npos ? '\t' : ',';
    const std::size_t width = csvtext::countCells(lines[0], sep);
    Grid grid;
    grid.reserve(lines.size());
    csvtext::RowFiller filler("MyCSVLoad", lines[0], width);
    // Passing asIs copies the cells into strings, so the grid does not depend on textFile.
    for (std::size_t i = 0; i < lines.size(); ++i) grid.push_back(filler.row(lines[i], sep, i, asIs));
    return grid;
}

MyCSVLoad::Grid MyCSVLoad::CSVLoad(const std::string& CsvText, bool, bool) {
    return SplitCsvGrid(CsvText);
}

int MyCSVLoad::_SearchGyou_ReturnIndex(const Grid& m_TargetText, int m_SearchRetuIndex,
                                       const std::string& m_SearchText) {
    // Tested before the cast, which would turn -1 into a huge unsigned index.
    if (m_SearchRetuIndex < 0) return -1;
    const auto column = static_cast<std::size_t>(m_SearchRetuIndex);
    for (std::size_t i = 0; i < m_TargetText.size(); ++i) {
        const auto& row = m_TargetText[i];
        // A row too short for the column is passed over, not read past its end.
        if (column < row.size() && row[column] == m_SearchText) return static_cast<int>(i);
    }
    return -1;
}

int MyCSVLoad::_SearchRetu_ReturnIndex(const Grid& m_TargetText, int m_SearchGyouIndex,
                                       const std::string& m_SearchText) {
    if (m_SearchGyouIndex < 0 || static_cast<std::size_t>(m_SearchGyouIndex) >= m_TargetText.size())
        return -1;
    const auto& row = m_TargetText[static_cast<std::size_t>(m_SearchGyouIndex)];
    for (std::size_t j = 0; j < row.size(); ++j)
        if (row[j] == m_SearchText) return static_cast<int>(j);
    return -1;
}

std::string MyCSVLoad::_TextReplacement(const std::string& stText, char TargetText) {
    std::string out = stText;
    for (char& c : out)
        if (c == TargetText) c = '\n';
    return out;
}

std::vector<std::string> MyCSVLoad::_TextSplit(const std::string& stText, char TargetText) {
    std::vector<std::string> parts;
    // Each view becomes a string of its own, so the parts outlive stText.
    csvtext::forEachCell(stText, TargetText, [&](std::string_view p) { parts.emplace_back(p); });
    return parts;
}

void MyCSVLoad::CSVLoad_ConsoleViewDebug(const std::string& m_fileName, const Grid& m_grid) {
    eng::Log::write("");
    eng::Log::write("************ CSVLoadData_START *************");
    eng::Log::write("[[[ fileName : " + m_fileName + " ]]]");
    // A cell "abc" in row 0, column 2 prints as grid[0][2]abc; an empty grid prints only the
    // header and markers.
    for (std::size_t i = 0; i < m_grid.size(); ++i)
        for (std::size_t j = 0; j < m_grid[i].size(); ++j)
            eng::Log::write("grid[" + std::to_string(i) + "][" + std::to_string(j) + "]" + m_grid[i][j]);
    eng::Log::write("************ CSVLoadData_END *************");
    eng::Log::write("");
}
