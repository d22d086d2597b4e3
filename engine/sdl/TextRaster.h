#pragma once
// Renders one text to a surface with straight (not premultiplied) alpha: the glyphs in
// their colour and, when the outline's alpha is above zero, an outline around them.
#include "engine/sdl/TextKey.h"

struct SDL_Surface;

namespace eng {

class FontBook;

class TextRaster {
public:
    // Null for text that draws nothing (empty). Throws FontNotFound if the font fails.
    static SDL_Surface* render(FontBook& fonts, const TextKey& key);
    // Outline thickness in device pixels for a font of `pixels`.
    static int outlinePixels(int pixels);
};

}  // namespace eng
