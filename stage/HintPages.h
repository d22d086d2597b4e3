#pragma once
// The outside hint articles and walkthrough pages of the stages that offer them. Several
// stages share a page; a page's address is the setting's base address ("hintPageBase",
// "walkthroughPageBase") followed by the key of the first stage on that page, so one page
// keeps one address. A stage key is chapter + "_" + stage.
#include <string>

namespace hintpages {
// The page's address, or "" when the stage has no such page or the base is not set (logged).
std::string hintAddress(const std::string& stageKey);
std::string walkthroughAddress(const std::string& stageKey);
}  // namespace hintpages
