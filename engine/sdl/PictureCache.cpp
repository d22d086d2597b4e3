#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/scene/Log.h"

namespace eng {
namespace {

// Pictures larger than this on a side are never decoded: a header may claim any size, and
// the pixels of 12000 x 12000 alone take over half a gigabyte.
constexpr std::uint32_t kMaxSide = 4096;

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The width and height a PNG file's header claims; zeros for anything else.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& path) {
    unsigned char head[24] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.gcount() != sizeof head || std::memcmp(head, signature, sizeof signature) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return {0, 0};
    return {bigEndian32(head + 16), bigEndian32(head + 20)};
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // Never paired with IMG_Quit: it is not counted, and other canvases may still load.
    IMG_Init(IMG_INIT_PNG);
}

PictureCache::~PictureCache() { clear(); }

SDL_Texture* PictureCache::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    auto [w, h] = pngSize(path);
    if (w > kMaxSide || h > kMaxSide) {
        Log::write("picture " + path + " claims " + std::to_string(w) + " x " + std::to_string(h) +
                   " pixels, more than " + std::to_string(kMaxSide) + " on a side; drawing its placeholder");
        return textures_.emplace(path, nullptr).first->second;
    }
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
