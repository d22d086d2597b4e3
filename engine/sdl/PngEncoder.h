#pragma once
// Screenshots as PNG bytes, tuned for speed over size: one row filter for every row (each
// byte minus the one to its left, which turns the flat areas of a screen into runs of
// zeros) and the fastest zlib setting, instead of trying every filter at the default level.
// The screen is opaque, so the picture is written as 8-bit RGB.
#include <cstdint>
#include <vector>

namespace eng {

class PngEncoder {
public:
    // `pixels` holds `height` rows of `width` 0x00RRGGBB values, `stride` values apart (the
    // top byte is ignored). Empty when zlib fails or the size is not positive.
    static std::vector<std::uint8_t> encodeXrgb(const std::uint32_t* pixels, int width, int height, int stride);
};

}  // namespace eng
