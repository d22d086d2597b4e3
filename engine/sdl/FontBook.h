#pragma once
// The interface font opened once per pixel size.
#include <map>

#include "engine/sdl/FontFinder.h"

struct _TTF_Font;

namespace eng {

class FontBook {
public:
    explicit FontBook(FontFile file);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The font at `pixels` (clamped to 1..kMaxPixels); throws FontNotFound if the file
    // cannot be opened.
    _TTF_Font* at(int pixels);

    static constexpr int kMaxPixels = 512;

private:
    FontFile file_;
    std::map<int, _TTF_Font*> fonts_;
};

}  // namespace eng
