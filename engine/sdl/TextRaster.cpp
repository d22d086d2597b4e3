/*
 * Renders the glyphs in the fill colour and, if wanted, again in the outline colour, then layers
 * them on a transparent surface. Glyphs are always drawn opaque; the key's alpha values are
 * applied only while blending, so they are not counted twice. The caller owns the returned
 * surface.
 */
#include "engine/sdl/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/FontBook.h"

namespace eng {
namespace {

SDL_Color toSdl(std::uint32_t rgba) {
    return {Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), 255};
}

float alphaOf(std::uint32_t rgba) { return (rgba & 0xFF) / 255.0f; }

SDL_Surface* glyphs(TTF_Font* font, const TextKey& key, std::uint32_t rgba) {
    SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), toSdl(rgba),
                                                      Uint32(key.wrapPixels));
    // blendOver() reads pixels as 32-bit ARGB words, so any other format is converted first.
    if (!raw || raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return converted;
}

// dst = src (alpha scaled by `alpha`) over dst, at (dx, dy); both ARGB8888, straight alpha.
// Done by hand because SDL's blit darkens partly transparent edges on a transparent target.
void blendOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy, float alpha) {
    // Nothing is clipped: dst must have room for all of src at (dx, dy).
    for (int y = 0; y < src->h; ++y) {
        auto* s = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + dy) * dst->pitch) + dx;
        for (int x = 0; x < src->w; ++x) {
            float sa = (s[x] >> 24) / 255.0f * alpha;
            // Skipping these also keeps oa above zero for the division below.
            if (sa <= 0) continue;
            float da = (d[x] >> 24) / 255.0f;
            float oa = sa + da * (1 - sa);
            // Dividing by the resulting alpha keeps colours straight: half-transparent white over
            // an empty pixel gives (255 * 0.5 + 0) / 0.5 = 255, not a grey 128.
            auto mix = [&](int shift) {
                float sc = (s[x] >> shift) & 0xFF, dc = (d[x] >> shift) & 0xFF;
                return Uint32(std::lround((sc * sa + dc * da * (1 - sa)) / oa)) << shift;
            };
            d[x] = Uint32(std::lround(oa * 255)) << 24 | mix(16) | mix(8) | mix(0);
        }
    }
}

SDL_Surface* blankLike(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

SDL_Surface* compose(SDL_Surface* fill, SDL_Surface* edge, int o, const TextKey& key) {
    // With o = 2, a 100 x 30 fill gives 104 x 34. The edge copies start at 0, 2 or 4 on each axis,
    // so the furthest one just fits.
    SDL_Surface* out = blankLike(fill->w + 2 * o, fill->h + 2 * o);
    if (!out) return nullptr;
    if (edge) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) blendOver(out, edge, o + dx * o, o + dy * o, alphaOf(key.outline));
    }
    blendOver(out, fill, o, o, alphaOf(key.color));
    return out;
}

}  // namespace

// Rounds a twenty-fourth of the size to the nearest pixel, but at least 1: 35 gives 1, 36 gives 2.
int TextRaster::outlinePixels(int pixels) { return std::max(1, (pixels + 12) / 24); }

SDL_Surface* TextRaster::render(FontBook& fonts, const TextKey& key) {
    // The text goes to SDL_ttf as a C string, so a leading NUL also means nothing to draw.
    if (key.text.empty() || key.text[0] == '\0') return nullptr;
    TTF_Font* font = fonts.at(key.pixels);
    TTF_SetFontWrappedAlign(font, key.align);
    SDL_Surface* fill = glyphs(font, key, key.color);
    if (!fill) return nullptr;
    bool outlined = (key.outline & 0xFF) != 0;
    SDL_Surface* edge = outlined ? glyphs(font, key, key.outline) : nullptr;
    SDL_Surface* out = compose(fill, edge, outlined ? outlinePixels(key.pixels) : 0, key);
    SDL_FreeSurface(fill);
    // Null without an outline, which SDL_FreeSurface accepts.
    SDL_FreeSurface(edge);
    return out;
}

}  // namespace eng
