#pragma once
// What a rendered text depends on; the key of the text cache.
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

struct TextKey {
    std::string text;
    int pixels = 0;              // font size in device pixels
    std::uint32_t color = 0;     // RGBA, 8 bits each
    std::uint32_t outline = 0;   // RGBA; alpha 0 means none
    int wrapPixels = 0;          // 0: break at "\n" only
    int align = 0;               // line alignment of wrapped text (TTF_WRAPPED_ALIGN_*)
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const {
        std::size_t h = std::hash<std::string>{}(k.text);
        for (std::uint64_t v : {std::uint64_t(k.pixels), std::uint64_t(k.color), std::uint64_t(k.outline),
                                std::uint64_t(k.wrapPixels), std::uint64_t(k.align)})
            h = h * 1099511628211ull ^ std::hash<std::uint64_t>{}(v);
        return h;
    }
};

}  // namespace eng
