/*
 * Provides the canvas tests with throwaway folders and with tiny PNG files to draw from them.
 */
#include "tests/engine/ui/canvas_support.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace eng::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "canvas-XXXXXX").string();
    // mkdtemp replaces the X characters inside pattern itself, so pattern holds the real name
    // afterwards. On failure the path stays empty, and the destructor then removes nothing.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

bool writeStripPng(const std::string& path, std::initializer_list<unsigned> colors) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(colors.size()), 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    int x = 0;
    for (unsigned rgb : colors) {
        SDL_Rect px{x++, 0, 1, 1};
        // Each colour is packed as 0xRRGGBB; the casts to Uint8 drop the higher bits left by the
        // shifts.
        SDL_FillRect(s, &px, SDL_MapRGBA(s->format, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255));
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng::test
