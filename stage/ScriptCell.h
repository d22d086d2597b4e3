#pragma once
// Numbers written in talk-script cells and in the string arrays that buttons carry. They are
// read with a decimal point whatever the machine's locale, so a fade of "0.5b" lasts half a
// second on every machine.
#include <optional>
#include <string_view>

namespace scriptcell {

// The whole text as a decimal number with an optional point ("0.5", "2", "-0.25"); none for
// anything else ("", "1,5", "0.5b").
std::optional<float> decimal(std::string_view text);
// The whole text as a decimal integer ("4", "-1"); none for anything else.
std::optional<int> integer(std::string_view text);
// Seconds of a fade code: its first three characters as a decimal number ("0.5b" is 0.5 s).
// A code shorter than three characters counts as 0 s; so does one whose first three
// characters are not a number (with a log line naming it).
float fadeSeconds(std::string_view code);

}  // namespace scriptcell
