#include "core/MyCSV.h"

#include <algorithm>
#include <string_view>

#include "core/CsvText.h"

namespace {

char separatorOf(std::string_view row) {
    return row.find('\t') != std::string_view::npos ? '\t' : ',';
}

std::string asIs(std::string_view cell) { return std::string(cell); }

struct Marker {
    std::size_t at = 0;
    bool end = false;  // "End", else "Next"
};

// The cells of a row that are exactly "End" or "Next", in row order, the last cell left out
// (a marker there does not count). The words are searched for, not the cells cut: they are
// rare in a row, and a search runs far faster than a walk over every cell.
void markersOf(std::string_view row, std::vector<Marker>& out) {
    out.clear();
    const char sep = separatorOf(row);
    auto find = [&](std::string_view word, bool end) {
        for (std::size_t at = row.find(word); at != std::string_view::npos; at = row.find(word, at + 1)) {
            const std::size_t after = at + word.size();
            if ((at == 0 || row[at - 1] == sep) && after < row.size() && row[after] == sep) out.push_back({at, end});
        }
    };
    find("End", true);
    find("Next", false);
    if (out.size() > 1)
        std::sort(out.begin(), out.end(), [](const Marker& a, const Marker& b) { return a.at < b.at; });
}

// The gathered rows as one block, sized once; the list is emptied.
std::string joined(std::vector<std::string_view>& rows) {
    std::size_t size = 0;
    for (auto r : rows) size += r.size();
    std::string block;
    block.reserve(size);
    for (auto r : rows) block.append(r);
    rows.clear();
    return block;
}

// Left to right, each pair of double quotes becomes one: """" gives "".
std::string undoubleQuotes(std::string_view cell) {
    if (cell.find("\"\"") == std::string_view::npos) return std::string(cell);
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        out += cell[i];
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
    return out;
}

// One quoted cell starting at line[i] == '"'; leaves i behind the closing quote.
std::string readQuoted(std::string_view line, std::size_t& i) {
    std::string cell;
    for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
            cell += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            ++i;
        } else {
            ++i;
            break;
        }
    }
    return cell;
}

}  // namespace

MyCSV::TalkList& MyCSV::CSVLoadToList(const std::string& csvtext) {
    return SplitCsvGridForList(csvtext);
}

MyCSV::TalkList& MyCSV::SplitCsvGridForList(const std::string& csvText) {
    dicTalkList.clear();
    const std::string_view text(csvText);
    std::vector<std::string_view> pending;  // the rows of the block being gathered
    std::vector<Marker> markers;
    int talk = 1;
    // Only pieces followed by a line feed are read: text after the last one is dropped.
    for (std::size_t start = 0, lf; (lf = text.find('\n', start)) != std::string_view::npos;
         start = lf + 1) {
        const std::string_view piece = text.substr(start, lf - start);
        markersOf(piece, markers);
        for (const Marker& m : markers) {
            pending.push_back(piece);
            if (m.end) dicTalkList.emplace(talk++, joined(pending));
        }
    }
    return dicTalkList;
}

MyCSV::Grid MyCSV::SplitCsvGrid(const std::string& csvText) {
    const std::string_view text(csvText);
    const std::string_view first = text.substr(0, text.find('\r'));
    const std::size_t width = csvtext::countCells(first, separatorOf(first));
    const auto rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    Grid grid;
    grid.reserve(rows);
    csvtext::RowFiller filler("MyCSV", first, width);
    std::size_t start = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t cr = text.find('\r', start);
        const std::string_view piece = text.substr(start, cr - start);
        // Only a row with a quote in it can hold a doubled quote to undo.
        const bool quoted = piece.find('"') != std::string_view::npos;
        grid.push_back(quoted ? filler.row(piece, separatorOf(piece), i, undoubleQuotes)
                              : filler.row(piece, separatorOf(piece), i, asIs));
        start = cr + 1;
    }
    return grid;
}

std::vector<std::string> MyCSV::SplitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    csvtext::forEachCell(line, separatorOf(line), [&](std::string_view c) { cells.emplace_back(c); });
    return cells;
}

MyCSV::Grid MyCSV::CSVLoad(const std::string& csvtext) { return SplitCsvGrid(csvtext); }

std::vector<std::string> MyCSV::SplitCsvLineOld(const std::string& line) {
    const std::string_view text(line);
    std::vector<std::string> cells;
    std::size_t i = 0;
    for (;;) {
        std::string cell = (i < text.size() && text[i] == '"') ? readQuoted(text, i) : std::string();
        const std::size_t comma = std::min(text.find(',', i), text.size());
        cell.append(text.substr(i, comma - i));
        cells.push_back(std::move(cell));
        if (comma == text.size()) return cells;
        i = comma + 1;
    }
}
