#include "engine/sdl/ScreenPixels.h"

#include "engine/scene/Log.h"
#include "engine/sdl/PngEncoder.h"
#include "engine/services/AtomicFile.h"

namespace eng {

bool ScreenPixels::writePng(const std::string& path, std::string& error) const {
    std::vector<std::uint8_t> png;
    if (width > 0 && height > 0 && xrgb.size() == std::size_t(width) * std::size_t(height))
        png = PngEncoder::encodeXrgb(xrgb.data(), width, height, width);
    error = "the picture could not be encoded";
    // Written whole under a temporary name and renamed, so a full disk leaves no half picture.
    return !png.empty() &&
           AtomicFile::write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error);
}

bool ScreenPixels::savePng(const std::string& path) const {
    std::string error;
    if (writePng(path, error)) return true;
    Log::write("screenshot " + path + " could not be written: " + error);
    return false;
}

}  // namespace eng
