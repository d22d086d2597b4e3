/*
 * Turns a stage key into the address or the in-game words of the page that covers it. The four
 * lookups begin with pageOf and then use either address, which joins a base setting and a key, or
 * text, which reads a row of the pack's table. The walkthrough lookups also require bWalkthrough.
 * Only the page table is kept here between calls; settings and words are asked for each time.
 */
#include "stage/HintPages.h"

#include <algorithm>
#include <vector>

#include "core/KeyedText.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"

namespace hintpages {
namespace {

// The first key identifies the page in addresses and table rows, so changing which key comes first
// changes both. A page needs at least one key, because front() is called on the list.
struct Page {
    bool bWalkthrough;  // the hint page has a walkthrough page too
    std::vector<std::string> keys;
};

// In hint-page order; walkthrough pages are numbered in the same order, skipping "3_3".
const std::vector<Page>& pages() {
    // Static, so the pointers that pageOf hands out stay valid. For example, "2_26" finds the page
    // starting with "2_24": its address ends in "2_24" and its hint row is "hint2_24".
    static const std::vector<Page> table = {
        {true, {"1_6"}},   {true, {"2_1"}},  {true, {"2_3"}},  {true, {"2_22"}}, {false, {"3_3"}},
        {true, {"4_24"}},  {true, {"4_25"}}, {true, {"4_26"}}, {true, {"4_32"}}, {true, {"5_4"}},
        {true, {"5_5"}},   {true, {"5_6"}},  {true, {"5_21"}}, {true, {"1_25"}},
        {true, {"2_24", "2_25", "2_26", "2_27"}},
        {true, {"2_28", "2_29", "2_30"}},
        {true, {"3_18", "3_19", "3_20", "3_21"}},
        {true, {"3_22", "3_23", "3_24"}},
        {true, {"5_9", "5_10", "5_11"}},
        {true, {"5_12", "5_13", "5_14", "5_15"}},
    };
    return table;
}

const Page* pageOf(const std::string& key) {
    for (const Page& p : pages())
        if (std::find(p.keys.begin(), p.keys.end(), key) != p.keys.end()) return &p;
    return nullptr;
}

std::string address(const std::string& baseSetting, const Page& page) {
    const eng::Settings* settings = eng::platform().settings;
    // Missing settings and an empty base end alike, in a log line and an empty address, so a bare
    // key is never returned as an address.
    const std::string base = settings ? settings->text(baseSetting) : std::string();
    if (base.empty()) {
        eng::Log::write("hint pages: no setting " + baseSetting + "; no page opened");
        return {};
    }
    return base + page.keys.front();
}

// The words of the page, from the pack's table.
std::optional<std::string> text(const char* kind, const Page& page) {
    const std::optional<std::string> table = eng::world().resources().readText("CSV/hintpage");
    // A missing table and a missing row both give nullopt and the same log line.
    std::optional<std::string> words = table ? keyedtext::find(*table, kind + page.keys.front()) : std::nullopt;
    if (!words) eng::Log::write(std::string("hint pages: no ") + kind + " text for " + page.keys.front());
    return words;
}

}  // namespace

std::string hintAddress(const std::string& stageKey) {
    const Page* page = pageOf(stageKey);
    return page ? address("hintPageBase", *page) : std::string();
}

std::string walkthroughAddress(const std::string& stageKey) {
    const Page* page = pageOf(stageKey);
    // For "3_3" the page exists but has no walkthrough, so the result is empty and nothing is
    // logged.
    return page && page->bWalkthrough ? address("walkthroughPageBase", *page) : std::string();
}

bool shownInGame() {
    const eng::Settings* settings = eng::platform().settings;
    // Without settings, or with another value than "game", the answer is false.
    return settings && settings->text("hintPagesOpenIn") == "game";
}

std::optional<std::string> hintText(const std::string& stageKey) {
    const Page* page = pageOf(stageKey);
    return page ? text("hint", *page) : std::nullopt;
}

std::optional<std::string> walkthroughText(const std::string& stageKey) {
    const Page* page = pageOf(stageKey);
    return page && page->bWalkthrough ? text("walk", *page) : std::nullopt;
}

}  // namespace hintpages
