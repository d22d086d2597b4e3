/*
 * Builds the world the interface tests share and implements its recording components. Constructing
 * a UiWorld registers the component classes, creates the world and then installs the input; tests
 * add tappable objects with button() and read the recorders' public counters and times afterwards.
 */
#include "tests/engine/ui/ui_support.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiClasses.h"

namespace eng::test {

ENG_DEFINE_COMPONENT(ClickCounter)
ENG_DEFINE_COMPONENT(FinishReceiver)
ENG_DEFINE_COMPONENT(PauseRecorder)

void ClickCounter::describe(ClassBuilder<ClickCounter>& b) {
    b.field("hideOnClick", &ClickCounter::hideOnClick);
    b.method("OnClick", &ClickCounter::OnClick);
}

void ClickCounter::OnClick() {
    ++clicks;
    lastTime = world().time();
    // The tap is counted before anything is hidden, and an empty reference hides nothing.
    if (auto* o = hideOnClick.get()) o->setActive(false);
}

void PauseRecorder::describe(ClassBuilder<PauseRecorder>&) {}

void PauseRecorder::onApplicationPause(bool paused) { seen.push_back({paused, world().time()}); }

void FinishReceiver::describe(ClassBuilder<FinishReceiver>& b) { b.method("onDone", &FinishReceiver::onDone); }

void FinishReceiver::onDone() {
    ++calls;
    times.push_back(world().time());
}

// Passes the root through so that registration can run inside the initializer list, before the
// world is constructed.
static const std::string& registered(const std::string& root) {
    registerUiClasses();
    registerClass<ClickCounter>();
    registerClass<FinishReceiver>();
    registerClass<PauseRecorder>();
    return root;
}

UiWorld::UiWorld() : UiWorld(fixtureDir()) {}

UiWorld::UiWorld(const std::string& root) : world(registered(root)) { input.install(); }

ClickCounter& UiWorld::button(const std::string& name, ObjRef parent, Vec3 position, Vec2 size, int depth) {
    auto o = world.createObject(name, parent);
    o->localPosition = position;
    auto* s = o->addComponent<Sprite>();
    s->width = size.x;
    s->height = size.y;
    s->depth = depth;
    // The collider takes the sprite's size, so the tappable area matches the picture.
    o->addComponent<BoxCollider>()->size = size;
    return *o->addComponent<ClickCounter>();
}

}  // namespace eng::test
