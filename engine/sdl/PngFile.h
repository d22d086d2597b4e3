#pragma once
// Saves a surface as a PNG file: encoded in memory first, then written whole through
// AtomicFile, so a full disk gives a failure and no truncated picture under the file's name.
#include <string>

struct SDL_Surface;

namespace eng {

class PngFile {
public:
    // False (with a log line) when the picture could not be encoded or written.
    static bool save(SDL_Surface* surface, const std::string& path);
};

}  // namespace eng
