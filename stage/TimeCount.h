#pragma once
// A stopwatch label: ButtonOnClick starts it from zero or stops it back at "00 : 00 : 00";
// while it runs the label shows the hours, minutes and seconds since the start, updated in
// the frames where the local clock has moved on.
#include "engine/scene/ClassBuilder.h"
#include "engine/services/DateTime.h"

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
    eng::SysSeconds startTime{};  // local wall time of the start
    eng::SysSeconds elapsed{};    // local wall time of the last label update
    bool onClick = false;

private:
    static eng::SysSeconds now();
};
