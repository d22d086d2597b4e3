// The bundled pack holds what the stage framework and the side stories open: the framework's
// own templates (each loads without refusal), the shared tables, the game scene's backlog
// controls, and every music, sound, view and fade a side-story script names. A missing one
// would only show up in a play as a silent sound or a talk that never opens.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "core/MyCSV.h"
#include "core/MyCSVLoad.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiScan.h"
#include "tests/support/GameTest.h"

namespace {

// Every test here gets a fresh world that SetUp builds on the resource directory, and questions
// the pack in one of two ways. The light way resolves a path for a given resource kind and builds
// nothing; the full way instantiates a template or loads the game scene, then inspects the
// resulting objects by child path, component or hit test.
class ResourcePackTest : public eng::test::GameTest {
protected:
    void SetUp() override { makeWorld(eng::test::resourceDir()); }
    bool has(const std::string& path, eng::ResourceKind kind) {
        return world().resources().resolve(path, kind).has_value();
    }
    // A null object and an object without a BtnMng both give an empty string, so a missing control
    // shows up as a failed name comparison and the test carries on.
    std::string boundName(const eng::ObjRef& obj) {
        auto* b = obj ? obj->getComponent<BtnMng>() : nullptr;
        return b ? b->strFuncName : "";
    }
};

TEST_F(ResourcePackTest, TheFrameworksOwnTemplatesLoad) {
    const char* templates[] = {
        "Common/TalkMenu",     "Common/QuestionMenu",   "Common/Good",         "Common/Miss",
        "Common/Gareki",       "Common/BlackFadeOut",   "Common/FadeOut",      "Common/Ending",
        "Common/Help",         "Common/help5",          "Common/help6",        "Common/HintPopUp",
        "Common/ThankPopUp",   "Common/TyuudanTyuui",   "Common/Review",       "Common/ReviewAfter",
        "Common/Menu",         "Common/WrongModePoint1", "Common/WrongModePoint2", "Common/TimeCount",
        "Common/FadeInOut0.5b", "Common/FadeInOut0.7b", "Common/FadeInOut1.0b", "Common/FadeInOut1.3b",
        "Common/FadeInOut1.5b", "Effect/FlashOne",      "Effect/RedFlashOne",  "Effect/OldfilmEffectGame",
        "Effect/OldfilmEffectGameAsyu",
    };
    for (const char* path : templates) {
        SCOPED_TRACE(path);
        // Cleared for each template, so that a refusal logged by one is not counted against those
        // after it.
        world().log.clear();
        eng::ObjRef made = world().instantiate(path);
        EXPECT_TRUE(made);
        // Getting an object back is not enough: a template that was built but logged a refusal
        // still fails.
        EXPECT_FALSE(world().log.engineHas("refused"));
        world().destroy(made);
    }
}

TEST_F(ResourcePackTest, TheTopicMenuHasFourTopicsWithLabelAndTickAndAClose) {
    eng::ObjRef menu = world().instantiate("Common/TalkMenu");
    ASSERT_TRUE(menu);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        eng::ObjRef topic = menu->findChild("Talk" + std::to_string(k));
        ASSERT_TRUE(topic);
        EXPECT_FALSE(topic->activeSelf()) << "a stage shows the topics it offers";
        EXPECT_TRUE(topic->findChild("uilTalk"));
        // Asserted, where the label is only expected, because the next check dereferences the
        // tick.
        ASSERT_TRUE(topic->findChild("chk"));
        EXPECT_FALSE(topic->findChild("chk")->activeSelf());
        EXPECT_TRUE(topic->getComponent<BtnMng>());
    }
    EXPECT_EQ(boundName(menu->findChild("close")), "resetTalkMenu");
}

TEST_F(ResourcePackTest, TheSharedTablesAndTheTopicLinesAreThere) {
    for (const char* table : {"CSV/item", "CSV/chara", "CSV/placename", "CSV/AppCommon", "CSV/charatap"})
        EXPECT_TRUE(has(table, eng::ResourceKind::Text)) << table;
    const auto text = world().resources().readText("CSV/charatap");
    ASSERT_TRUE(text);
    const std::vector<std::string> lines = MyCSVLoad::_TextSplit(*text, '\n');
    // Guards the loop below, which indexes up to lines[24]; a shorter table ends the test here
    // instead of reading past the end.
    ASSERT_GE(lines.size(), 25u);
    for (std::size_t i = 0; i < 25; ++i) EXPECT_FALSE(lines[i].empty()) << "line " << i;
}

TEST_F(ResourcePackTest, TheGameSceneOffersTheBacklogAndAWayToCloseIt) {
    world().loadSceneNow("Game");
    world().runFrames(1);
    EXPECT_EQ(boundName(world().at("GameUI/TalkCommon/BackLogBtn")), "openBackLog");
    EXPECT_EQ(boundName(world().at("GameUI/BackLog/close")), "resetBackLog");
    EXPECT_TRUE(has("Audio/normal", eng::ResourceKind::Audio));
}

// Columns of a script row: 6 sound, 8 still, 10 music, 13 fade, 15 view.
TEST_F(ResourcePackTest, EverySideStoryScriptNamesOnlyWhatThePackHolds) {
    for (int n = 1; n <= 10; ++n) {
        const std::string script = "CSV/SSChara" + std::to_string(n);
        SCOPED_TRACE(script);
        const auto text = world().resources().readText(script);
        ASSERT_TRUE(text);
        // Collected per script and reported once at the end, so one run lists every gap, and a
        // name used by many rows appears once.
        std::set<std::string> missing;
        for (const auto& [talk, block] : MyCSV::CSVLoadToList(*text)) {
            (void)talk;
            for (const MyCSV::Grid::Row& row : MyCSV::SplitCsvGrid(block)) {
                // Rows may be shorter than the columns read here; a cell past the end counts as
                // empty, and an empty cell names nothing to look up.
                auto cell = [&](std::size_t i) { return i < row.size() ? std::string(row[i]) : std::string(); };
                const std::string music = cell(10), sound = cell(6), fade = cell(13), view = cell(15);
                const std::string still = cell(8);
                if (!still.empty() && !has("Still/" + still, eng::ResourceKind::Json)) missing.insert("still " + still);
                // The music value "no" is not looked up as a track. The sound column has no such
                // exception.
                if (!music.empty() && music != "no" && !has("Audio/" + music, eng::ResourceKind::Audio))
                    missing.insert("music " + music);
                if (!sound.empty() && !has("Audio/" + sound, eng::ResourceKind::Audio)) missing.insert("sound " + sound);
                // The cell holds only the end of the template's name: "1.0b" is looked up as
                // Common/FadeInOut1.0b.
                if (!fade.empty() && !has("Common/FadeInOut" + fade, eng::ResourceKind::Json))
                    missing.insert("fade " + fade);
                if (!view.empty()) {
                    char path[32];
                    // The view number is padded to two digits: "7" becomes Bg/Bg07 and "12"
                    // becomes Bg/Bg12. Text that is not a number reads as 0, so it is looked up as
                    // Bg/Bg00.
                    std::snprintf(path, sizeof path, "Bg/Bg%02d", std::atoi(view.c_str()));
                    if (!has(path, eng::ResourceKind::Json)) missing.insert("view " + view);
                }
            }
        }
        // The lambda is called on the spot, and only when the expectation fails, to join the
        // missing names into one message.
        EXPECT_TRUE(missing.empty()) << [&] {
            std::string all;
            for (const std::string& m : missing) all += " " + m;
            return all;
        }();
    }
}

}  // namespace

namespace {

// The black fade the ways out leave by (the menu's exit, the side stories' way back, the true
// ending's logo, the epilogue's way to the title) is what stops the taps while it fades: over
// the game scene and an open menu, every control under it is out of reach.
TEST_F(ResourcePackTest, TheWayOutsFadeSwallowsEveryTapUnderIt) {
    world().loadSceneNow("Game");
    world().runFrames(1);
    world().at("GameUI/AllNotActive")->setActive(false);  // as a stage lifts it once it has started
    eng::ObjRef middle = world().at("MiddleObj");
    auto centre = [](const eng::ObjRef& c) {
        const eng::ViewRect box = eng::colliderBox(*c->getComponent<eng::BoxCollider>());
        return eng::Vec2{box.x, box.y};
    };
    std::vector<eng::ObjRef> controls;
    // Checks each control before the fade and remembers it for the check after. Without the first
    // check, a control that was already covered could pass later without proving anything about
    // the fade. A failed ASSERT leaves only this lambda, so the controls after it in that list are
    // not remembered, but the test continues.
    auto reachable = [&](const std::vector<eng::ObjRef>& more) {
        for (const eng::ObjRef& c : more) {
            ASSERT_TRUE(c && c->getComponent<eng::BoxCollider>());
            EXPECT_EQ(eng::Input::hitTest(world(), centre(c)), c) << c->name() << ": reachable before the fade";
            controls.push_back(c);
        }
    };
    reachable({world().at("GameUI/Footer/MenuBtn"), world().at("GameUI/Footer/FileBtn"), world().at("GameUI/Header/SoundBtn")});
    eng::ObjRef menu = world().instantiate("Common/Menu");
    ASSERT_TRUE(menu);
    menu->setParent(middle);
    // The footer and header buttons were checked before the menu existed, since an open menu may
    // cover them itself; the menu's own buttons are checked now, on top.
    reachable({menu->findChild("Window/ToTitleBtn"), menu->findChild("Window/ToMyPageBtn"), menu->findChild("MenuClose")});
    eng::ObjRef fade = world().instantiate("Common/BlackFadeOut_Panel5");
    ASSERT_TRUE(fade);
    fade->setParent(middle);
    // The hit must be the fade's own "Fade" child; landing on some other object that happens to
    // cover the control is not accepted.
    for (const eng::ObjRef& c : controls)
        EXPECT_EQ(eng::Input::hitTest(world(), centre(c)), fade->findChild("Fade")) << c->name();
    // Two opposite corners, a few pixels inside the screen's edges, catch a fade that covers the
    // controls but not the full width and height.
    for (eng::Vec2 corner : {eng::Vec2{-265, 475}, eng::Vec2{265, -475}})
        EXPECT_EQ(eng::Input::hitTest(world(), corner), fade->findChild("Fade")) << "the whole screen";
}

}  // namespace
