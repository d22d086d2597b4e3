/*
 * Builds and compares grids whose rows are views into one shared store. A Builder fills the store,
 * and finish() hands it to the grid.
 */
#include "core/CsvGrid.h"

#include <algorithm>

bool CsvGrid::Row::operator==(const Row& other) const {
    // The four-iterator form also compares lengths, so a shorter row never equals a longer one.
    return std::equal(begin(), end(), other.begin(), other.end());
}

bool CsvGrid::Row::operator==(const std::vector<std::string>& cells) const {
    return std::equal(begin(), end(), cells.begin(), cells.end());
}

CsvGrid::CsvGrid(std::initializer_list<std::vector<std::string>> rows) {
    Builder b({});
    for (const auto& row : rows) {
        // keep() copies the cell, as the list's strings die after construction.
        for (const std::string& cell : row) b.cell(b.keep(cell));
        b.endRow();
    }
    *this = b.finish();
}

CsvGrid::Row CsvGrid::operator[](std::size_t row) const {
    const std::size_t first = store_->rowStart[row];
    // Rows of 2 and 3 cells give rowStart {0, 2, 5}: row 1 starts at 2 and has 5 - 2 cells.
    return {store_, store_->cells.data() + first, store_->rowStart[row + 1] - first};
}

bool CsvGrid::operator==(const CsvGrid& other) const {
    if (size() != other.size()) return false;
    for (std::size_t r = 0; r < size(); ++r)
        if (!((*this)[r] == other[r])) return false;
    return true;
}

CsvGrid::Builder::Builder(std::string_view text, std::size_t expectedCells)
    : store_(std::make_shared<CsvGridStore>()) {
    store_->text.assign(text);
    store_->cells.reserve(expectedCells);
}

std::string_view CsvGrid::Builder::keep(std::string cell) { return store_->kept.emplace_back(std::move(cell)); }

CsvGrid CsvGrid::Builder::finish() {
    if (store_->rowStart.size() == 1) return CsvGrid();  // no row: an empty grid shares nothing
    return CsvGrid(std::move(store_));
}
