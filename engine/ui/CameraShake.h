#pragma once
// Shakes its object's position: every frame a random offset within +-amount on each axis,
// fading out over the shake's time; at the end the position is back where it started. A shake
// started while one runs replaces it and keeps the original position.
#include "engine/scene/ClassBuilder.h"

namespace eng {

class CameraShake : public Component {
    ENG_COMPONENT(CameraShake, Component)
public:
    // Shakes `camera` (adding the component when it has none); nothing for an empty handle.
    static void shake(ObjRef camera, Vec3 amount, float seconds);

    void begin(Vec3 amount, float seconds);
    void update() override;
    void onDisable() override { stop(); }
    bool shaking() const { return shaking_; }

private:
    void stop();

    Vec3 amount_{};
    Vec3 home_{};
    double time_ = 0;
    double elapsed_ = 0;
    bool shaking_ = false;
};

}  // namespace eng
