/*
 * Encodes a surface into a string through a hand-made SDL stream, then hands the finished bytes to
 * AtomicFile. The callbacks find their string through the stream's user pointer and share one
 * position for writing and seeking. Nothing touches the target path until the encoder has
 * succeeded and left some bytes.
 */
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/scene/Log.h"
#include "engine/services/AtomicFile.h"

namespace eng {
namespace {

// An SDL stream that collects what is written into a string, seekable as the encoder may ask.
struct MemorySink {
    std::string bytes;
    std::size_t at = 0;
};

MemorySink& sinkOf(SDL_RWops* rw) { return *static_cast<MemorySink*>(rw->hidden.unknown.data1); }

size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemorySink& s = sinkOf(rw);
    std::size_t n = size * count;
    // Grows only past the end: with 10 bytes held and the position at 8, writing 4 overwrites two,
    // gives 12 bytes and leaves the position at 12.
    if (s.bytes.size() < s.at + n) s.bytes.resize(s.at + n);
    std::memcpy(s.bytes.data() + s.at, data, n);
    s.at += n;
    return count;
}

Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemorySink& s = sinkOf(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s.at) : Sint64(s.bytes.size());
    if (base + offset < 0) return -1;
    s.at = std::size_t(base + offset);
    return Sint64(s.at);
}

Sint64 sinkSize(SDL_RWops* rw) { return Sint64(sinkOf(rw).bytes.size()); }
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int sinkClose(SDL_RWops*) { return 0; }

}  // namespace

bool PngFile::save(SDL_Surface* surface, const std::string& path) {
    MemorySink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the sink, a local, so it must not outlive this call.
    rw->hidden.unknown.data1 = &sink;
    rw->write = sinkWrite;
    rw->seek = sinkSeek;
    rw->size = sinkSize;
    rw->read = sinkRead;
    rw->close = sinkClose;
    // The 0 leaves the stream open after encoding; SDL_FreeRW then releases it without calling its
    // close.
    bool encoded = IMG_SavePNG_RW(surface, rw, 0) == 0 && !sink.bytes.empty();
    SDL_FreeRW(rw);
    std::string error = std::string("the picture could not be encoded: ") + SDL_GetError();
    if (encoded && AtomicFile::write(path, sink.bytes, error)) return true;
    Log::write("screenshot " + path + " could not be written: " + error);
    return false;
}

}  // namespace eng
