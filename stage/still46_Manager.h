#pragma once
// The timed two-picture still: 3.2 s after the scene starts it the first picture shows for
// 2 s and fades back, the second follows, then the still fades out and removes itself,
// 11.7 s after the start.
#include "engine/scene/ClassBuilder.h"

class still46_Manager : public eng::Component {
    ENG_COMPONENT(still46_Manager, eng::Component)
public:
    void start() override;
    eng::Routine sc_ctrlStillObj();

    eng::ObjRef go1;
    eng::ObjRef go2;
};
