#pragma once
// Two items of the file combined into a third: both leave the file with their icons, the open
// item zoom closes, the selection is dropped and the result is gained as any item is.
#include <string>

class StgBase;

namespace itemcombine {
void combine(StgBase& stage, const std::string& a, const std::string& b, const std::string& result);
// The pair (selected, zoomed) is {a, b} in either order.
bool isPair(const std::string& selected, const std::string& zoomed, const std::string& a, const std::string& b);
}  // namespace itemcombine
