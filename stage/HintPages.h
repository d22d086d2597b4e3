#pragma once
// The outside hint articles and walkthrough pages of the stages that offer them. Several
// stages share a page; a page's address is the setting's base address ("hintPageBase",
// "walkthroughPageBase") followed by the key of the first stage on that page, so one page
// keeps one address. A stage key is chapter + "_" + stage.
//
// Where the outside pages cannot be reached (the setting "hintPagesOpenIn" is "game", as in
// the bundled pack, whose addresses lead nowhere), the game shows the page's words itself, from
// the pack's table "CSV/hintpage": a row "hint" or "walk" + the page's first stage key, a tab,
// the text.
#include <optional>
#include <string>

namespace hintpages {
// The page's address, or "" when the stage has no such page or the base is not set (logged).
std::string hintAddress(const std::string& stageKey);
std::string walkthroughAddress(const std::string& stageKey);

// True when the pages are shown in the game rather than opened in the system browser.
bool shownInGame();
// The page's words, or nullopt when the stage has no such page or the table holds none.
std::optional<std::string> hintText(const std::string& stageKey);
std::optional<std::string> walkthroughText(const std::string& stageKey);
}  // namespace hintpages
