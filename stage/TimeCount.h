#pragma once
// A stopwatch label: ButtonOnClick starts it from zero or stops it back at "00 : 00 : 00";
// while it runs the label shows the hours, minutes and seconds since the start, rewritten in
// the frames where a new second has begun. It counts game time, which only moves forward:
// setting the wall clock back, or a change to or from daylight-saving time, never shows a
// negative or jumping duration.
#include "engine/scene/ClassBuilder.h"

namespace eng {
class Label;
}

class TimeCount : public eng::Component {
    ENG_COMPONENT(TimeCount, eng::Component)
public:
    void start() override;
    void update() override;

    void Initialize();     // "00 : 00 : 00"
    void ButtonOnClick();  // toggles

    eng::CompRef<eng::Label> label;
    double startTime = 0;    // game time of the start
    long long elapsed = 0;   // whole seconds shown at the last label update
    bool onClick = false;
};
