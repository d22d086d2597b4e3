// Every picture of the pack that a player sees has a row in the caption table, so none shows
// its internal name: the pictures the templates and scenes name, and the pictures the game's
// code switches to (a wheel's digit, a card's level, a standing body). A caption that is not
// empty fits its picture at a readable size. A failure lists every picture at fault.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

struct Use {
    std::string where;  // the first file and object that shows it
    eng::Vec2 size;
};

void collect(const nlohmann::json& node, const std::string& file, const std::string& path,
             std::map<std::string, Use>& out) {
    if (!node.is_object()) return;
    const std::string here = path + "/" + node.value("name", "");
    for (const auto& c : node.value("components", nlohmann::json::array())) {
        if (c.value("class", "") != "Sprite") continue;
        const std::string atlas = c.value("atlas", ""), name = c.value("spriteName", "");
        if (atlas.empty() || name.empty()) continue;  // draws nothing
        out.try_emplace(atlas + "/" + name, Use{file + ":" + here, {c.value("width", 0.0f), c.value("height", 0.0f)}});
    }
    for (const char* key : {"children", "roots"})
        for (const auto& child : node.value(key, nlohmann::json::array())) collect(child, file, here, out);
}

std::map<std::string, Use> templatePictures(const fs::path& root) {
    std::map<std::string, Use> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".json" || e.path().filename() == "settings.json") continue;
        std::ifstream in(e.path());
        collect(nlohmann::json::parse(in), fs::relative(e.path(), root).string(), "", out);
    }
    return out;
}

// The pictures the code shows by a name it builds: prefix + every value.
struct Switched {
    std::string prefix;
    int first, last;
    eng::Vec2 size;
    std::string what;
    std::string suffix = "";  // after the value
    int digits = 1;           // the value written with at least this many digits
};
const std::vector<Switched> kSwitched = {
    {"Still/bg_ookawa1_zmkaigalock", 0, 9, {100, 140}, "the painting's dial and the padlocks of 4_24 and the laboratory"},
    {"Still/bg_kanrinin_lock_", 0, 9, {70, 90}, "the caretaker's dial and the prison floor's cabinet"},
    {"Still/bg_kanrinin_nankinzyo", 0, 9, {70, 90}, "the padlocks of the first building and the archive"},
    {"Still/bg_shitai_number", 0, 9, {100, 140}, "the door lock of 5_5"},
    {"Still/bg_gorrelnai_zmironplate", 0, 11, {100, 140}, "the iron plate's symbols"},
    {"Common/countdown_", 0, 5, {160, 160}, "the countdown"},
    {"Card/gyallery_icon_flame_", 1, 3, {80, 80}, "a card's level"},
    {"Gallery/gallery_icon_card", 1, 3, {48, 48}, "a gallery tile's card level"},
    {"Game/establish_sound", 1, 2, {60, 60}, "the sound switch"},
    {"StartStage/start", 1, 5, {320, 80}, "the chapter card's number", "", 2},
    {"StartStage/start", 1, 5, {460, 120}, "the chapter card's title", "_", 2},
    {"Ending/ending", 1, 5, {400, 80}, "the ending panel's chapter", "", 2},
    {"Ending/ending", 1, 5, {460, 120}, "the ending panel's title", "_", 2},
    {"Item/item", 10, 10, {252, 252}, "the pocket watch's back", "_detail"},
    {"Common/help1_", 2, 2, {440, 600}, "a help page turned"}, {"Common/help2_", 2, 2, {440, 600}, "a help page turned"},
    {"Common/help3_", 2, 2, {440, 600}, "a help page turned"}, {"Common/help4_", 2, 3, {440, 600}, "a help page turned"},
    {"Common/help5_", 2, 3, {440, 600}, "a help page turned"},
};

std::string switchedName(const Switched& s, int v) {
    std::string n = std::to_string(v);
    if (int(n.size()) < s.digits) n.insert(0, std::size_t(s.digits) - n.size(), '0');
    return s.prefix + n + s.suffix;
}

}  // namespace

TEST(PackCaptions, EveryPictureAPlayerSeesHasACaptionThatFits) {
    eng::Resources resources(eng::test::resourceDir());
    const auto& table = resources.captions();
    ASSERT_EQ(table.error(), "");
    auto pictures = templatePictures(resources.root());
    for (const Switched& s : kSwitched)
        for (int v = s.first; v <= s.last; ++v) pictures.try_emplace(switchedName(s, v), Use{s.what, s.size});
    std::ostringstream missing, cramped;
    for (const auto& [picture, use] : pictures) {
        auto caption = table.find(picture);
        if (!caption) {
            missing << "\n  " << picture << " (" << use.where << ")";
            continue;
        }
        if (caption->text.empty()) continue;
        const eng::ViewRect box{0, 0, use.size.x, use.size.y};
        if (!eng::placeholderCaptionFit(box, caption->text, eng::TextMeasure::active()).fits)
            cramped << "\n  " << picture << " \"" << caption->text << "\" in " << use.size.x << "x" << use.size.y;
    }
    EXPECT_EQ(missing.str(), "") << "pictures without a row in Captions.csv:";
    EXPECT_EQ(cramped.str(), "") << "captions that do not fit their picture at 12 px or more:";
}
