/*
 * Tests the life of objects and components: waking, starting, destroying, finding, messaging and
 * reparenting. Recorders write their events to the shared journal, and the tests compare it with
 * an exact list. On an object that is shown, addComponent runs awake and enable before it returns,
 * while start and update wait for the next step. Destroying empties the handles at once, but the
 * memory stays until the frame ends.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/TestComponents.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

// Its start adds a recorder, as the game manager's start attaches the stage.
class Spawner : public Component {
    ENG_COMPONENT(Spawner, Component)
public:
    void start() override {
        journal().push_back("spawner.start");
        // Awake and enable run inside addComponent, before the label is set, so they are recorded
        // as "r" and the later events as "extra".
        object().addComponent<Recorder>()->label = "extra";
    }
};
ENG_DEFINE_COMPONENT(Spawner)
void Spawner::describe(ClassBuilder<Spawner>&) {}

struct Objects : ::testing::Test {
    void SetUp() override { journal().clear(); }
    TestWorld w;
    // The label is set after addComponent returns. On a shown object the first two entries
    // therefore read r.awake and r.enable; under a hidden parent waking is put off, and they carry
    // the given label.
    Recorder* make(const std::string& label, ObjRef parent = {}) {
        auto o = w.createObject(label, parent);
        auto* r = o->addComponent<Recorder>();
        r->label = label;
        return r;
    }
};

TEST_F(Objects, LifecycleOrderOfOneComponent) {
    auto* r = make("a");
    w.step();
    w.step();
    // No step follows: disable and destroy are expected in the journal as soon as this call
    // returns.
    w.destroy(r->gameObject());
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.awake", "r.enable", "a.start", "a.update", "a.update",
                                                   "a.disable", "a.destroy"}));
}

TEST_F(Objects, HiddenObjectsWakeAndStartOnlyWhenShown) {
    auto parent = w.createObject("p");
    // Hidden before the child is made, so that the child's recorder cannot wake inside
    // addComponent.
    parent->setActive(false);
    make("c", parent);
    w.step();
    EXPECT_TRUE(journal().empty());
    parent->setActive(true);
    w.step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"c.awake", "c.enable", "c.start", "c.update"}));
}

TEST_F(Objects, DestroyTakesEffectAtOnceButMemoryLastsTheFrame) {
    auto* r = make("icon");
    auto handle = r->gameObject();
    auto child = w.createObject("child", handle);
    // A typed component reference has to become empty together with the object handles, although
    // the component's memory is still there.
    CompRef<Recorder> cref(r);
    w.destroy(handle);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    EXPECT_FALSE(cref);
    EXPECT_FALSE(w.find("icon"));
    w.destroy(handle);  // through an empty handle: nothing
    w.destroy(ObjRef{});
    w.step();
    EXPECT_FALSE(handle);
}

TEST_F(Objects, AComponentDestroyingItsOwnObjectInAHandlerReturnsSafely) {
    auto* r = make("self");
    auto handle = r->gameObject();
    // The handler destroys its own object and then still reads its label and asks for its object,
    // which works because the memory outlives the call.
    w.sendMessage(handle, "destroySelf");
    EXPECT_EQ(journal().back(), "self.after-destroy gone");
    w.step();
    EXPECT_FALSE(handle);
}

TEST_F(Objects, IconDestroyedAndRecreatedUnderTheSameNameIsFoundAsTheNewOne) {
    auto* old = make("Icon");
    // A destroyed object is no longer found by name, so the second Icon is the only match even
    // before the frame ends.
    w.destroy(old->gameObject());
    auto* fresh = make("Icon");
    fresh->label = "fresh";
    auto found = w.find("Icon");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getComponent<Recorder>()->label, "fresh");
    // A slot is not reused before the end of the frame, nor by stale handles after it.
    w.step();
    EXPECT_EQ(w.find("Icon")->getComponent<Recorder>()->label, "fresh");
}

TEST_F(Objects, FindingByNamePathAndTagInBothForms) {
    auto root = w.createObject("Root");
    auto win = w.createObject("Window", root);
    auto label = w.createObject("Label1", win);
    label->setTag("Marked");
    auto hidden = w.createObject("Hidden", root);
    hidden->setTag("Marked");
    hidden->setActive(false);

    EXPECT_EQ(w.find("Label1"), label);
    EXPECT_EQ(w.find("Root/Window/Label1"), label);
    EXPECT_FALSE(w.find("Hidden"));                     // by name: shown only
    EXPECT_EQ(root->findChild("Hidden"), hidden);       // by path below: hidden too
    EXPECT_EQ(root->findChild("Window/Label1"), label);
    EXPECT_FALSE(root->findChild("Window/Nope"));
    // The search by tag leaves out hidden objects unless its second argument is true.
    EXPECT_EQ(w.findAllWithTag("Marked").size(), 1u);
    EXPECT_EQ(w.findAllWithTag("Marked", true).size(), 2u);
    EXPECT_EQ(w.findWithTag("Marked"), label);
}

TEST_F(Objects, MessagesReachEveryComponentWithTheMember) {
    auto o = w.createObject("m");
    auto* a = o->addComponent<Recorder>();
    a->label = "a";
    auto* b = o->addComponent<Recorder>();
    b->label = "b";
    // A component without the member is passed over; it neither stops the message nor adds an
    // entry.
    o->addComponent<Holder>();
    journal().clear();
    // The outer Arg wraps the whole string array as one argument, so the handler sees two entries
    // and records take2.
    EXPECT_TRUE(w.sendMessage(o, "take", Arg(Args{"x", "y"})));
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.take2", "b.take2"}));
    // Without argument a string-array handler receives the empty array.
    journal().clear();
    w.sendMessage(o, "take");
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.take0", "b.take0"}));
    EXPECT_TRUE(a->lastArgs[5].empty());  // reading past the end is safe
    // An argument for a member without parameter is dropped.
    journal().clear();
    w.sendMessage(o, "ping", Arg(Args{"x"}));
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.ping", "b.ping"}));
    EXPECT_FALSE(w.sendMessage(o, "nobodyHasThis"));
    EXPECT_EQ(w.log.engineCount("nobodyHasThis"), 1u);
}

TEST_F(Objects, AComponentAddedDuringTheStartPassStartsInTheSamePass) {
    auto o = w.createObject("spawner");
    o->addComponent<Spawner>();
    journal().clear();
    w.step();
    // The recorder is added while the start pass is running, yet it starts and updates within the
    // same step.
    EXPECT_EQ(journal(), (std::vector<std::string>{"spawner.start", "r.awake", "r.enable", "extra.start",
                                                   "extra.update"}));
}

TEST_F(Objects, ReparentingKeepsWorldPositionWhenAsked) {
    auto a = w.createObject("a");
    a->localPosition = {100, 50, 0};
    a->localScale = {2, 2, 1};
    auto b = w.createObject("b");
    b->localPosition = {10, 10, 0};
    b->setParent(a, true);
    EXPECT_NEAR(b->worldPosition().x, 10, 1e-4);
    // Keeping the world position means a local x of (10 - 100) / 2 = -45 under a parent at 100
    // with scale 2.
    EXPECT_NEAR(b->localPosition.x, -45, 1e-4);
    auto c = w.createObject("c");
    c->localPosition = {10, 10, 0};
    c->setParent(a, false);
    // Here the local position is kept, so the world x becomes 100 + 10 * 2 = 120.
    EXPECT_NEAR(c->worldPosition().x, 120, 1e-4);
    // The object c is already a child of a, so this would close a loop; a must stay without a
    // parent.
    a->setParent(c);  // a cycle is refused
    EXPECT_FALSE(a->parent());
}

}  // namespace
}  // namespace eng::test
