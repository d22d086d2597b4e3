#pragma once
// Tables of the pack that give one text per key: a row is the key, a tab, and the text, with
// "@" standing for a line break (the help pages' words, the hint and walkthrough pages).
#include <optional>
#include <string>
#include <string_view>

namespace keyedtext {
// The text of `key`'s row with its line breaks made; nullopt when the table has no such row.
std::optional<std::string> find(std::string_view table, std::string_view key);
}  // namespace keyedtext
