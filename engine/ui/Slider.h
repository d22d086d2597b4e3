#pragma once
// A value 0..1, shown as the fill of its foreground sprite; also the progress bar. Its change
// handler (a method name sent to a target object, no argument) runs when the value changes
// and once at start, so listeners learn the value shown. A tap on the slider's collider sets
// the value from where it landed across the slider.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Slider : public Component {
    ENG_COMPONENT(Slider, Component)
public:
    CompRef<Sprite> foreground;
    ObjRef onChangeTarget;       // never set: the slider's own object
    std::string onChangeMethod;

    void start() override;
    float value() const;
    void setValue(float v);
    void OnClick();

private:
    void show();
    void notify();

    float value_ = 1;
};

}  // namespace eng
