#include "stage/TalkSpeakers.h"

#include <array>

namespace talkspeakers {

namespace {

// The warning voice: a light red, so that it stays red and still reads on the window.
constexpr Rgba kRed{255, 150, 150, 255};
// The narrator's warm white.
constexpr Rgba kNarrator{255, 217, 151, 255};

// Name plate line and talk-text colours by speaker. A coloured outline is a light tint of the
// speaker's colour: the window is dark, and an outline as dark as the window would leave only
// the thin white core to read.
constexpr std::array<Speaker, 52> kSpeakers = {{
    {"00", kNoName, kNarrator, kBlack},
    {"01", 33, kWhite, {235, 130, 130, 255}},   {"02", 34, kWhite, {155, 150, 225, 255}},
    {"03", 35, kWhite, {228, 136, 20, 255}}, {"04", 36, kWhite, {94, 177, 0, 255}},
    {"05", 37, kWhite, {200, 132, 226, 255}}, {"06", 38, kWhite, {235, 122, 175, 255}},
    {"07", 39, kWhite, {100, 176, 26, 255}},  {"08", 40, kWhite, {58, 176, 155, 255}},
    {"09", 41, kWhite, {193, 150, 104, 255}},  {"10", 42, kWhite, {114, 0, 194, 0}},
    {"11", 43, kWhite, {175, 155, 128, 255}}, {"12", 45, kWhite, kBlack},
    {"13", 44, kWhite, {100, 176, 26, 255}},  {"14", 44, kWhite, {235, 122, 175, 255}},
    {"15", 44, kWhite, {58, 176, 155, 255}}, {"16", 44, kWhite, {228, 136, 20, 255}},
    {"17", 44, kWhite, {193, 150, 104, 255}},  {"18", 46, kWhite, kBlack},
    {"19", 47, kWhite, kBlack},             {"20", 48, kWhite, kBlack},
    {"21", 49, kWhite, kBlack},             {"22", 50, kWhite, kBlack},
    {"23", 44, kWhite, {135, 150, 255, 255}}, {"24", 44, kWhite, {255, 110, 126, 255}},
    {"25", 51, kWhite, kBlack},             {"26", 52, kWhite, kBlack},
    {"27", 44, kWhite, {155, 150, 225, 255}},  {"28", 53, kWhite, {58, 176, 155, 255}},
    {"29", 44, kWhite, {235, 130, 130, 255}},   {"30", 54, kWhite, kBlack},
    {"31", 55, kWhite, kBlack},             {"32", 44, kWhite, {94, 177, 0, 0}},
    {"33", 44, kWhite, {200, 132, 226, 255}}, {"34", 56, kWhite, kClear},
    {"35", 57, kWhite, kClear},             {"36", 58, kWhite, kClear},
    {"37", 59, kWhite, kClear},             {"38", 44, kWhite, kClear},
    {"39", 60, kWhite, kClear},             {"45", 61, kWhite, kClear},
    {"46", 62, kWhite, kClear},             {"52", 63, kWhite, kClear},
    {"54", 65, kWhite, kClear},             {"55", 66, kWhite, kClear},
    {"56", 67, kWhite, kClear},             {"57", 68, kWhite, kClear},
    {"58", 69, kWhite, kClear},             {"60", kNoName, kWhite, kBlack},
    {"61", 44, kWhite, kBlack},             {"62", kNoName, kRed, kBlack},
    {"63", 44, kRed, kBlack},
}};

}  // namespace

std::span<const Speaker> all() { return kSpeakers; }

const Speaker* find(std::string_view key) {
    for (const auto& s : kSpeakers)
        if (s.key == key) return &s;
    return nullptr;
}

}  // namespace talkspeakers
