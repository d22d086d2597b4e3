#include "engine/sdl/ScreenPixels.h"

#include <string_view>

#include "engine/scene/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/sdl/PngEncoder.h"

namespace eng {

bool ScreenPixels::savePng(const std::string& path) const {
    std::vector<std::uint8_t> png;
    if (width > 0 && height > 0 && xrgb.size() == std::size_t(width) * std::size_t(height))
        png = PngEncoder::encodeXrgb(xrgb.data(), width, height, width);
    std::string error = "the picture could not be encoded";
    // Written whole under a temporary name and renamed: a full disk leaves no truncated picture.
    std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!png.empty() && AtomicFile::write(path, bytes, error)) return true;
    Log::write("screenshot " + path + " could not be written: " + error);
    return false;
}

}  // namespace eng
