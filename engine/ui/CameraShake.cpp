/*
 * Moves an object by a random, shrinking offset each frame. shake() finds or adds the component,
 * begin() records the resting position, update() applies the offsets to it and stop() restores it.
 */
#include "engine/ui/CameraShake.h"

#include "engine/scene/World.h"

namespace eng {

ENG_DEFINE_COMPONENT(CameraShake)

void CameraShake::describe(ClassBuilder<CameraShake>&) {}

void CameraShake::shake(ObjRef camera, Vec3 amount, float seconds) {
    auto* o = camera.get();
    if (!o) return;
    auto* s = o->getComponent<CameraShake>();
    if (!s) s = o->addComponent<CameraShake>();
    s->setEnabled(true);
    s->begin(amount, seconds);
}

void CameraShake::begin(Vec3 amount, float seconds) {
    // During a shake the current position already contains an offset; taking it as home would
    // shift the object for good.
    if (!shaking_) home_ = object().localPosition;
    amount_ = amount;
    time_ = seconds;
    elapsed_ = 0;
    shaking_ = seconds > 0;
}

void CameraShake::update() {
    if (!shaking_) return;
    elapsed_ += world().deltaTime();
    if (elapsed_ + 1e-9 >= time_) {
        stop();
        return;
    }
    // With amount 10 and half the time gone, fade is 0.5 and the offset stays within 5 either way.
    float fade = float(1 - elapsed_ / time_);
    auto& r = world().random();
    Vec3 offset{amount_.x * fade * r.range(-1.0f, 1.0f), amount_.y * fade * r.range(-1.0f, 1.0f),
                amount_.z * fade * r.range(-1.0f, 1.0f)};
    object().localPosition = home_ + offset;
}

void CameraShake::stop() {
    if (shaking_) object().localPosition = home_;
    shaking_ = false;
}

}  // namespace eng
