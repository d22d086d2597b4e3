#pragma once
// The rows and cells of a talk block as read from the script: [row][column], each cell a view.
// A grid keeps its own copy of the text, and every cell is a view into it; only a cell whose
// doubled quotes had to be undone is kept apart, in the grid's own store. So making a grid
// costs little more than copying its text, and copies of a grid share one immutable store
// (a cell stays valid as long as any grid or row holding it lives).
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a grid and its copies share.
struct CsvGridStore {
    std::string text;
    std::deque<std::string> kept;         // cells that are not pieces of the text
    std::vector<std::string_view> cells;  // every row's cells, row after row
    std::vector<std::size_t> rowStart{0}; // row r is cells[rowStart[r], rowStart[r + 1])
};

class CsvGrid {
public:
    // One row: its cells in order.
    // A row keeps the grid's store alive, so a row taken from a grid that is gone (a
    // temporary's last row, say) still reads its cells.
    class Row {
    public:
        Row(std::shared_ptr<const CsvGridStore> store, const std::string_view* cells, std::size_t count)
            : store_(std::move(store)), cells_(cells), count_(count) {}
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        // A view that lives as long as this row (or its grid).
        std::string_view operator[](std::size_t column) const { return cells_[column]; }
        const std::string_view* begin() const { return cells_; }
        const std::string_view* end() const { return cells_ + count_; }
        bool operator==(const Row& other) const;
        bool operator==(const std::vector<std::string>& cells) const;

    private:
        std::shared_ptr<const CsvGridStore> store_;
        const std::string_view* cells_;
        std::size_t count_;
    };

    class Iterator {
    public:
        Iterator(const CsvGrid* grid, std::size_t row) : grid_(grid), row_(row) {}
        Row operator*() const { return (*grid_)[row_]; }
        Iterator& operator++() {
            ++row_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return row_ == other.row_; }

    private:
        const CsvGrid* grid_;
        std::size_t row_;
    };

    CsvGrid() = default;
    // A grid of the given cells (rows may differ in width), for tables made in code.
    CsvGrid(std::initializer_list<std::vector<std::string>> rows);

    std::size_t size() const { return store_ ? store_->rowStart.size() - 1 : 0; }
    bool empty() const { return size() == 0; }
    Row operator[](std::size_t row) const;
    Row back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    bool operator==(const CsvGrid& other) const;

    // Builds a grid over its own copy of `text`: the caller adds rows of views into text()
    // (or into kept()), then finishes.
    class Builder {
    public:
        explicit Builder(std::string_view text, std::size_t expectedCells = 0);
        std::string_view text() const { return store_->text; }
        // Keeps a cell that is not a piece of the text; the view stays valid in the grid.
        std::string_view keep(std::string cell);
        void cell(std::string_view view) { store_->cells.push_back(view); }
        void endRow() { store_->rowStart.push_back(store_->cells.size()); }
        // The cells of the row being built that hold a doubled quote are replaced by undo(cell).
        template <class Undo>
        void undoubleRow(Undo&& undo) {
            for (std::size_t c = store_->rowStart.back(); c < store_->cells.size(); ++c)
                if (store_->cells[c].find("\"\"") != std::string_view::npos) store_->cells[c] = keep(undo(store_->cells[c]));
        }
        CsvGrid finish();

    private:
        std::shared_ptr<CsvGridStore> store_;
    };

private:
    friend class Builder;
    explicit CsvGrid(std::shared_ptr<const CsvGridStore> store) : store_(std::move(store)) {}
    std::shared_ptr<const CsvGridStore> store_;
};
