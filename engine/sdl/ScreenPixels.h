#pragma once
// A copy of what a canvas shows, taken in one quick read so that encoding and writing it
// can happen later or on another thread without holding up the frame.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> xrgb;  // rows top first, 0x00RRGGBB

    // Encodes the pixels and writes them to a PNG file; false (with a log line) on failure.
    bool savePng(const std::string& path) const;
    // The same without the log line (for a worker thread): false with `error` set.
    bool writePng(const std::string& path, std::string& error) const;
};

}  // namespace eng
