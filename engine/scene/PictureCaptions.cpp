/*
 * Turns the caption table's text into two maps and looks pictures up in them. Parsing splits each
 * row into cells, checks them and files the caption under the full picture path or, for a "{n}"
 * row, under the part before it. A lookup tries the full path first, then cuts off the trailing
 * digits and tries the rest as a numbered key.
 */
#include "engine/scene/PictureCaptions.h"

#include <cctype>

namespace eng {
namespace {

constexpr std::string_view kNumber = "{n}";

// Empty cells are kept: "a,,b" gives "a", "" and "b". The result has at least one cell, which lets
// parse() read cells[0] even when the row is faulty.
std::vector<std::string> splitRow(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto comma = line.find(',', start);
        out.emplace_back(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

std::optional<Color> parseColour(std::string_view s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        int byte = 0;
        // Two hex digits make one channel: "#ff8000" gives 255, then 8 * 16 + 0 = 128, then 0.
        for (char c : s.substr(1 + 2 * i, 2)) {
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
            byte = byte * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        v[i] = byte;
    }
    return Color::from8(v[0], v[1], v[2]);
}

// One row into `caption`; an empty string when it is sound, else what is wrong.
std::string readRow(const std::vector<std::string>& cells, PictureCaption& caption) {
    if (cells.size() < 2 || cells.size() > 4) return "wants 2 to 4 cells (picture,caption[,colour[,mark]])";
    if (cells[0].empty() || cells[0].find_first_of(" \t") != std::string::npos) return "has no picture path";
    // The file holds a backslash followed by an "n"; these two characters become one real line
    // break.
    caption.text = replaceAll(cells[1], "\\n", "\n");
    if (cells.size() > 2 && !cells[2].empty()) {
        caption.color = parseColour(cells[2]);
        if (!caption.color) return "has a colour that is not #rrggbb: \"" + cells[2] + "\"";
    }
    if (cells.size() > 3 && !cells[3].empty()) {
        if (cells[3] != "pointer") return "has a mark other than \"pointer\": \"" + cells[3] + "\"";
        caption.pointer = true;
    }
    return {};
}

}  // namespace

PictureCaptions PictureCaptions::parse(std::string_view text, std::string_view source) {
    PictureCaptions table;
    int row = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        std::string_view line = text.substr(start, end == text.npos ? text.npos : end - start);
        start = end == text.npos ? text.size() : end + 1;
        // Skipped lines count too, so the row number in an error matches the line in the file.
        ++row;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.starts_with("//")) continue;
        auto cells = splitRow(line);
        PictureCaption caption;
        std::string fault = readRow(cells, caption);
        const std::string& picture = cells[0];
        const bool numbered = picture.ends_with(kNumber);
        auto& into = numbered ? table.numbered_ : table.exact_;
        // "Bg/dial{n}" is stored as "Bg/dial" in its own map, so it does not clash with an exact
        // row for "Bg/dial".
        const std::string key = numbered ? picture.substr(0, picture.size() - kNumber.size()) : picture;
        if (fault.empty() && into.contains(key)) fault = "names \"" + picture + "\" a second time";
        if (!fault.empty()) {
            // A fresh table is returned so that rows accepted before the fault are dropped with
            // it.
            PictureCaptions broken;
            broken.error_ = std::string(source) + " row " + std::to_string(row) + " " + fault;
            return broken;
        }
        into.emplace(key, std::move(caption));
    }
    return table;
}

std::optional<PictureCaption> PictureCaptions::find(std::string_view picture) const {
    if (auto it = exact_.find(picture); it != exact_.end()) return it->second;
    // The whole run of digits at the end is the number: "dial12" splits into the key "dial" and
    // the number "12", while a name without final digits matches no numbered row.
    std::size_t digits = picture.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(picture[digits - 1]))) --digits;
    if (digits == picture.size()) return std::nullopt;
    auto it = numbered_.find(picture.substr(0, digits));
    if (it == numbered_.end()) return std::nullopt;
    // Filled in on a copy, since the stored caption must keep its "{n}" for the next number.
    PictureCaption out = it->second;
    out.text = replaceAll(out.text, kNumber, picture.substr(digits));
    return out;
}

std::vector<std::string> PictureCaptions::pictures() const {
    std::vector<std::string> out;
    for (auto& [k, v] : exact_) out.push_back(k);
    for (auto& [k, v] : numbered_) out.push_back(k + std::string(kNumber));
    return out;
}

}  // namespace eng
