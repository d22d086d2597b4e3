#pragma once
// The speaker table of the talk window: which line of "CSV/chara" a speaker's name plate shows
// and the colours of the talk text while that speaker talks. Every text colour here is chosen
// to read on the talk window (a contrast of at least 4.5:1 against it).
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/Math.h"

namespace talkspeakers {

struct Rgba {
    std::uint8_t r, g, b, a;
    eng::Color color() const { return eng::Color::from8(r, g, b, a); }
};

inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kClear{0, 0, 0, 0};

inline constexpr int kNoName = -1;  // the plate is hidden and its label emptied

struct Speaker {
    std::string_view key;
    int line;  // of "CSV/chara", or kNoName
    Rgba text;
    Rgba outline;
};

std::span<const Speaker> all();
const Speaker* find(std::string_view key);  // null for a key the table lacks

}  // namespace talkspeakers
