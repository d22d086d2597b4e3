#include "stage/jikanseigen.h"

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
    invoke("jikanseigenFunc", InterValQ);
}
