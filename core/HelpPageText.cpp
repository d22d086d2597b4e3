/*
 * Watches the sprite on the parent object at each update and, when its name differs from the last
 * one seen, looks that name up in the help table and puts the text on this object's own label. A
 * page without text empties the label.
 */
#include "core/HelpPageText.h"

#include <optional>
#include <string_view>

#include "core/KeyedText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

ENG_DEFINE_COMPONENT(HelpPageText)

void HelpPageText::describe(eng::ClassBuilder<HelpPageText>&) {}

namespace {

constexpr std::string_view kTable = "CSV/helptext";

}  // namespace

// Pages turn rarely: the table is read only when the shown picture changes.
void HelpPageText::update() {
    eng::ObjRef page = object().parent();
    const auto* picture = page ? page->getComponent<eng::Sprite>() : nullptr;
    if (!picture || picture->spriteName == strShownPicture_) return;
    // Stored before the lookup, so a page without text is logged once per turn and not at every
    // update.
    strShownPicture_ = picture->spriteName;
    writeTextOf(strShownPicture_);
}

void HelpPageText::writeTextOf(const std::string& strPicture) {
    auto* label = getComponent<eng::Label>();
    if (!label) return;
    const std::optional<std::string> table = eng::world().resources().readText(kTable);
    std::optional<std::string> text = table ? keyedtext::find(*table, strPicture) : std::nullopt;
    if (!text) eng::Log::write("help: no text for page \"" + strPicture + "\" in " + std::string(kTable));
    label->text = text.value_or(std::string());
}
