#pragma once
// Small pieces shared by the two table readers: cutting a row into cell views without
// allocating, and filling fixed-width grid rows with one log line per table for rows that
// are wider than the first row.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Log.h"

namespace csvtext {

// Calls f(cell) for every cell of the line, empty cells included ("" gives one empty cell).
template <class F>
void forEachCell(std::string_view line, char sep, F&& f) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(sep, start);
        if (end == std::string_view::npos) {
            f(line.substr(start));
            return;
        }
        f(line.substr(start, end - start));
        start = end + 1;
    }
}

inline std::size_t countCells(std::string_view line, char sep) {
    std::size_t n = 1;
    for (char c : line) n += (c == sep);
    return n;
}

// Writes rows into a grid whose width was fixed by the first row. Cells a short row does not
// reach stay ""; cells past the width are dropped, and the first such row of the table is
// reported once, so a broken table is visible without flooding the log.
class RowFiller {
public:
    RowFiller(const char* reader, std::string_view firstRow, std::size_t width)
        : reader_(reader), firstRow_(firstRow), width_(width) {}

    template <class Transform>
    void fill(std::vector<std::string>& row, std::string_view line, char sep, std::size_t rowIndex,
              Transform&& transform) {
        std::size_t j = 0;
        forEachCell(line, sep, [&](std::string_view cell) {
            if (j < width_) row[j] = transform(cell);
            ++j;
        });
        if (j > width_) reportWide(rowIndex, j);
    }

private:
    void reportWide(std::size_t rowIndex, std::size_t cells) {
        if (reported_) return;
        reported_ = true;
        constexpr std::size_t kShown = 60;
        std::string head(firstRow_.substr(0, kShown));
        if (firstRow_.size() > kShown) head += "...";
        eng::Log::write(std::string(reader_) + ": row " + std::to_string(rowIndex) + " has " +
                        std::to_string(cells) + " cells, more than the " + std::to_string(width_) +
                        " of the first row; the extra cells are dropped (table starting \"" +
                        head + "\")");
    }

    const char* reader_;
    std::string_view firstRow_;
    std::size_t width_;
    bool reported_ = false;
};

}  // namespace csvtext
