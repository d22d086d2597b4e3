#pragma once
// Bound by templates: destroys the object handed to it, then unloads unused resources.
#include "engine/scene/ClassBuilder.h"

class DestoryObj : public eng::Component {
    ENG_COMPONENT(DestoryObj, eng::Component)
public:
    void destoryObj(eng::ObjRef t);
};
