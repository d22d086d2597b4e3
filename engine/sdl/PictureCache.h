#pragma once
// Picture files loaded as textures, once per path. A file that cannot be read is noted
// (one log line) and reported as missing, so the caller draws its placeholder.
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Null when the file is missing or unreadable.
    SDL_Texture* get(const std::string& path);
    void clear();

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace eng
