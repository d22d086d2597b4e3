#pragma once
// Bound by templates: destroys the object handed to it, then unloads unused resources.
#include "engine/scene/ClassBuilder.h"

class Destory_Fade : public eng::Component {
    ENG_COMPONENT(Destory_Fade, eng::Component)
public:
    void setDestory_Fade(eng::ObjRef t);
};
