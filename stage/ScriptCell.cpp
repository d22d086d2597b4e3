/*
 * Reads numbers with std::from_chars, which ignores the locale, and accepts a text only when all
 * of it was used up.
 */
#include "stage/ScriptCell.h"

#include <charconv>
#include <string>

#include "engine/scene/Log.h"

namespace scriptcell {

std::optional<float> decimal(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: "1e3" stops at the "e" and is refused.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int> integer(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number too large for int sets ec and gives none.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

float fadeSeconds(std::string_view code) {
    if (code.size() < 3) return 0;
    // Only three characters count: "1.25b" lasts 1.2 s, and "10b" is refused for its letter.
    if (auto s = decimal(code.substr(0, 3))) return *s;
    eng::Log::write("talk: fade \"" + std::string(code) + "\" does not start with its seconds; it lasts 0 s");
    return 0;
}

}  // namespace scriptcell
