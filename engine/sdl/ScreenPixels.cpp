#include "engine/sdl/ScreenPixels.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/scene/Log.h"
#include "engine/sdl/PngEncoder.h"

namespace eng {
namespace {

// Every step checked: a short write or a failed close (a full disk) is a failure.
bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (!ok) error = std::strerror(errno);
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    return ok;
}

}  // namespace

bool ScreenPixels::savePng(const std::string& path) const {
    std::vector<std::uint8_t> png;
    if (width > 0 && height > 0 && xrgb.size() == std::size_t(width) * std::size_t(height))
        png = PngEncoder::encodeXrgb(xrgb.data(), width, height, width);
    std::string error = "the picture could not be encoded";
    if (!png.empty() && writeBytes(path, png, error)) return true;
    Log::write("screenshot " + path + " could not be written: " + error);
    return false;
}

}  // namespace eng
