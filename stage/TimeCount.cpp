#include "stage/TimeCount.h"

#include <cstdio>

#include "engine/services/Clock.h"
#include "engine/services/Platform.h"
#include "engine/services/TimeZone.h"
#include "engine/ui/Label.h"

ENG_DEFINE_COMPONENT(TimeCount)

void TimeCount::describe(eng::ClassBuilder<TimeCount>& b) { b.method("ButtonOnClick", &TimeCount::ButtonOnClick); }

eng::SysSeconds TimeCount::now() {
    const auto& p = eng::platform();
    const eng::SysSeconds utc = p.clock ? p.clock->nowUtc() : eng::SysSeconds{};
    return p.zone ? utc + p.zone->offsetAt(utc) : utc;
}

void TimeCount::start() {
    label = eng::CompRef<eng::Label>(getComponent<eng::Label>());
    elapsed = now();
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
    startTime = now();
    onClick = true;
}

// The hours field is the hour part of the duration: it wraps to 00 after a day.
void TimeCount::update() {
    const eng::SysSeconds t = now();
    if (!onClick || t == elapsed) return;
    const long long d = (t - startTime).count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld", d / 3600 % 24, d / 60 % 60, d % 60);
    if (eng::Label* l = label.get()) l->text = text;
    elapsed = t;
}
