#pragma once
// Small pieces shared by the two table readers: cutting a row into cell views without
// allocating, and building fixed-width grid rows with one log line per table for rows that
// are wider than the first row.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Log.h"

namespace csvtext {

// Calls f(cell) for every cell of the line, empty cells included ("" gives one empty cell).
// One plain pass over the bytes: cells are short, so a search call per cell costs more than
// it saves.
template <class F>
void forEachCell(std::string_view line, char sep, F&& f) {
    const char* cell = line.data();
    const char* const end = cell + line.size();
    for (const char* p = cell; p != end; ++p)
        if (*p == sep) {
            f(std::string_view(cell, std::size_t(p - cell)));
            cell = p + 1;
        }
    f(std::string_view(cell, std::size_t(end - cell)));
}

inline std::size_t countCells(std::string_view line, char sep) {
    std::size_t n = 1;
    for (char c : line) n += (c == sep);
    return n;
}

// Says once per table that a row has more cells than the first row (the extra are dropped).
inline void reportWideRow(const char* reader, std::string_view firstRow, std::size_t width, std::size_t rowIndex,
                          std::size_t cells) {
    constexpr std::size_t kShown = 60;
    std::string head(firstRow.substr(0, kShown));
    if (firstRow.size() > kShown) head += "...";
    eng::Log::write(std::string(reader) + ": row " + std::to_string(rowIndex) + " has " + std::to_string(cells) +
                    " cells, more than the " + std::to_string(width) +
                    " of the first row; the extra cells are dropped (table starting \"" + head + "\")");
}

// Builds the rows of a grid whose width was fixed by the first row, each cell made once from
// its view into the text. Cells a short row does not reach are ""; cells past the width are
// dropped, and the first such row of the table is reported once, so a broken table is
// visible without flooding the log.
class RowFiller {
public:
    RowFiller(const char* reader, std::string_view firstRow, std::size_t width)
        : reader_(reader), firstRow_(firstRow), width_(width) {}

    template <class Transform>
    std::vector<std::string> row(std::string_view line, char sep, std::size_t rowIndex, Transform&& transform) {
        std::vector<std::string> cells;
        cells.reserve(width_);
        std::size_t j = 0;
        forEachCell(line, sep, [&](std::string_view cell) {
            if (j < width_) cells.push_back(transform(cell));
            ++j;
        });
        if (j > width_) reportWide(rowIndex, j);
        cells.resize(width_);
        return cells;
    }

private:
    void reportWide(std::size_t rowIndex, std::size_t cells) {
        if (reported_) return;
        reported_ = true;
        reportWideRow(reader_, firstRow_, width_, rowIndex, cells);
    }

    const char* reader_;
    std::string_view firstRow_;
    std::size_t width_;
    bool reported_ = false;
};

}  // namespace csvtext
