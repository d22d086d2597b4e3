#include "core/MyCSV.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/CsvText.h"

namespace {

char separatorOf(std::string_view row) {
    return row.find('\t') != std::string_view::npos ? '\t' : ',';
}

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

namespace {

// Bytes equal to `c` in an 8-byte word: the high bit of each such byte is set, no other bit.
inline std::uint64_t bytesEqual(std::uint64_t word, char c) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t v = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    return ~(((v & kLow7) + kLow7) | v | kLow7);
}

// Cuts a row at `sep`, eight bytes at a time, calling cell(view) for every cell; true when the
// row holds a double quote anywhere.
template <class F>
bool cutRow(std::string_view row, char sep, F&& cell) {
    const char* const base = row.data();
    const std::size_t n = row.size();
    std::size_t from = 0, i = 0;
    bool quote = false;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, base + i, 8);
        quote |= bytesEqual(word, '"') != 0;
        for (std::uint64_t hits = bytesEqual(word, sep); hits; hits &= hits - 1) {
            const std::size_t at = i + std::size_t(__builtin_ctzll(hits) >> 3);
            cell(std::string_view(base + from, at - from));
            from = at + 1;
        }
    }
    for (; i < n; ++i) {
        quote |= base[i] == '"';
        if (base[i] == sep) {
            cell(std::string_view(base + from, i - from));
            from = i + 1;
        }
    }
    cell(std::string_view(base + from, n - from));
    return quote;
}

}  // namespace

// One pass per row: its cells are cut where the separator is found and kept as views into the
// grid's copy of the text; only a cell with a doubled quote gets a string of its own.
MyCSV::Grid MyCSV::SplitCsvGrid(const std::string& csvText) {
    const std::string_view input(csvText);
    std::vector<std::size_t> ends;  // the carriage return of each row
    for (const char* p = input.data(), *end = p + input.size();
         (p = static_cast<const char*>(std::memchr(p, '\r', std::size_t(end - p)))) != nullptr; ++p)
        ends.push_back(std::size_t(p - input.data()));
    if (ends.empty()) return Grid();
    const std::string_view firstRow = input.substr(0, ends[0]);
    const std::size_t width = csvtext::countCells(firstRow, separatorOf(firstRow));
    Grid::Builder grid(input.substr(0, ends.back() + 1), ends.size() * width);
    const std::string_view text = grid.text();
    bool reported = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const std::string_view row = text.substr(start, ends[i] - start);
        const char sep = std::memchr(row.data(), '\t', row.size()) ? '\t' : ',';
        std::size_t cells = 0;
        const bool quoted = cutRow(row, sep, [&](std::string_view cell) {
            if (cells++ < width) grid.cell(cell);
        });
        for (std::size_t c = cells; c < width; ++c) grid.cell({});
        if (quoted) grid.undoubleRow(undoubleQuotes);
        if (cells > width && !reported) {
            reported = true;
            csvtext::reportWideRow("MyCSV", text.substr(0, ends[0]), width, i, cells);
        }
        grid.endRow();
        start = ends[i] + 1;
    }
    return grid.finish();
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
