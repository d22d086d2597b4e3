#pragma once
// Raises its object's widget, and the widget of each direct child, to the drawing depth
// _RenderQueue when it starts (the default 4000 draws them in front of the interface).
// Objects without a widget are skipped.
#include "engine/scene/ClassBuilder.h"

class RenderFrontThanTaph : public eng::Component {
    ENG_COMPONENT(RenderFrontThanTaph, eng::Component)
public:
    void start() override;

    int _RenderQueue = 4000;
};
