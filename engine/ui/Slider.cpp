/*
 * Stores the number as given and clamps it on each read, so the fill and the change test see the
 * same 0..1 value. Start, setValue() and a tap each update the fill first and send the message
 * after it, so a handler finds the slider already redrawn.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"

namespace eng {

ENG_DEFINE_COMPONENT(Slider)

void Slider::describe(ClassBuilder<Slider>& b) {
    b.field("value", &Slider::value_);
    b.field("foreground", &Slider::foreground);
    b.field("onChangeTarget", &Slider::onChangeTarget);
    b.field("onChangeMethod", &Slider::onChangeMethod);
    b.method("OnClick", &Slider::OnClick);
}

// The NaN test comes first because clamping would let NaN through.
float Slider::value() const { return std::isnan(value_) ? 0.0f : std::clamp(value_, 0.0f, 1.0f); }

void Slider::start() {
    show();
    notify();
}

// The clamped values are compared: going from 1 to 3 stores 3 but sends nothing.
void Slider::setValue(float v) {
    float before = value();
    value_ = v;
    show();
    if (value() != before) notify();
}

void Slider::show() {
    if (auto* fg = foreground.get()) fg->setFillAmount(value());
}

void Slider::notify() {
    if (onChangeMethod.empty()) return;
    ObjRef target = onChangeTarget.index() == 0 ? gameObject() : onChangeTarget;
    world().sendMessage(target, onChangeMethod);
}

void Slider::OnClick() {
    auto* input = Input::current();
    auto* box = getComponent<BoxCollider>();
    if (!input || !box) return;
    auto& o = object();
    float width = box->size.x * std::abs(o.lossyScale().x);
    if (width <= 0) return;
    // With the box centre at 100 and a width of 200, left is 0 and a tap at 50 gives 0.25.
    float left = o.worldPosition().x + box->center.x * o.lossyScale().x - width / 2;
    setValue((input->lastWorldPosition().x - left) / width);
}

}  // namespace eng
