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
    // The loaded picture has no pixel that lets anything through (false when not loaded).
    bool opaque(const std::string& path) const;
    void clear();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> textures_;
};

}  // namespace eng
