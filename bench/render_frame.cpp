// Rendering costs on the offscreen software renderer (540 x 959): one frame of a 300-widget
// scene (100 pictures, 100 placeholders, 100 outlined labels in ten panels), hit testing a
// tap in it, the real screens of the bundled pack (the game scene during a chapter stage's
// talk with its standing character and name plate, a room in search mode with its file
// panel up, the title, the my page) and one screenshot written as a PNG file.
// Each benchmark's label gives the goal its figure is held to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/Widget.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

namespace {
namespace fs = std::filesystem;

struct BenchScene {
    BenchScene() : world(eng::test::fixtureDir() + "/ui") {
        eng::registerUiClasses();
        if (!world.loadSceneNow("Bench300")) throw std::runtime_error("Bench300 refused");
        world.step();
    }
    eng::test::TestWorld world;
};

// Renders frames of the world as the game does; the first one fills the text and picture
// caches, as every later frame finds them.
void renderLoop(benchmark::State& state, eng::World& world, const char* goal) {
    auto canvas = eng::SdlCanvas::offscreen();
    eng::Renderer renderer(world, *canvas);
    renderer.render();
    for (auto _ : state) renderer.render();
    state.SetLabel(goal);
}

void BM_RenderFrame(benchmark::State& state) {
    BenchScene scene;
    std::size_t widgets = 0;
    for (auto& r : scene.world.allObjects(false)) widgets += r->getComponents<eng::Widget>().size();
    renderLoop(state, scene.world, "300 widgets");
    state.counters["widgets"] = double(widgets);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_HitTestTap(benchmark::State& state) {
    BenchScene scene;
    // A tap on the last panel's last button, the topmost of the scene.
    eng::Vec2 point{215, 400 - 9 * 85 - 40};
    eng::ObjRef hit;
    for (auto _ : state) {
        hit = eng::Input::hitTest(scene.world, point);
        benchmark::DoNotOptimize(hit);
    }
    if (!hit || hit->name() != "Btn9") state.SkipWithError("the tap missed the button");
}
BENCHMARK(BM_HitTestTap)->Unit(benchmark::kMicrosecond);

// The game as it runs on the bundled pack, with the headless services the tests use, from
// the store of a player who cleared every stage before the one named; each screen is reached
// as a player reaches it, by taps through the input system on the objects the game shows.
class RealGame : public eng::test::GameTest {
public:
    RealGame(int chapter, int stage) {
        standBefore(chapter, stage);
        auto& w = makeWorld();
        w.loadSceneNow("PreTitle");
        w.runFrames(3);
    }
    void TestBody() override {}
    using GameTest::dataDir;

    // The title, reached as the game starts.
    eng::test::TestWorld& atTitle() {
        if (world().activeScene() != "Title") throw std::runtime_error("the game did not reach the title");
        return world();
    }
    // The my page, entered from the title through the relay.
    eng::test::TestWorld& atMyPage() {
        prefs.setInt("iFirstKidou", 1);
        AppManager::instance()->strLoadScene = "MyPage";
        AppManager::instance()->setMoveScene("Load");
        world().runFrames(3);
        world().runSeconds(2);  // its fade-in is over
        if (world().activeScene() != "MyPage") throw std::runtime_error("the game did not reach the my page");
        return world();
    }
    // Stage 3_17: after the narration's row, Yui's first line, she standing in the view with
    // her name on the plate, the line typed out.
    eng::test::TestWorld& inTalk() {
        StageDriver play(world());
        if (!play.enter(3, 17) || !play.waitForTalk()) throw std::runtime_error("stage 3_17 opened no talk");
        const std::size_t rows = play.talkRows().size();
        const eng::ObjRef tap = world().at("GameUI/TalkCommon/Tap");
        // A tap while a line types only speeds it up: tapped until the next row shows.
        if (!play.runUntil([&] { return play.tap(tap) && play.talkRows().size() > rows; }, 10))
            throw std::runtime_error("the talk did not move on to its second row");
        // The row as the trace gives it ("talk 1 1: <text>"), waited for until typed out whole.
        const std::string row = play.talkRows().back();
        const std::string line = row.substr(row.find(": ") + 2);
        if (!play.runUntil([&] { return labelText("GameUI/TalkCommon/FullLabel") == line; }, 10))
            throw std::runtime_error("the line was not typed out: " + line);
        world().runSeconds(1);  // the tap mark up, the figure faded in
        if (!play.talking()) throw std::runtime_error("the talk ended by itself");
        for (const char* path : {"GameUI/Chara/FullBody", "GameUI/TalkCommon/NameLabel"})
            if (!shown(path)) throw std::runtime_error(std::string(path) + " is not shown during the talk");
        return world();
    }
    // Stage 1_6, the painting room: its help closed, then Search tapped in the footer; the
    // search mode's file panel is up with the room's items.
    eng::test::TestWorld& inSearch() {
        StageDriver play(world());
        if (!play.enter(1, 6)) throw std::runtime_error("stage 1_6 did not start");
        StgBase* room = play.stage();
        if (!play.runUntil([&] { return static_cast<bool>(room->goHelp); }, 3) || !waitForTaps(play) ||
            !play.tap(childwidgets::child(room->goHelp, "Close")))
            throw std::runtime_error("the room's help did not show");
        if (!waitForTaps(play) || !play.tap(world().at("GameUI/Footer/SearchBtn")))
            throw std::runtime_error("the footer's Search took no tap");
        if (!play.runUntil([&] { return room->bSearchMenuOpen; }, 3) || !waitForTaps(play))
            throw std::runtime_error("the search mode did not open");
        world().runSeconds(1);  // its panel has slid in
        if (!shown("GameUI/FileMenu")) throw std::runtime_error("the file panel is not shown in search mode");
        return world();
    }

private:
    // The store as the game writes it for a player who cleared every stage of the chapters
    // before `chapter` and stages 0..stage-1 of it, the stage itself open.
    void standBefore(int chapter, int stage) {
        const int stages[] = {28, 35, 32, 37, 32};
        for (int c = 1; c <= chapter; ++c) {
            const int count = stages[c - 1];
            const int cleared = c < chapter ? count : stage;
            const int open = c < chapter ? count : std::min(stage + 1, count);
            const std::string key = "sStage" + std::to_string(c);
            prefs.setString(key + "_Comp", flags(cleared, count));
            prefs.setString(key + "_Lock_Open", flags(open, count));
        }
    }
    static std::string flags(int ones, int count) {
        return std::string(std::size_t(ones), '1') + std::string(std::size_t(count - ones), '0');
    }
    std::string labelText(const std::string& path) {
        const eng::ObjRef o = world().at(path);
        auto* label = o ? o->getComponent<eng::Label>() : nullptr;
        return label ? label->text : std::string();
    }
    bool shown(const std::string& path) {
        const eng::ObjRef o = world().at(path);
        return o && o->activeInHierarchy();
    }
    // Until the input blocker is down (a menu sliding, a fade running), as a player waits.
    bool waitForTaps(StageDriver& play) {
        return play.runUntil([&] { return !play.game()->goAllNotActive->activeSelf(); }, 3);
    }
};

void BM_RenderGameTalk(benchmark::State& state) {
    RealGame game(3, 17);
    renderLoop(state, game.inTalk(), "goal <= 4 ms");
}
BENCHMARK(BM_RenderGameTalk)->Unit(benchmark::kMillisecond);

void BM_RenderRoomSearch(benchmark::State& state) {
    RealGame game(1, 6);
    renderLoop(state, game.inSearch(), "goal <= 4 ms");
}
BENCHMARK(BM_RenderRoomSearch)->Unit(benchmark::kMillisecond);

void BM_RenderTitle(benchmark::State& state) {
    RealGame game(1, 3);
    renderLoop(state, game.atTitle(), "goal <= 2 ms");
}
BENCHMARK(BM_RenderTitle)->Unit(benchmark::kMillisecond);

void BM_RenderMyPage(benchmark::State& state) {
    RealGame game(1, 3);
    renderLoop(state, game.atMyPage(), "goal <= 2 ms");
}
BENCHMARK(BM_RenderMyPage)->Unit(benchmark::kMillisecond);

// What one --screenshot costs after its frame is drawn: reading the pixels back, encoding
// them and writing the file.
void BM_ScreenshotPng(benchmark::State& state) {
    RealGame game(3, 17);
    auto canvas = eng::SdlCanvas::offscreen();
    eng::Renderer renderer(game.inTalk(), *canvas);
    renderer.render();
    fs::path file = game.dataDir / "shot.png";
    for (auto _ : state)
        if (!canvas->savePng(file.string())) state.SkipWithError("the screenshot was not written");
    state.counters["bytes"] = double(fs::file_size(file));
    state.SetLabel("goal <= 8 ms");
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
