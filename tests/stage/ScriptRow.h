#pragma once
// One talk-script row for fixture scripts: the cells given, then empty cells up to the sixteen
// columns, tab-separated, ending in CR LF as the script reader expects.
#include <string>
#include <vector>

inline std::string scriptRow(std::vector<std::string> cells) {
    cells.resize(16);
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    return out + "\r\n";
}
