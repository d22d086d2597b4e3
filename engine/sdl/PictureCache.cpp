#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/scene/Log.h"

namespace eng {

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // Never paired with IMG_Quit: it is not counted, and other canvases may still load.
    IMG_Init(IMG_INIT_PNG);
}

PictureCache::~PictureCache() { clear(); }

namespace {

// Whether every pixel is fully opaque (a colour key counts as transparency).
bool surfaceOpaque(SDL_Surface* s) {
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_HasColorKey(s)) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(argb);
    return opaque;
}

}  // namespace

SDL_Texture* PictureCache::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.texture;
    Entry e;
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        e.opaque = surfaceOpaque(surface);
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (e.texture)
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    else
        Log::write("picture " + path + " could not be loaded (" + IMG_GetError() + "); drawing its placeholder");
    textures_.emplace(path, e);
    return e.texture;
}

bool PictureCache::opaque(const std::string& path) const {
    auto found = textures_.find(path);
    return found != textures_.end() && found->second.texture && found->second.opaque;
}

void PictureCache::clear() {
    for (auto& [path, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    textures_.clear();
}

}  // namespace eng
