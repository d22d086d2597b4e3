#include "core/HelpPageText.h"

#include <optional>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

ENG_DEFINE_COMPONENT(HelpPageText)

void HelpPageText::describe(eng::ClassBuilder<HelpPageText>&) {}

namespace {

constexpr std::string_view kTable = "CSV/helptext";

// The text of `picture`'s row, line breaks made; nullopt when the table has no such row.
std::optional<std::string> pageText(std::string_view table, std::string_view picture) {
    for (std::size_t start = 0; start < table.size();) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        std::string_view row = table.substr(start, end - start);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        start = end + 1;
        const std::size_t tab = row.find('\t');
        if (tab == std::string_view::npos || row.substr(0, tab) != picture) continue;
        std::string text(row.substr(tab + 1));
        for (char& c : text)
            if (c == '@') c = '\n';
        return text;
    }
    return std::nullopt;
}

}  // namespace

// Pages turn rarely: the table is read only when the shown picture changes.
void HelpPageText::update() {
    eng::ObjRef page = object().parent();
    const auto* picture = page ? page->getComponent<eng::Sprite>() : nullptr;
    if (!picture || picture->spriteName == strShownPicture_) return;
    strShownPicture_ = picture->spriteName;
    writeTextOf(strShownPicture_);
}

void HelpPageText::writeTextOf(const std::string& strPicture) {
    auto* label = getComponent<eng::Label>();
    if (!label) return;
    const std::optional<std::string> table = eng::world().resources().readText(kTable);
    std::optional<std::string> text = table ? pageText(*table, strPicture) : std::nullopt;
    if (!text) eng::Log::write("help: no text for page \"" + strPicture + "\" in " + std::string(kTable));
    label->text = text.value_or(std::string());
}
