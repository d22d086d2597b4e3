/*
 * Scans the table row by row up to the first one whose part before the tab equals the key; later
 * duplicates are never reached.
 */
#include "core/KeyedText.h"

namespace keyedtext {

std::optional<std::string> find(std::string_view table, std::string_view key) {
    for (std::size_t start = 0; start < table.size();) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        std::string_view row = table.substr(start, end - start);
        // Without this, text from a table with CR LF line ends would keep a trailing carriage
        // return.
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        start = end + 1;
        const std::size_t tab = row.find('\t');
        if (tab == std::string_view::npos || row.substr(0, tab) != key) continue;
        std::string text(row.substr(tab + 1));
        for (char& c : text)
            if (c == '@') c = '\n';
        return text;
    }
    return std::nullopt;
}

}  // namespace keyedtext
