#include "stage/TimeCount.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"

ENG_DEFINE_COMPONENT(TimeCount)

void TimeCount::describe(eng::ClassBuilder<TimeCount>& b) { b.method("ButtonOnClick", &TimeCount::ButtonOnClick); }

void TimeCount::start() {
    label = eng::CompRef<eng::Label>(getComponent<eng::Label>());
    elapsed = 0;
    Initialize();
}

void TimeCount::Initialize() {
    if (eng::Label* l = label.get()) l->text = "00 : 00 : 00";
}

void TimeCount::ButtonOnClick() {
    if (onClick) {
        onClick = false;
        Initialize();
        return;
    }
    startTime = eng::world().time();
    elapsed = 0;
    onClick = true;
}

// The hours field is the hour part of the duration: it wraps to 00 after a day.
void TimeCount::update() {
    if (!onClick) return;
    // The small margin keeps a whole second reached by summed frame steps from reading as
    // one less.
    const long long d = static_cast<long long>(std::floor(eng::world().time() - startTime + 1e-6));
    if (d == elapsed) return;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld", d / 3600 % 24, d / 60 % 60, d % 60);
    if (eng::Label* l = label.get()) l->text = text;
    elapsed = d;
}
