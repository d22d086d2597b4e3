// Scene-object helpers: placing templates under holders, children, tags and rounding.
#include <gtest/gtest.h>

#include "core/MyMethod.h"
#include "core/TransformExtension.h"
#include "tests/core/CoreFixture.h"

namespace eng::test {
namespace {

// Googletest builds a new fixture object for each test, so unloads starts at zero every time.
class MyMethodTest : public CoreTest {
protected:
    // Counts unloadUnused() calls of the current world.
    int unloads = 0;
    TestWorld& holdersCountingUnloads() {
        TestWorld& w = holders();
        // The hook is added only after holders() has returned, so unloads during the set-up of the
        // scene are not counted.
        w.resources().addUnloadHook([this] { ++unloads; });
        return w;
    }
};

// Keeps the order of the list, which the comparisons below rely on. Each handle is dereferenced,
// so the list must hold no empty ones.
std::vector<std::string> names(const std::vector<ObjRef>& objs) {
    std::vector<std::string> out;
    for (auto& o : objs) out.push_back(o->name());
    return out;
}

TEST_F(MyMethodTest, SetObjPlacesUnderEachHolderAtScaleOneKeepingThePosition) {
    TestWorld& w = holders();
    for (const char* pos : {"Top", "Middle", "Bottom"}) {
        ObjRef kept;
        ObjRef made = MyMethod::setObj("Common/TalkMenu", pos, kept);
        ASSERT_TRUE(made) << pos;
        EXPECT_EQ(made, kept) << pos;
        EXPECT_EQ(made->name(), "TalkMenu(Clone)");
        EXPECT_EQ(made->parent(), w.at(std::string(pos) + "Obj")) << pos;
        EXPECT_EQ(made->localScale, (Vec3{1, 1, 1})) << pos;
        EXPECT_EQ(made->localPosition, (Vec3{10, -20, 0})) << pos;
    }
    // The loop has already left one object under "MiddleObj" from its second pass, so this call
    // brings the count to two.
    MyMethod::setObj("Common/TalkMenu", "Middle");  // the form that keeps nothing
    EXPECT_EQ(w.at("MiddleObj")->childCount(), 2u);
}

TEST_F(MyMethodTest, SetObjWithoutSuchHolderOrTemplate) {
    TestWorld& w = holders();
    ObjRef kept;
    ObjRef made = MyMethod::setObj("Common/TalkMenu", "Nowhere", kept);
    ASSERT_TRUE(made);  // made, but left where it was instantiated
    EXPECT_FALSE(made->parent());
    EXPECT_TRUE(w.log.engineHas("setParrent: no parent"));
    // kept is handed in again after the call above, to show that a missing template leaves it
    // empty instead of holding on to an earlier object.
    EXPECT_FALSE(MyMethod::setObj("Common/Missing", "Middle", kept));
    EXPECT_FALSE(kept);
    EXPECT_EQ(w.at("MiddleObj")->childCount(), 0u);
}

TEST_F(MyMethodTest, SetParrentForms) {
    TestWorld& w = holders();
    ObjRef child = w.at("Bg");
    ObjRef parent = w.at("MiddleObj");
    child->localPosition = {5, 6, 0};
    // A scale other than one, so that the reset to one by the two-argument form can be seen while
    // the position stays.
    child->localScale = {4, 4, 1};
    MyMethod::setParrent(child, parent);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->localPosition, (Vec3{5, 6, 0}));
    EXPECT_EQ(child->localScale, (Vec3{1, 1, 1}));

    ObjRef top = w.at("TopObj");
    // The first three numbers are the scale and the last three the position.
    MyMethod::setParrent(child, top, 2, 3, 1, 7, 8, 0);
    EXPECT_EQ(child->parent(), top);
    EXPECT_EQ(child->localScale, (Vec3{2, 3, 1}));
    EXPECT_EQ(child->localPosition, (Vec3{7, 8, 0}));

    ObjRef none;
    MyMethod::setParrent(child, none);  // a missing parent moves nothing
    EXPECT_EQ(child->parent(), top);
}

TEST_F(MyMethodTest, GetChildrenWithAndWithoutHiddenOnes) {
    TestWorld& w = holders();
    // The list starts with the parent itself and goes depth first. Without hidden objects, "A2x"
    // drops out along with its hidden parent "A2".
    EXPECT_EQ(names(MyMethod::GetChildren(w.at("Tree"), false)),
              (std::vector<std::string>{"Tree", "A", "A1", "C"}));
    EXPECT_EQ(names(MyMethod::GetChildren(w.at("Tree"), true)),
              (std::vector<std::string>{"Tree", "A", "A1", "A2", "A2x", "B", "C"}));
    EXPECT_TRUE(MyMethod::GetChildren(ObjRef{}, true).empty());
}

TEST_F(MyMethodTest, GetChildrenOfAMissingParentIndexesAsEmptyHandles) {
    TestWorld& w = holders();
    // The list is empty here, yet indexing it is allowed: an index past the end gives an empty
    // handle and a log line, so callers may index before they check.
    const auto missing = MyMethod::GetChildren(w.at("NoSuchHolder"), true);
    EXPECT_FALSE(missing[0]);
    EXPECT_FALSE(missing[1]);
    EXPECT_TRUE(w.log.engineHas("no entry 1 in a list of 0"));
    const auto tree = MyMethod::GetChildren(w.at("Tree"), false);
    EXPECT_EQ(tree[1], w.at("Tree/A"));
    // The tree's visible list has four entries, 0 to 3, so 4 is the first index past its end.
    EXPECT_FALSE(tree[4]);
}

TEST_F(MyMethodTest, CtrlChildShowsAndHidesByPath) {
    TestWorld& w = holders();
    MyMethod::ctrlChild(w.at("Tree"), "A/A2", true);
    EXPECT_TRUE(w.at("Tree/A/A2")->activeSelf());
    MyMethod::ctrlChild(w.at("Tree"), "A/A1", false);
    EXPECT_FALSE(w.at("Tree/A/A1")->activeSelf());
    MyMethod::ctrlChild(w.at("Tree"), "A/Nope", true);
    EXPECT_TRUE(w.log.engineHas("ctrlChild: no \"A/Nope\""));
}

TEST_F(MyMethodTest, RemovalHelpersUnloadUnusedResources) {
    TestWorld& w = holdersCountingUnloads();
    MyMethod::setDestroyTag("NoSuchTag");
    EXPECT_EQ(unloads, 1);  // nothing to destroy, still unloaded

    MyMethod::setDestroyTag("Light");  // the hidden "B" too
    EXPECT_FALSE(w.at("Tree/B"));
    EXPECT_FALSE(w.at("Tree/C"));
    EXPECT_EQ(unloads, 2);

    MyMethod::setDestroyObj(w.at("Bg"));
    EXPECT_FALSE(w.at("Bg"));
    EXPECT_EQ(unloads, 3);
    // Unlike a tag that matches nothing, an empty handle does not even cause an unload, so the
    // count stays at three.
    MyMethod::setDestroyObj(ObjRef{});  // nothing at all
    EXPECT_EQ(unloads, 3);
}

TEST_F(MyMethodTest, OffAndOnTag) {
    TestWorld& w = holdersCountingUnloads();
    MyMethod::setOnTag("Light");
    EXPECT_TRUE(w.at("Tree/B")->activeSelf());
    EXPECT_TRUE(w.at("Tree/C")->activeSelf());
    MyMethod::setOffTag("Light");
    EXPECT_FALSE(w.at("Tree/B")->activeSelf());
    EXPECT_FALSE(w.at("Tree/C")->activeSelf());
    // One unload for setOnTag and one for setOffTag, however many objects carry the tag.
    EXPECT_EQ(unloads, 2);
}

TEST_F(MyMethodTest, OffTagLeavesObjectsBelowAHiddenParent) {
    TestWorld& w = holders();
    w.at("Tree")->setActive(false);
    // "C" is hidden through its parent at this moment, so the call passes it by and its own active
    // flag stays set. It therefore shows again as soon as "Tree" does.
    MyMethod::setOffTag("Light");
    w.at("Tree")->setActive(true);
    EXPECT_TRUE(w.at("Tree/C")->activeInHierarchy());
}

TEST_F(MyMethodTest, ToHalfAdjustRoundsHalvesAwayFromZero) {
    struct Case { double value; int digits; double expected; };
    // The digits count decimal places, and a negative count rounds left of the point: 1234.5 with
    // -1 goes to the nearest ten, 1230. The value 0.125 is exact in binary, so it is a true half
    // at two places and becomes 0.13.
    const Case cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {0.125, 2, 0.13}, {0, 0, 0},
        {2.4, 0, 2}, {-2.4, 0, -2}, {1.005, 1, 1.0}, {-0.125, 2, -0.13}, {1234.5, -1, 1230},
    };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(MyMethod::ToHalfAdjust(c.value, c.digits), c.expected) << c.value << " " << c.digits;
}

TEST_F(MyMethodTest, LocalSettersAndAxisSetters) {
    TestWorld& w = holders();
    ObjRef bg = w.at("Bg");
    MyMethod::setLocalPosition(bg, 1, 2, 3);
    MyMethod::setLocalScale(bg, 4, 5, 6);
    EXPECT_EQ(bg->localPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(bg->localScale, (Vec3{4, 5, 6}));
    // An axis setter replaces one coordinate only: {1, 2, 3} becomes {9, 2, 3}, and the Y call
    // then starts from that.
    TransformExtension::SetLocalPositionX(bg, 9);
    EXPECT_EQ(bg->localPosition, (Vec3{9, 2, 3}));
    TransformExtension::SetLocalPositionY(bg, -7);
    EXPECT_EQ(bg->localPosition, (Vec3{9, -7, 3}));
    TransformExtension::SetLocalPositionX(ObjRef{}, 1);  // a missing object: nothing
}

}  // namespace
}  // namespace eng::test
