#pragma once
// Hides goSelf when it starts.
#include "engine/scene/ClassBuilder.h"

class selfOnIOS : public eng::Component {
    ENG_COMPONENT(selfOnIOS, eng::Component)
public:
    void start() override;

    eng::ObjRef goSelf;
};
