/*
 * Looks texts up in a hash index that points into a list ordered by last use. A hit moves to the
 * front; a miss is rasterised, uploaded, given room by evicting from the back, and then put in
 * front. The list, the index and the byte total must change together.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>

#include "engine/sdl/TextRaster.h"

namespace eng {
namespace {
std::size_t bytesOf(const TextImage& image) { return std::size_t(image.w) * image.h * 4; }
}  // namespace

// At least one entry is allowed, so the maxEntries_ - 1 in get() cannot wrap around.
TextCache::TextCache(SDL_Renderer* renderer, FontBook& fonts, std::size_t maxEntries,
                     std::size_t maxBytes)
    : renderer_(renderer), fonts_(fonts), maxEntries_(maxEntries ? maxEntries : 1), maxBytes_(maxBytes) {}

TextCache::~TextCache() { evictBeyond(0, 0); }

const TextImage* TextCache::get(const TextKey& key) {
    auto found = index_.find(key);
    if (found != index_.end()) {
        // Splicing relinks the node without copying it, so the iterators held in index_ stay
        // valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return &entries_.front().image;
    }
    TextImage image = make(key);
    // Failures are not cached, so the same key is tried again on the next call.
    if (!image.texture) return nullptr;
    // Make room first, so the new entry itself is never the one evicted.
    evictBeyond(maxEntries_ - 1, bytesOf(image) < maxBytes_ ? maxBytes_ - bytesOf(image) : 0);
    entries_.push_front({key, image});
    index_.emplace(key, entries_.begin());
    bytes_ += bytesOf(image);
    return &entries_.front().image;
}

TextImage TextCache::make(const TextKey& key) {
    SDL_Surface* surface = TextRaster::render(fonts_, key);
    if (!surface) return {};
    TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h,
                    (key.outline & 0xFF) ? TextRaster::outlinePixels(key.pixels) : 0};
    SDL_FreeSurface(surface);
    if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return image;
}

void TextCache::evictBeyond(std::size_t entries, std::size_t bytes) {
    while (!entries_.empty() && (entries_.size() > entries || bytes_ > bytes)) {
        Entry& last = entries_.back();
        bytes_ -= bytesOf(last.image);
        SDL_DestroyTexture(last.image.texture);
        // The key lives inside the list entry, so the index is cleared before the entry is popped.
        index_.erase(last.key);
        entries_.pop_back();
    }
}

}  // namespace eng
