/*
 * Keeps a label naming the item picked in the search menu. Each update makes sure the stage and
 * the game manager are known, asks pickedItem for the current item and rewrites the text only when
 * it differs from shownFor. shortName supplies the wording from the stage's item table.
 */
#include "stage/SelectedItemLabel.h"

#include <charconv>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

ENG_DEFINE_COMPONENT(SelectedItemLabel)

void SelectedItemLabel::describe(eng::ClassBuilder<SelectedItemLabel>&) {}

void SelectedItemLabel::start() { label = eng::CompRef<eng::Label>(getComponent<eng::Label>()); }

// "item5" is caption line 4 of the item table, "item12" line 11.
std::string SelectedItemLabel::shortName(const StgBase& stage, const std::string& item) {
    int n = 0;
    // Skips four characters without comparing them with "item". A name of four or fewer leaves
    // nothing to parse and is returned unchanged.
    const char* first = item.data() + (item.size() > 4 ? 4 : item.size());
    auto [end, ec] = std::from_chars(first, item.data() + item.size(), n);
    if (ec != std::errc() || end != item.data() + item.size() || n < 1) return item;
    std::string name = stage.strItemTmpLoadText[n - 1];
    // Without an "@", find returns npos and the whole line is kept. "Key.@Old" becomes "Key." here
    // and "Key" after the next step.
    name = name.substr(0, name.find('@'));
    if (!name.empty() && name.back() == '.') name.pop_back();
    return name.empty() ? item : name;
}

std::string SelectedItemLabel::pickedItem(const StgBase& stage, const GameManager& game) {
    // Both flags must be set; otherwise the empty result clears the label.
    if (!stage.bSearchMenuOpen || !game.bItemSelect) return {};
    return stage.strSelectItemName;
}

void SelectedItemLabel::update() {
    eng::Label* l = label.get();
    if (!l) return;
    // The stage component is attached once the scene has started; look again until it is.
    if (!stage.get() || !game.get()) {
        eng::ObjRef manager = eng::world().findWithTag("SceneManager");
        stage = eng::CompRef<StgBase>(manager ? manager->getComponent<StgBase>() : nullptr);
        game = eng::CompRef<GameManager>(manager ? manager->getComponent<GameManager>() : nullptr);
    }
    const StgBase* s = stage.get();
    const GameManager* g = game.get();
    std::string item = s && g ? pickedItem(*s, *g) : std::string();
    if (item == shownFor) return;
    // A non-empty item means that s was found, so *s is reached only with a stage present.
    l->text = item.empty() ? std::string() : "Selected: " + shortName(*s, item);
    shownFor = std::move(item);
}
