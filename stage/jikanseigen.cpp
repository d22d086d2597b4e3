#include "stage/jikanseigen.h"

#include <cmath>

#include "engine/ui/Sprite.h"

ENG_DEFINE_COMPONENT(jikanseigen)

void jikanseigen::describe(eng::ClassBuilder<jikanseigen>& b) {
    b.field("InterValQ", &jikanseigen::InterValQ);
    b.method("jikanseigenFunc", &jikanseigen::jikanseigenFunc);
}

void jikanseigen::awake() { uisObj = eng::CompRef<eng::Sprite>(getComponent<eng::Sprite>()); }

void jikanseigen::start() { jikanseigenFunc(); }

void jikanseigen::jikanseigenFunc() {
    if (eng::Sprite* s = uisObj.get()) {
        const float fill = s->fillAmount() - 0.001f;
        s->setFillAmount(fill < 0.0f ? 0.0f : fill);
    }
    // Widened as stored, the float 0.1 is a hair over six frames and every step would slip a
    // frame; to the microsecond it is the interval the template means.
    invoke("jikanseigenFunc", std::round(double(InterValQ) * 1e6) / 1e6);
}
