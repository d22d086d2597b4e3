#pragma once
// A quick look at the shape of a scene or template file before it is parsed into a tree: how
// deep its brackets go and how many scene objects (the elements of "roots" and "children"
// arrays) it holds. The scan keeps nothing and stops at the first bound passed, so a hostile
// file costs no more than the bound's worth of reading, and the tree is only ever built from
// a file within both bounds.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

struct JsonShape {
    int maxDepth = 0;
    std::size_t maxObjects = 0;
    // Empty when the text stays within both bounds (or is no valid JSON: the parser says so
    // then); else what was passed, as "nested more than 256 deep".
    std::string check(std::string_view text) const;
};

}  // namespace eng
