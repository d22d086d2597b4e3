// The single-instance rule of the persistent core components.
#include <gtest/gtest.h>

#include <functional>

#include "core/AppManager.h"
#include "core/MyDebugView.h"
#include "core/PPManager.h"
#include "tests/core/CoreFixture.h"

namespace eng::test {
namespace {

class PersistentRule : public CoreTest {};

std::size_t countNamed(const World& w, const std::string& name) {
    std::size_t n = 0;
    // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
    for (auto& o : w.allObjects(true)) n += o->name() == name;
    return n;
}

// Holds a function instead of a pointer, because the instance is null until the entry scene loads
// and has to be looked up anew at each check.
struct Persistent {
    const char* object;
    std::function<Component*()> instance;
};

const Persistent kPersistent[] = {
    {"AppManager", [] { return static_cast<Component*>(AppManager::instance()); }},
    {"PPManager", [] { return static_cast<Component*>(PPManager::instance()); }},
    {"MyDebugView", [] { return static_cast<Component*>(MyDebugView::Instance()); }},
};

TEST_F(PersistentRule, NoInstanceBeforeTheEntrySceneAndOneAfter) {
    // Builds the world without loading a scene, so the null checks run before any component
    // exists.
    makeWorld(coreFixtureDir());
    for (auto& p : kPersistent) EXPECT_EQ(p.instance(), nullptr) << p.object;
    world().loadSceneNow("Holders");
    for (auto& p : kPersistent) {
        // An assertion that stops the test, because the next lines dereference the instance.
        ASSERT_NE(p.instance(), nullptr) << p.object;
        EXPECT_EQ(p.instance()->object().name(), p.object);
        EXPECT_TRUE(p.instance()->object().persistent()) << p.object;
    }
}

TEST_F(PersistentRule, SurvivesSceneLoadsWithItsObject) {
    TestWorld& w = holders();
    AppManager::instance()->iNextStgNum = 12;
    w.loadScene("Other");
    w.step();
    // Stops here if the scene did not change; otherwise the survival checks below would pass
    // without proving anything.
    ASSERT_EQ(w.activeScene(), "Other");
    for (auto& p : kPersistent) EXPECT_EQ(countNamed(w, p.object), 1u) << p.object;
    EXPECT_EQ(countNamed(w, "MiddleObj"), 0u);  // the scene's own objects went
    EXPECT_TRUE(w.at("AppManager/Extra"));      // the persistent object kept its children
    EXPECT_EQ(AppManager::instance()->iNextStgNum, 12);
}

TEST_F(PersistentRule, SecondCopyRemovesItsOwnObjectAndLeavesTheFirstUntouched) {
    TestWorld& w = holders();
    // Addresses taken before the reload, so the comparison below detects a copy that took over as
    // the instance.
    Component* first[3];
    for (int i = 0; i < 3; ++i) first[i] = kPersistent[i].instance();
    AppManager* app = AppManager::instance();
    // Marks the first instance with values that would be lost if the reload replaced it or
    // overwrote its fields.
    app->strLoadScene = "MyPage";
    app->iChallengeChapter = 3;
    app->fBGMVolme = 0.25f;

    w.loadSceneNow("Holders");  // the entry scene again: a copy of every persistent object

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kPersistent[i].instance(), first[i]) << kPersistent[i].object;
        EXPECT_EQ(countNamed(w, kPersistent[i].object), 1u) << kPersistent[i].object;
    }
    // Extra is a child of AppManager, so a count of 1 shows that the copy's children were removed
    // along with it.
    EXPECT_EQ(countNamed(w, "Extra"), 1u);  // the copy went with everything on it
    EXPECT_EQ(app->strLoadScene, "MyPage");
    EXPECT_EQ(app->iChallengeChapter, 3);
    EXPECT_EQ(app->fBGMVolme, 0.25f);
    // Gives a leftover copy the chance to start, which must not change the instance.
    w.step();  // the copies never start
    EXPECT_EQ(AppManager::instance(), app);
}

TEST_F(PersistentRule, ACopyMadeByCodeIsRemovedToo) {
    TestWorld& w = holders();
    ObjRef extra = w.createObject("LateApp");
    extra->addComponent<AppManager>();
    // The reference turns false as soon as addComponent returns, with no step in between. Code
    // that adds a second copy must not use the object afterwards.
    EXPECT_FALSE(extra);
    EXPECT_EQ(countNamed(w, "LateApp"), 0u);
    EXPECT_EQ(AppManager::instance()->object().name(), "AppManager");
}

}  // namespace
}  // namespace eng::test
