/*
 * Hashes a picture's name into a muted colour and picks black or white for text on it.
 */
#include "engine/sdl/Placeholder.h"

#include <cstdint>

namespace eng {

Color Placeholder::boxColor(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Each channel takes seven hash bits of its own, 64 + 127 = 191 at most.
    return Color::from8(64 + int(h & 0x7F), 64 + int((h >> 8) & 0x7F), 64 + int((h >> 16) & 0x7F));
}

Color Placeholder::textColor(const Color& box) {
    float luma = 0.299f * box.r + 0.587f * box.g + 0.114f * box.b;
    return luma > 0.5f ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
}

}  // namespace eng
