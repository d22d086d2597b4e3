// Fuzz target: the address check before anything is opened takes any text without crashing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/UrlCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::checkUrl(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
