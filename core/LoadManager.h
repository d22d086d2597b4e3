#pragma once
// The relay scene "Load": as soon as it starts it loads the scene that the application
// object names in strLoadScene. Every scene change after the entry scene passes through it.
#include "engine/scene/ClassBuilder.h"

class LoadManager : public eng::Component {
    ENG_COMPONENT(LoadManager, eng::Component)
public:
    void start() override;
};
