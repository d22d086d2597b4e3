/*
 * Opens sizes of one font file on first request and keeps them until destruction, so returned
 * pointers die with the book.
 */
#include "engine/sdl/FontBook.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace eng {

FontBook::FontBook(FontFile file) : file_(std::move(file)) {
    // TTF_Init counts its callers, so every font book can pair it with a TTF_Quit.
    if (TTF_Init() != 0) throw FontNotFound(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

FontBook::~FontBook() {
    // Fonts must close before TTF_Quit, which may shut the library down.
    for (auto& [pixels, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* FontBook::at(int pixels) {
    // Clamping before the lookup lets 600 and 512 share one entry.
    pixels = std::clamp(pixels, 1, kMaxPixels);
    auto found = fonts_.find(pixels);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFontIndex(file_.path.c_str(), pixels, file_.index);
    // A failed open stores nothing, so a later call tries again.
    if (!font)
        throw FontNotFound("cannot open font " + file_.path + ": " + TTF_GetError() + "; " +
                           FontFinder::kInstallHint);
    fonts_.emplace(pixels, font);
    return font;
}

}  // namespace eng
