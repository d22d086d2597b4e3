// Fuzz target: the play-script parser refuses or reads any text without crashing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    eng::PlayScript::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
