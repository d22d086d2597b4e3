#pragma once
// A drifting fog layer: its position tween crosses the screen again and again, each time at
// a random height, in a random direction (mirrored runs negate the x values) and over a
// random 15 to 19 s. The tween's finish handler is TweenPosSetEvent (bound in the scene).
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/TweenPosition.h"

class FogMng : public eng::Component {
    ENG_COMPONENT(FogMng, eng::Component)
public:
    // Copies the tween's start and end x and y.
    void awake() override;
    void start() override { FastPostion(); }

    void FastPostion();
    void TweenPosSetEvent();
    void creatNewSpeed();
    void creatNewtweenPosition();

    eng::CompRef<eng::TweenPosition> Twp;
    float FromPositionX = 0, FromPositionY = 0;
    float ToPositionX = 0, ToPositionY = 0;
    bool RivaseFlg = false;  // true on a mirrored run

private:
    // Draws the direction, then sets the tween from (startX, FromPositionY) to the end x of
    // that direction at ToPositionY; z stays as the scene set it.
    void aim(float startX);
};
