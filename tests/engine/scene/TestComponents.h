#pragma once
// Small components that record what the world does to them.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/World.h"

namespace eng::test {

// Every recorder appends to one shared journal, so tests can check the order of events.
std::vector<std::string>& journal();

class Recorder : public Component {
    ENG_COMPONENT(Recorder, Component)
public:
    std::string label = "r";
    int count = 0;
    ObjRef other;
    Args lastArgs;

    void awake() override { journal().push_back(label + ".awake"); }
    void start() override { journal().push_back(label + ".start"); }
    void update() override { journal().push_back(label + ".update"); }
    void onEnable() override { journal().push_back(label + ".enable"); }
    void onDisable() override { journal().push_back(label + ".disable"); }
    void onDestroy() override { journal().push_back(label + ".destroy"); }

    void ping() { journal().push_back(label + ".ping"); ++count; }
    void take(const Args& a) { lastArgs = a; journal().push_back(label + ".take" + std::to_string(a.size())); }
    void onlyWithArg(int v) { journal().push_back(label + ".int" + std::to_string(v)); }
    void destroySelf() {
        World::current().destroy(gameObject());
        // Still safe: the memory stays until the end of the frame.
        journal().push_back(label + ".after-destroy " + (gameObject() ? "alive" : "gone"));
    }

    Routine scSteps();
    Routine scHello();
    Routine scWithText(std::string s);
    Routine scWithThree(int n, float f, std::string s);
    Routine scWithFlag(bool b, int n);
};

class DerivedRecorder : public Recorder {
    ENG_COMPONENT(DerivedRecorder, Recorder)
public:
    Routine scHello();
    Routine scWithFlag(bool b, int n);
};

class Holder : public Component {
    ENG_COMPONENT(Holder, Component)
public:
    ObjRef target;
    CompRef<Recorder> recorder;
    std::vector<ObjRef> list;
    int number = 0;
    float ratio = 0;
    std::string text;
    Color tint;
    CompRef<Holder> same;  // a reference to its own kind must not stall building the tables
};

void registerTestComponents();

}  // namespace eng::test
