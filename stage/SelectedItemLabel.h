#pragma once
// The search bar's line naming the item the player has picked in the file, so that a player
// who taps a spot of the room knows what will be used on it. Empty outside the search mode and
// while nothing is picked. It follows the stage's selection frame by frame, since the stages
// drop a used item's selection in many places of their own.
#include <string>

#include "engine/scene/ClassBuilder.h"

namespace eng {
class Label;
}
class GameManager;
class StgBase;

class SelectedItemLabel : public eng::Component {
    ENG_COMPONENT(SelectedItemLabel, eng::Component)
public:
    void start() override;
    void update() override;

    // The item to name for the stage as it stands: "" when nothing picked is to be named.
    static std::string pickedItem(const StgBase& stage, const GameManager& game);
    // What the player calls an item: the first line of its caption, without its full stop.
    static std::string shortName(const StgBase& stage, const std::string& item);

private:
    eng::CompRef<eng::Label> label;
    eng::CompRef<StgBase> stage;
    eng::CompRef<GameManager> game;
    std::string shownFor;  // the item the label names now, "" for none
};
