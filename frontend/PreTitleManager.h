#pragma once
// The entry scene's manager. When "PreTitle" starts (its persistent core objects already
// created) it switches the engine log on and hands over to the title through the relay.
#include "engine/scene/ClassBuilder.h"

class PreTitleManager : public eng::Component {
    ENG_COMPONENT(PreTitleManager, eng::Component)
public:
    void start() override;
    // Reloads the active scene by its own name, directly, without the relay (button-bound).
    void reStartThisScene();
};
