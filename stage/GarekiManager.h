#pragma once
// One piece of the earthquake's rubble: it falls straight down its column, vanishes at the
// bottom, and falls again from its start height at a new random column one second later,
// shown again when the new fall begins. The template binds the end of each fall to
// TweenPosSetEvent.
#include "engine/scene/ClassBuilder.h"

namespace eng {
class Sprite;
class TweenPosition;
}  // namespace eng

class GarekiManager : public eng::Component {
    ENG_COMPONENT(GarekiManager, eng::Component)
public:
    void awake() override;  // takes its sprite and the fall's end points from the template
    void start() override;  // FastPostion()

    void FastPostion();
    void creatNewSpeed();          // a fall of 0.5 to 1 s
    void creatNewtweenPosition();  // from (FromPositionX, FromPositionY) to (ToPositionX, ToPositionY)
    void creatNewStartDelay();     // the next fall waits iDelay seconds, the sprite with it
    void TweenPosSetEvent();
    eng::Routine sc_actSprite();

    eng::CompRef<eng::Sprite> uisObj;
    eng::CompRef<eng::TweenPosition> Twp;
    float FromPositionX = 0;
    float FromPositionY = 0;
    float ToPositionX = 0;
    float ToPositionY = 0;
    float iDelay = 1;

private:
    static float newColumn();
};
