// The bundled pack holds what the laboratory search addresses: its script loads and holds
// every talk the class opens, the back door's question on the two talks that ask it and the
// way out through the script's chain; both rooms, the door and ground zooms and item10's
// zoom have the children, tweens and bindings the class touches; every clip, item zoom, icon
// and caption line it uses exists.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "core/MyCSV.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenRotation.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

namespace {

// Upper end of both talk loops in the first test, and talk 22 must be absent. Adding a talk to the
// script therefore means raising this number too, and the new talk must then meet the rules on end
// rows.
constexpr int kTalks = 21;

// One button as the stage expects it: the path is looked up from the template's root, and method
// and args must equal the button's own. The whole argument list is compared in order, so an empty
// args requires a button that carries no arguments.
struct Binding {
    const char* path;
    const char* method;
    std::vector<std::string> args;
};

// A child only has to exist, while a button also needs its BtnMng, a collider and the exact
// message. With both lists empty, as for the two MoveBtn rows, the test only requires that the
// template can be instantiated.
struct TemplateNeed {
    const char* path;
    std::vector<const char*> children;
    std::vector<Binding> buttons;
};

const std::vector<TemplateNeed> kTemplates = {
    {"Bg/Bg11", {"1", "2", "LightEffect"}, {}},
    {"Bg/Bg12", {},
     {{"bg_saibai_memo815", "setBgCollider", {"bg_saibai_memo815"}}, {"tap_Door", "setBgCollider", {"tap_Door"}},
      {"kyuusensou_Col", "setBgCollider", {"kyuusensou_Col"}}, {"okutobira_Col", "setBgCollider", {"okutobira_Col"}},
      {"tap_Ground", "setBgCollider", {"tap_Ground"}}}},
    {"Still/Zm_saibaiDoor", {"lock_sun", "lock_sun_Shadow", "lock_moon", "lock_moon_Shadow"},
     {{"btnLeft", "handleMove", {"Left"}}, {"btnRight", "handleMove", {"Right"}}}},
    {"Still/Zm_saibaiGround", {"Ground1", "Ground2"}, {{"tap_ZmGround", "digGround", {}}}},
    {"ZmItem/ZmItem_item10", {}, {{"hariBtn/hari1", "setTyousinBtn", {}}, {"hariBtn/hari2", "setTansinBtn", {}}}},
    {"ZmItem/ZmItem_item9", {}, {{"gousei", "setItemGousei", {"item9"}}}},
    {"MoveBtn/tika9_kenkyusitu", {}, {}},
    {"MoveBtn/tika10_saibaisitu", {}, {}},
};

// Names without their folder: the test puts "Audio/" in front, so "nezi" is looked up as
// "Audio/nezi".
const std::vector<const char*> kClips = {"suiri2", "nezi", "keyopen", "zoom", "nuno", "kati1",
                                         "pikon1", "pikon2", "button", "get", "cancel"};

class LabSearchResources : public eng::test::GameTest {
protected:
    // Splits the whole script into talks on each call, then splits only the wanted talk into rows
    // and cells. An unknown number gives an empty grid, so a caller must know that the talk exists
    // before it takes a first or last row.
    MyCSV::Grid talk(int n) {
        const MyCSV::TalkList list = MyCSV::SplitCsvGridForList(script);
        auto it = list.find(n);
        return it == list.end() ? MyCSV::Grid{} : MyCSV::SplitCsvGrid(it->second);
    }
    // Read by talk(), so a test must fill it before the first call. GoogleTest builds a new
    // fixture for each test, so it starts empty every time.
    std::string script;
};

TEST_F(LabSearchResources, ScriptHoldsEveryTalkTheQuestionAndTheWayOut) {
    auto& w = startGame();
    StageDriver play(w);
    // Drops what starting the game logged, so that a "refused" found below comes from entering the
    // stage.
    w.log.clear();
    ASSERT_TRUE(play.enter(5, 4)) << "stage 5_4 did not start";
    EXPECT_FALSE(w.log.engineHas("refused")) << "the script was refused";
    script = w.resources().readText("CSV/stg5_4").value_or("");
    ASSERT_FALSE(script.empty());
    for (int t = 1; t <= kTalks; ++t) {
        const MyCSV::Grid rows = talk(t);
        // Stops the test here because the checks below index rows of these talks directly, and an
        // empty grid has no first or last row.
        ASSERT_FALSE(rows.empty()) << "no talk " << t;
        for (const auto& r : rows) EXPECT_GE(r.size(), 16u) << "talk " << t << " has a short row";
    }
    EXPECT_TRUE(talk(kTalks + 1).empty()) << "talks beyond " << kTalks;
    EXPECT_EQ(talk(1)[0][10], "suiri2") << "the stage's music, registered from talk 1 row 0";
    // Topic captions: Mio's one, Daiki's two.
    for (int line : {35, 38, 39}) EXPECT_FALSE(play.stage()->strCharaTapTmpLoadText[line].empty()) << "charatap line " << line;
    // The question stands in cell 11 of a talk's last row. Searching backwards from position 0 can
    // match only at the start, so "2-..." passes and "12-..." does not.
    for (int t : {12, 19}) {
        const std::string q(talk(t).back()[11]);
        EXPECT_EQ(q.rfind("2-", 0), 0u) << "talk " << t << " asks " << q;
    }
    // Talk 14 (the way down chosen) leads through 15 to the exit talk 16, which jumps nowhere.
    for (auto [from, to] : {std::pair{14, 15}, std::pair{15, 16}}) {
        // Copies the row, because the grid that talk() returns is gone at the end of this
        // statement and a reference into it would dangle.
        const auto end = talk(from).back();
        EXPECT_FALSE(end[13].empty()) << "talk " << from << " has no fade";
        EXPECT_EQ(end[14], std::to_string(to)) << "talk " << from;
    }
    // Talk 16 goes through this loop like the rest, which is what proves that the chain ends
    // there: its fade and jump cells must both be empty.
    for (int t = 1; t <= kTalks; ++t) {
        // These two must have a fade and a jump, as checked above, so they would fail the test for
        // empty cells.
        if (t == 14 || t == 15) continue;
        const auto end = talk(t).back();
        EXPECT_TRUE(end[13].empty() && end[14].empty()) << "talk " << t << ": the stage answers its end itself";
        if (t != 12 && t != 19) {
            EXPECT_TRUE(end[11].empty()) << "talk " << t << " asks a question";
        }
    }
}

TEST_F(LabSearchResources, EveryTemplateClipAndLineTheStageNamesExists) {
    auto& w = makeWorld();
    for (const TemplateNeed& t : kTemplates) {
        // Adds the template's path to every failure in this pass, since the messages below name
        // only the child or button.
        SCOPED_TRACE(t.path);
        eng::ObjRef obj = w.instantiate(t.path);
        ASSERT_TRUE(obj) << t.path << " is missing or refused";
        for (const char* child : t.children) EXPECT_TRUE(obj->findChild(child)) << "no child " << child;
        for (const Binding& b : t.buttons) {
            eng::ObjRef button = obj->findChild(b.path);
            ASSERT_TRUE(button) << "no button " << b.path;
            auto* btn = button->getComponent<BtnMng>();
            EXPECT_TRUE(btn && button->getComponent<eng::BoxCollider>()) << b.path << " is not a button";
            // The failure is already recorded, so the loop goes on to the next button instead of
            // reading through a null pointer.
            if (!btn) continue;
            EXPECT_EQ(btn->strFuncName, b.method) << b.path;
            EXPECT_EQ(btn->strArrArg.items(), b.args) << b.path;
        }
    }
    // The handles turn by their rotation tweens; the ground's pictures fade in by theirs.
    eng::ObjRef door = w.instantiate("Still/Zm_saibaiDoor");
    for (const char* handle : {"lock_sun", "lock_sun_Shadow", "lock_moon", "lock_moon_Shadow"})
        EXPECT_TRUE(door->findChild(handle)->getComponent<eng::TweenRotation>()) << handle;
    eng::ObjRef ground = w.instantiate("Still/Zm_saibaiGround");
    for (const char* picture : {"Ground1", "Ground2"}) {
        EXPECT_TRUE(ground->findChild(picture)->getComponent<eng::TweenAlpha>()) << picture;
        EXPECT_FALSE(ground->findChild(picture)->activeSelf()) << picture << " shows before any digging";
    }
    eng::ObjRef room = w.instantiate("Bg/Bg12");
    for (const char* spot : {"bg_saibai_memo815", "tap_Door", "kyuusensou_Col", "okutobira_Col", "tap_Ground"})
        EXPECT_FALSE(room->findChild(spot)->activeSelf()) << spot << ": the stage shows its spots itself";
    for (const char* clip : kClips)
        EXPECT_TRUE(w.resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio)) << "no clip " << clip;
    for (int item = 58; item <= 62; ++item) {
        const std::string n = "item" + std::to_string(item);
        EXPECT_TRUE(w.instantiate("ZmItem/ZmItem_" + n)) << "no zoom of " << n;
        EXPECT_TRUE(w.instantiate("icon/" + n + "icon")) << "no icon of " << n;
    }
}

}  // namespace
