#pragma once
// Rows of a stage script for fixtures written inside a test: tab-separated, sixteen columns,
// CR LF row ends, as the script reader expects.
#include <string>
#include <vector>

namespace scriptrows {

// The cells given, then empty cells up to the sixteen columns.
inline std::string row(std::vector<std::string> cells) {
    cells.resize(16);
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    return out + "\r\n";
}

// One talk of one "End" row: text, effect (column 5), gauge change (7), fade (13), next talk
// (14), view (15).
inline std::string endRow(const std::string& text, const std::string& effect = "", const std::string& delta = "",
                          const std::string& fade = "", const std::string& next = "", const std::string& view = "") {
    return row({text, "", "", "", "End", effect, "", delta, "", "", "", "", "", fade, next, view});
}

}  // namespace scriptrows
