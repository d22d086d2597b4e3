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

SDL_Texture* PictureCache::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    SDL_Texture* texture = IMG_LoadTexture(renderer_, path.c_str());
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
        Log::write("picture " + path + " could not be loaded (" + IMG_GetError() + "); drawing its placeholder");
    textures_.emplace(path, texture);
    return texture;
}

void PictureCache::clear() {
    for (auto& [path, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
}

}  // namespace eng
