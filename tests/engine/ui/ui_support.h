#pragma once
// Shared by the widget, tween and input tests: small recording components and a world with
// the interface classes registered.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Input.h"
#include "tests/support/TestWorld.h"

namespace eng::test {

// Counts taps; a tap may also hide another object.
class ClickCounter : public Component {
    ENG_COMPONENT(ClickCounter, Component)
public:
    int clicks = 0;
    double lastTime = -1;
    ObjRef hideOnClick;
    void OnClick();
};

// Counts calls of the method that finish handlers and change handlers name.
class FinishReceiver : public Component {
    ENG_COMPONENT(FinishReceiver, Component)
public:
    int calls = 0;
    std::vector<double> times;
    void onDone();
};

// Records the pauses (true) and resumes (false) the application delivers, with their times.
class PauseRecorder : public Component {
    ENG_COMPONENT(PauseRecorder, Component)
public:
    std::vector<std::pair<bool, double>> seen;
    void onApplicationPause(bool paused) override;
};

// A world over tests/fixtures with every interface class and the recorders registered, and
// an installed input.
struct UiWorld {
    UiWorld();
    explicit UiWorld(const std::string& root);
    TestWorld world;
    Input input{world};

    // A shown object with a sprite, a collider and a click counter.
    ClickCounter& button(const std::string& name, ObjRef parent, Vec3 position, Vec2 size, int depth);
};

}  // namespace eng::test
