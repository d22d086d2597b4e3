#pragma once
// Rendered texts kept as textures, most recently used first, within a bound on count and
// bytes; the least recently used go first. Labels redraw the same texts every frame, and a
// typewriter makes a new one per letter, so the bound matters as much as the hits.
#include <cstddef>
#include <list>
#include <unordered_map>

#include "engine/sdl/TextKey.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class FontBook;

struct TextImage {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;   // device pixels, outline included
    int pad = 0;        // outline thickness around the glyphs
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontBook& fonts, std::size_t maxEntries = 512,
              std::size_t maxBytes = 48u << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The image of `key`, rendered on first use; null for text that draws nothing. Valid
    // until the next call.
    const TextImage* get(const TextKey& key);
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        TextKey key;
        TextImage image;
    };
    void evictBeyond(std::size_t entries, std::size_t bytes);
    TextImage make(const TextKey& key);

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<TextKey, std::list<Entry>::iterator, TextKeyHash> index_;
};

}  // namespace eng
