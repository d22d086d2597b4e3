/*
 * Tests how templates and scenes are turned into objects, and what remains when that fails.
 * Templates are built at once by instantiate, while loadScene only asks for a scene and the next
 * step carries it out; loadSceneNow does it inside the call. Failures are checked through the
 * engine log and by looking for objects that should or should not be there. The recorders' journal
 * shows which components woke, stepped or were destroyed.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/engine/scene/TestComponents.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

struct Loading : ::testing::Test {
    // The journal is shared by all tests in the program, so entries of an earlier test would
    // otherwise be taken for this one's.
    void SetUp() override { journal().clear(); }
    TestWorld w;
};

TEST_F(Loading, TemplateInstanceIsACopyWithReferencesWiredAndAwakeAfterwards) {
    auto a = w.instantiate("scene/Panel");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "Panel(Clone)");
    auto* h = a->getComponent<Holder>();
    EXPECT_EQ(h->target, a->findChild("Window/Label"));
    ASSERT_TRUE(h->recorder);
    // The label comes from the file. The journal check below expects win.awake and not the default
    // r.awake, so fields must be filled in before awake runs.
    EXPECT_EQ(h->recorder->label, "win");
    ASSERT_EQ(h->list.size(), 3u);
    EXPECT_EQ(h->list[0], a);
    // An empty reference keeps its place in the list, which is why the size is still 3.
    EXPECT_FALSE(h->list[2]);
    EXPECT_EQ(h->number, 7);
    EXPECT_FLOAT_EQ(h->ratio, 0.5f);
    EXPECT_EQ(h->text, "事件");
    // Colour channels are stored as fractions of 255, so an alpha of 128 becomes about 0.502.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->same.get(), h);
    EXPECT_EQ(a->findChild("Window")->localPosition, (Vec3{10, 20, 0}));
    EXPECT_FALSE(a->findChild("Window/Label")->activeSelf());
    // The recorder saw its reference already wired when it woke.
    EXPECT_EQ(journal().front(), "win.awake");

    auto b = w.instantiate("scene/Panel");
    EXPECT_NE(a, b);
    // The second copy must point at its own label; a reference resolved once and shared would lead
    // into the first copy.
    EXPECT_EQ(b->getComponent<Holder>()->target, b->findChild("Window/Label"));
}

TEST_F(Loading, NestedTemplatesKeepTheirReferencesInsideTheCopy) {
    auto o = w.instantiate("scene/Outer");
    ASSERT_TRUE(o);
    auto inner = o->findChild("Inner");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->localPosition, (Vec3{1, 2, 0}));
    EXPECT_EQ(inner->getComponent<Holder>()->target, o->findChild("Inner/Window/Label"));
    // This holder sits outside the nested template but refers to an object within it, so the
    // reference can be resolved only against the expanded tree.
    EXPECT_EQ(o->findChild("Pointer")->getComponent<Holder>()->target, o->findChild("Inner/Window/Label"));
}

TEST_F(Loading, RefusedFilesNameTheFileAndThePlace) {
    struct Case {
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"scene/UnknownClass", "scene/UnknownClass.json: Bad/Deep (NoSuchWidget): unknown component class"},
        {"scene/UnknownField", "scene/UnknownField.json: Bad/Deep (Holder): unknown field \"colour\""},
        {"scene/BrokenRef", "scene/BrokenRef.json: Bad/Deep (Holder).target: broken reference \"Nowhere/Else\""},
        {"scene/WrongKind", "scene/WrongKind.json: Bad/Deep (Holder).recorder: broken reference \".\" (no Recorder"},
        {"scene/BadValue", "scene/BadValue.json: Bad (Holder).number:"},
        {"scene/SelfNest", "contains itself"},
        {"scene/Missing", "scene/Missing.json: no such resource"},
    };
    for (auto& c : cases) {
        // Cleared for each case, so that a message left by an earlier file cannot satisfy the
        // check.
        w.log.clear();
        EXPECT_FALSE(w.instantiate(c.file)) << c.file;
        EXPECT_TRUE(w.log.engineHas(c.says)) << c.file << " said: " << (w.log.engine().empty() ? "" : w.log.engine().back());
    }
    EXPECT_TRUE(w.roots().empty());  // nothing half-built is left
}

TEST_F(Loading, PathsThatLeaveTheResourceRootAreRefused) {
    // Covers steps to a parent, also in the middle of a path, absolute paths, an empty segment, a
    // drive letter and a backslash.
    for (const char* p : {"../secret", "/etc/passwd", "scene/../../x", "a//b", "C:/x", "a\\b", ""}) {
        EXPECT_FALSE(Resources::isConfined(p)) << p;
        EXPECT_FALSE(w.resources().resolve(p, ResourceKind::Json)) << p;
    }
    // Ordinary paths must still pass, or a check that refuses everything would satisfy the loop
    // above.
    EXPECT_TRUE(Resources::isConfined("CSV/stg1_6"));
    EXPECT_TRUE(w.resources().resolve("scene/Panel", ResourceKind::Json));
}

TEST_F(Loading, TwoLoadsInOneFrameLoadOnlyTheLast) {
    ASSERT_TRUE(w.loadSceneNow("One"));
    w.loadScene("Two");
    w.loadScene("Three");
    w.step();
    EXPECT_EQ(w.activeScene(), "Three");
    // The first request is replaced before the step, so scene Two is not even begun.
    EXPECT_FALSE(w.log.traceHas("scene Two"));
    EXPECT_TRUE(w.find("Three"));
    EXPECT_FALSE(w.find("Keeper"));
}

// A misspelt, missing or broken scene leaves the player in the current one, with one line
// saying why; an empty name does not cancel a load already asked for.
TEST_F(Loading, ASceneThatCannotBeBuiltKeepsTheCurrentOne) {
    for (const char* bad : {"Nowhere", "Broken", "../Scenes/One"}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(w.loadSceneNow("One"));
        w.log.clear();
        w.loadScene(bad);
        w.step();
        EXPECT_EQ(w.activeScene(), "One");
        EXPECT_TRUE(w.find("Keeper")) << "the current scene's objects stay";
        const auto& lines = w.log.engine();
        // Counts the lines that begin with this text; rfind with position 0 can match only at the
        // start. The refusal must be reported exactly once.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("scene refused, the current one stays", 0) == 0; }),
                  1);
        // The immediate form must refuse the same names and leave the scene alone too.
        EXPECT_FALSE(w.loadSceneNow(bad));
        EXPECT_TRUE(w.find("Keeper"));
    }
    w.loadScene("Two");
    w.loadScene("");
    w.step();
    EXPECT_EQ(w.activeScene(), "Two");
}

TEST_F(Loading, PersistentObjectsAndTheirRoutinesSurviveALoad) {
    ASSERT_TRUE(w.loadSceneNow("One"));
    auto keeper = w.find("Keeper");
    w.markPersistent(keeper);
    auto* r = keeper->getComponent<Recorder>();
    // The first step runs here, before the load; the later ones must come after it, in the new
    // scene.
    r->startRoutine("scSteps");
    w.loadScene("Two");
    w.step();
    EXPECT_EQ(w.activeScene(), "Two");
    EXPECT_TRUE(keeper);
    // A single match shows that the old scene's tagged object is gone and not merely joined by the
    // new one.
    EXPECT_EQ(w.findAllWithTag("SceneManager").size(), 1u);
    EXPECT_EQ(w.findWithTag("SceneManager")->getComponent<Recorder>()->label, "two");
    EXPECT_EQ(w.findWithTag("SceneManager")->getComponent<Recorder>()->other, w.find("Extra"));
    // One second is well past the routine's half-second wait, so its last step has had time to
    // run.
    w.runSeconds(1);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "keeper.step3"), journal().end());
    EXPECT_NE(std::find(journal().begin(), journal().end(), "one.destroy"), journal().end());
}

}  // namespace
}  // namespace eng::test
