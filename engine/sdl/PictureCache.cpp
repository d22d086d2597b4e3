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

struct PngHeader {
    bool readable = false;
    std::uint32_t width = 0, height = 0;  // zeros for anything but a PNG
};

// The width and height a PNG file's header claims.
PngHeader pngSize(const std::string& path) {
    unsigned char head[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.gcount() != sizeof head || std::memcmp(head, signature, sizeof signature) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return {true};
    return {true, bigEndian32(head + 16), bigEndian32(head + 20)};
}

// Why a picture file is not decoded: not a PNG, or a size past the bound; empty when it may be.
std::string refusal(const std::string& path) {
    auto [readable, w, h] = pngSize(path);
    if (!readable) return "cannot be read";
    if (w == 0 || h == 0) return "is not a PNG picture";
    if (w <= kMaxSide && h <= kMaxSide) return "";
    return "claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
           std::to_string(kMaxSide) + " on a side";
}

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

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // Never paired with IMG_Quit: it is not counted, and other canvases may still load.
    IMG_Init(IMG_INIT_PNG);
}

PictureCache::~PictureCache() { clear(); }

SDL_Texture* PictureCache::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.texture;
    if (std::string why = refusal(path); !why.empty()) {
        Log::write("picture " + path + " " + why + "; drawing its placeholder");
        return textures_.emplace(path, Entry{}).first->second.texture;
    }
    Entry e;
    // Decoded as a PNG and nothing else: the size bound above is read from a PNG header, so
    // another format under the name could claim any size past it.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadPNG_RW(file) : nullptr;
    if (file) SDL_RWclose(file);
    if (surface) {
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
