// Fuzz target: the text-table readers must take any bytes without crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/MyCSV.h"
#include "core/MyCSVLoad.h"
#include "tests/fuzz/FuzzPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = (eng::fuzz::silenceLog(), true);  // the readers log odd rows
    (void)once;
    std::string text(reinterpret_cast<const char*>(data), size);
    MyCSV::SplitCsvGridForList(text);
    auto grid = MyCSV::SplitCsvGrid(text);
    auto table = MyCSVLoad::SplitCsvGrid(text);
    MyCSVLoad::_SearchGyou_ReturnIndex(table, 1, "End");
    MyCSVLoad::_TextReplacement(text, '@');
    return 0;
}
