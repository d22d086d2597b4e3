/*
 * Clicks a button's dispatcher in a small scene and checks who was called with what. Clicks arrive
 * as "OnClick" messages, and receiver components on the objects append each call that reaches them
 * to one shared list, which the tests compare with the expected object, method and arguments.
 * Later cases rewire the button through MyMethod::setBm and setBmExec. The last case fills the
 * component's fields from a JSON template in a world of its own.
 */
#include "core/BtnMng.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/MyMethod.h"
#include "engine/scene/ClassBuilder.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestWorld.h"

namespace {

using Target = MyDT::EnumBtnTarget;

struct Received {
    std::string object, method;
    eng::Args args;
    // Separates a call that got an empty array from a call that got nothing, since args is empty
    // in both.
    bool withArray;
    friend bool operator==(const Received&, const Received&) = default;
};
std::vector<Received> g_received;

// Stands for any handler a button can reach: one that takes the array, one that takes nothing.
class Receiver : public eng::Component {
    ENG_COMPONENT(Receiver, eng::Component)
public:
    void onArgs(const eng::Args& a) { g_received.push_back({object().name(), "onArgs", a, true}); }
    void closeFooterMenu(const eng::Args& a) { g_received.push_back({object().name(), "closeFooterMenu", a, true}); }
    void goToNextScene() { g_received.push_back({object().name(), "goToNextScene", {}, false}); }
};

ENG_DEFINE_COMPONENT(Receiver)

void Receiver::describe(eng::ClassBuilder<Receiver>& b) {
    // A button names its handler by string, so these strings must match what the tests put in
    // strFuncName.
    b.method("onArgs", &Receiver::onArgs);
    b.method("closeFooterMenu", &Receiver::closeFooterMenu);
    b.method("goToNextScene", &Receiver::goToNextScene);
}

// The managers a button can address, each carrying a receiver, and a button inside a panel.
class BtnMngTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is global and outlives the fixture, so calls from an earlier test would
        // otherwise be counted here.
        g_received.clear();
        // Object names differ from their tags, so a recorded "Mgr" shows which object was hit.
        // "Named" has an empty tag and is addressed through strTOName.
        for (auto [name, tag] : {std::pair{"App", "AppManager"}, {"Mgr", "SceneManager"}, {"Social", "SocialManager"},
                                 {"Bg", "BgScript"}, {"Named", ""}})
            addReceiver(w.createObject(name), tag);
        panel = addReceiver(w.createObject("Panel"), "");
        // The button sits under Panel, which is what the Parrent kind resolves to, and carries a
        // receiver itself for the Self kind.
        button = addReceiver(w.createObject("Button", panel), "");
        btn = button->addComponent<BtnMng>();
    }
    eng::ObjRef addReceiver(eng::ObjRef o, const std::string& tag) {
        o->setTag(tag);
        o->addComponent<Receiver>();
        return o;
    }
    void click() { w.sendMessage(button, "OnClick"); }

    eng::test::TestWorld w;
    eng::ObjRef panel, button;
    BtnMng* btn = nullptr;
};

TEST_F(BtnMngTest, EachTargetKindReachesItsObject) {
    struct Case {
        Target kind;
        const char* expected;
    };
    for (auto c : {Case{Target::AppManager, "App"}, Case{Target::SceneManager, "Mgr"},
                   Case{Target::SocialManager, "Social"}, Case{Target::Other, "Named"}, Case{Target::Self, "Button"},
                   Case{Target::Parrent, "Panel"}, Case{Target::BgScript, "Bg"}}) {
        SCOPED_TRACE(c.expected);
        g_received.clear();
        btn->strFuncName = "onArgs";
        btn->strArrArg = {"x"};
        btn->BtnTarget = c.kind;
        // Set for every kind, though only Other may lead to "Named"; the remaining kinds must
        // ignore it.
        btn->strTOName = "Named";
        click();
        EXPECT_EQ(g_received, (std::vector<Received>{{c.expected, "onArgs", {"x"}, true}}));
        EXPECT_EQ(btn->goTarget->name(), c.expected);
    }
}

TEST_F(BtnMngTest, ATargetThatIsNotThereGetsNothing) {
    btn->strFuncName = "onArgs";
    btn->BtnTarget = Target::Self;
    click();
    ASSERT_EQ(g_received.size(), 1u);

    // No shown object carries the tag: a hidden one does not count.
    w.find("Bg")->setActive(false);
    btn->BtnTarget = Target::BgScript;
    click();
    EXPECT_EQ(g_received.size(), 1u);
    // A failed lookup empties goTarget instead of leaving Button there from the click before, and
    // no message goes out, so the engine log stays free of complaints.
    EXPECT_FALSE(btn->goTarget);
    EXPECT_FALSE(w.log.engineHas("SendMessage"));

    btn->BtnTarget = Target::Other;
    btn->strTOName = "Nobody";
    click();
    EXPECT_EQ(g_received.size(), 1u);

    // A kind outside the table keeps the last target.
    btn->BtnTarget = Target::Self;
    click();
    btn->BtnTarget = static_cast<Target>(9);
    click();
    // One call from the first click, one from the second Self click and one from kind 9, which
    // reuses Button; the two failed lookups added none.
    EXPECT_EQ(g_received.size(), 3u);
    EXPECT_EQ(g_received.back().object, "Button");
}

TEST_F(BtnMngTest, IgnoredClicksAndMissingReceivers) {
    btn->BtnTarget = Target::SceneManager;
    click();  // no method name
    EXPECT_TRUE(g_received.empty());

    btn->strFuncName = "onArgs";
    // While this flag is set a click is dropped, and the click does not reset it, so the button
    // stays dead until other code clears the flag.
    btn->bBtnActCommonFlg = true;
    click();
    EXPECT_TRUE(g_received.empty());
    EXPECT_TRUE(btn->bBtnActCommonFlg);

    btn->strFuncName = "noSuchMethod";
    btn->bBtnActCommonFlg = false;
    click();
    EXPECT_TRUE(g_received.empty());
    // Here the target was found but has no such method, so the message is sent and the engine logs
    // the miss.
    EXPECT_TRUE(w.log.engineHas("SendMessage noSuchMethod has no receiver on Mgr"));
}

TEST_F(BtnMngTest, AnEmptyArrayIsSentAsNoArgument) {
    btn->BtnTarget = Target::SceneManager;
    btn->strFuncName = "goToNextScene";
    click();
    btn->strFuncName = "onArgs";  // a handler that takes the array gets an empty one
    click();
    EXPECT_EQ(g_received, (std::vector<Received>{{"Mgr", "goToNextScene", {}, false}, {"Mgr", "onArgs", {}, true}}));
}

TEST_F(BtnMngTest, AWaitingButtonSendsOncePerClick) {
    btn->BtnTarget = Target::SceneManager;
    btn->strFuncName = "onArgs";
    // fWaitSecond keeps its default, which the checks place between 0.45 and 0.55 s. The clicks at
    // 0 and 0.2 s each get their own send: none by 0.45, one by 0.55, two by 0.75, and still two a
    // second later.
    btn->bWait = true;
    btn->bBtnActCommonFlg = false;
    click();
    w.runSeconds(0.2);
    click();
    w.runSeconds(0.25);
    EXPECT_TRUE(g_received.empty());
    w.runSeconds(0.1);  // 0.55 s after the first click
    EXPECT_EQ(g_received.size(), 1u);
    w.runSeconds(0.2);
    EXPECT_EQ(g_received.size(), 2u);
    w.runSeconds(1.0);
    EXPECT_EQ(g_received.size(), 2u);
}

TEST_F(BtnMngTest, TheDelayedSendUsesTheSettingsOfTheMomentAndTheTargetOfTheClick) {
    btn->BtnTarget = Target::SceneManager;
    btn->strFuncName = "onArgs";
    btn->bWait = true;
    click();
    // Changes every setting while the send is pending. Method and array are read when the send
    // happens, but the target was fixed by the click, so Mgr and not Button gets "closeFooterMenu"
    // with "late".
    MyMethod::setBm(button, "closeFooterMenu", Target::Self, {"late"}, false);
    w.runSeconds(0.6);
    EXPECT_EQ(g_received, (std::vector<Received>{{"Mgr", "closeFooterMenu", {"late"}, true}}));
}

TEST_F(BtnMngTest, SetBmRewiresTheButton) {
    // The empty second string must arrive as an element of its own, giving an array of two.
    MyMethod::setBm(button, "closeFooterMenu", Target::SceneManager, {"Search", ""}, false);
    click();
    MyMethod::setBm(button, "goToNextScene", Target::SceneManager, {}, false);
    EXPECT_TRUE(btn->strArrArg.empty());
    click();
    EXPECT_EQ(g_received, (std::vector<Received>{{"Mgr", "closeFooterMenu", {"Search", ""}, true},
                                                 {"Mgr", "goToNextScene", {}, false}}));

    // An empty name is refused before any field is written: target and wait flag keep their values
    // too, although this call passes others.
    MyMethod::setBm(button, "", Target::Self, {"x"}, true);  // no name: unchanged
    EXPECT_EQ(btn->strFuncName, "goToNextScene");
    EXPECT_EQ(btn->BtnTarget, Target::SceneManager);
    EXPECT_FALSE(btn->bWait);

    MyMethod::setBm(panel, "onArgs", Target::Self, {}, false);  // no dispatcher there
    EXPECT_TRUE(w.log.engineHas("setBm"));
}

TEST_F(BtnMngTest, SetBmExecClearsTheCallersVariablesAndSetBmDoesNot) {
    std::string name = "onArgs";
    auto kind = Target::Parrent;
    eng::Args args{"a"};
    bool wait = true;
    MyMethod::setBm(button, name, kind, args, wait);
    EXPECT_EQ(name, "onArgs");
    EXPECT_EQ(args, (eng::Args{"a"}));
    EXPECT_TRUE(wait);

    // Writes the same fields as setBm, then resets name, args and wait through the caller's
    // variables; kind alone keeps its value. A caller must not count on those three afterwards.
    MyMethod::setBmExec(button, name, kind, args, wait);
    EXPECT_EQ(btn->strFuncName, "onArgs");
    EXPECT_EQ(btn->BtnTarget, Target::Parrent);
    EXPECT_EQ(btn->strArrArg, (eng::Args{"a"}));
    EXPECT_TRUE(btn->bWait);
    EXPECT_EQ(name, "");
    EXPECT_TRUE(args.empty());
    EXPECT_FALSE(wait);
    EXPECT_EQ(kind, Target::Parrent);
}

class BtnMngTemplate : public eng::test::GameTest {};

TEST_F(BtnMngTemplate, SetsEveryField) {
    // The stream is a temporary, closed at the end of this statement, so the template is complete
    // on disk before the world reads it. The number 3 in BtnTarget must come out as Other.
    std::ofstream(dataDir / "Btn.json") << R"({ "name": "Btn", "components": [ { "class": "BtnMng",
        "strFuncName": "onArgs", "strArrArg": ["a", "b"], "BtnTarget": 3, "strTOName": "Far",
        "bWait": true, "fWaitSecond": 0.25, "bBtnActCommonFlg": true } ] })";
    auto& w = makeWorld(dataDir.string());
    auto obj = w.instantiate("Btn");
    ASSERT_TRUE(obj);
    auto* b = obj->getComponent<BtnMng>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->strFuncName, "onArgs");
    EXPECT_EQ(b->strArrArg, (eng::Args{"a", "b"}));
    EXPECT_EQ(b->BtnTarget, Target::Other);
    EXPECT_EQ(b->strTOName, "Far");
    EXPECT_TRUE(b->bWait);
    EXPECT_FLOAT_EQ(b->fWaitSecond, 0.25f);
    EXPECT_TRUE(b->bBtnActCommonFlg);
}

}  // namespace
