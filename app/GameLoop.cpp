/*
 * Builds the world and its services, steps the world until an end condition holds, and turns the
 * outcome into an exit code. During its steps the world calls back into GameRun through two hooks:
 * one polls the play script and delivers input, the other draws and writes due screenshots. With a
 * window each step gets the measured time, while headless steps follow one another without
 * waiting. The scopes in runGame fix the teardown: GameRun goes first, then the world quits, then
 * the preference store closes.
 */
#include "app/GameLoop.h"

#include <chrono>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/PlatformSetup.h"
#include "app/ResourceLookup.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Platform.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Input.h"
#include "engine/ui/PlayScript.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/TextMeasure.h"

namespace {

constexpr double kMaxFrameTime = 0.1;  // a stalled frame must not make the game jump ahead
// Slack for rounding in the run time: 0.9999999999 still counts as having reached 1.
constexpr double kTimeEpsilon = 1e-9;

class GameRun {
public:
    // Options and world are held by reference and must outlive the run. The screenshot requests
    // are copied because they are erased as they are met.
    GameRun(const Options& o, eng::World& world, std::optional<eng::PlayScript> script)
        : o_(o), world_(world), input_(world), script_(std::move(script)), pending_(o.screenshots) {}

    // The window's canvas measures text only while the window lives.
    ~GameRun() { eng::TextMeasure::install(nullptr); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    int run(PlatformSetup& services);

private:
    void openCanvas();
    bool screenshotDue() const;
    void renderFrame();
    bool done() const;
    void takeScreenshots();
    std::shared_future<bool> captureScreen(const std::filesystem::path& file);
    int finish(PlatformSetup& services);
    int cannotStart(PlatformSetup& services);

    const Options& o_;
    eng::World& world_;
    eng::Input input_;
    std::optional<eng::PlayScript> script_;
    std::vector<ScreenshotRequest> pending_;
    std::unique_ptr<eng::SdlWindow> window_;
    std::unique_ptr<eng::SdlCanvas> offscreen_;
    // Declared after the window and the offscreen canvas so that it is destroyed before them: it
    // draws on a canvas that one of them owns.
    std::unique_ptr<eng::Renderer> renderer_;
    int exitCode_ = 0;
};

void GameRun::openCanvas() {
    if (!o_.headless) {
        window_ = std::make_unique<eng::SdlWindow>("casefile");
        renderer_ = std::make_unique<eng::Renderer>(world_, window_->canvas());
        input_.setScreenMapping(window_->canvas().mapping());
        eng::TextMeasure::install(&window_->canvas());  // layouts follow the font actually drawn
    } else if (!pending_.empty()) {
        // Only a headless run with screenshots needs this canvas. Without any, renderer_ stays
        // null and renderFrame returns at once.
        offscreen_ = eng::SdlCanvas::offscreen();
        renderer_ = std::make_unique<eng::Renderer>(world_, *offscreen_);
    }
}

bool GameRun::screenshotDue() const {
    for (auto& s : pending_)
        if (world_.runTime() + kTimeEpsilon >= s.at) return true;
    return false;
}

// Frame step 8: every frame in the window; headless only when a screenshot is due.
void GameRun::renderFrame() {
    if (!renderer_ || (o_.headless && !screenshotDue())) return;
    auto& canvas = renderer_->canvas();
    canvas.clear({0, 0, 0, 1});
    renderer_->drawWidgets();
    // Pixels are read before the present, since SDL does not promise what the back buffer holds
    // afterwards.
    takeScreenshots();
    if (window_) canvas.present();
}

void GameRun::takeScreenshots() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (world_.runTime() + kTimeEpsilon < it->at) { ++it; continue; }
        // The request is erased whether or not the write worked, so a failed one is not tried
        // again and only the exit code remembers it. Requests due in the same frame all save the
        // same drawn picture.
        if (!renderer_->canvas().savePng(it->file)) exitCode_ = 4;
        it = pending_.erase(it);
    }
}

// Game code's screenshots (sharing): drawn afresh offscreen, so neither the window's
// presented buffer nor the frame's timing matters, and headless runs can take them too. The
// frame is drawn and read here; encoding and writing, the slow part, run on a worker so that
// no frame waits for them.
std::shared_future<bool> GameRun::captureScreen(const std::filesystem::path& file) {
    try {
        auto canvas = eng::SdlCanvas::offscreen();
        eng::Renderer r(world_, *canvas);
        canvas->clear({0, 0, 0, 1});
        r.drawWidgets();
        eng::ScreenPixels shot = canvas->readScreen();
        if (shot.xrgb.empty()) return eng::readyResult(false);
        // The task owns its pixels and path, so it needs neither the canvas nor this object. The
        // last copy of a std::async future waits for its task when destroyed, so a caller that
        // drops the result at once waits for the file after all.
        return std::async(std::launch::async, [shot = std::move(shot), path = file.string()] {
                   std::string error;
                   return shot.writePng(path, error);
               }).share();
    } catch (const std::exception& e) {
        eng::Log::write(std::string("screenshot ") + file.string() + ": " + e.what());
        return eng::readyResult(false);
    }
}

bool GameRun::done() const {
    if (world_.quitRequested() || (window_ && window_->quitRequested())) return true;
    if (script_ && script_->failed()) return true;
    // A given time decides alone from here: with --seconds 10, a script that finishes at 4 s does
    // not end the run early, though a failed one already has.
    if (o_.seconds) return world_.runTime() + kTimeEpsilon >= *o_.seconds;
    // Headless runs with a script or screenshots end once both are through.
    bool scripted = script_ || !o_.screenshots.empty();
    // A headless run with no time, script or screenshots gets false here and goes on until the
    // world asks to quit.
    return o_.headless && scripted && (!script_ || script_->finished()) && pending_.empty();
}

int GameRun::run(PlatformSetup& services) {
    openCanvas();
    world_.setInputHook([this] {
        // Polled before delivery, so that input the script gives in this frame can go out in the
        // same frame.
        if (script_) script_->poll(world_, input_);
        input_.deliver();
    });
    world_.setRenderHook([this] { renderFrame(); });
    if (!world_.loadSceneNow("PreTitle")) {
        world_.fail("the entry scene PreTitle could not be loaded (" + world_.loader().lastRefusal() + ")");
        return cannotStart(services);
    }
    eng::platform().captureScreen = [this](const std::filesystem::path& f) { return captureScreen(f); };
    services.showStoreNotice();
    // Started after the scene load and any store notice, so that their time does not count towards
    // the first step.
    auto last = std::chrono::steady_clock::now();
    while (!done()) {
        if (!window_) {
            world_.step();
            continue;
        }
        for (auto& p : window_->poll()) {
            // Entries with neither a wheel movement nor a press are dropped.
            if (p.wheel != 0) input_.wheelVirtual({p.x, p.y}, p.wheel);
            else if (p.down) input_.pressVirtual({p.x, p.y});
        }
        for (bool paused : window_->takePauseChanges()) world_.pause(paused);
        input_.setScreenMapping(window_->canvas().mapping());
        auto now = std::chrono::steady_clock::now();
        // After a 2 s stall the step is 0.1 s. Because last still moves to now, the other 1.9 s
        // are dropped and not caught up in later frames.
        double dt = std::min(kMaxFrameTime, std::chrono::duration<double>(now - last).count());
        last = now;
        world_.step(dt);
    }
    return finish(services);
}

// Tells what is missing in a dialog when there is a window, so a player is not left on a
// blank or loading screen. Standard error has it already: the world logged it when it failed.
int GameRun::cannotStart(PlatformSetup& services) {
    if (window_) services.showFailure("The game cannot go on: " + world_.failure() + ".");
    return 1;
}

int GameRun::finish(PlatformSetup& services) {
    // These callbacks capture this object, while the world and the platform table live on after
    // it.
    world_.setInputHook({});
    world_.setRenderHook({});
    eng::platform().captureScreen = {};
    // The order sets which code wins: a failed world gives 1 even if the script failed too, and a
    // failed script gives 3 even if a screenshot was missed.
    if (!world_.failure().empty()) return cannotStart(services);
    if (script_ && script_->failed()) {
        std::cerr << "casefile: play script " << o_.playFile << ": " << script_->failure() << "\n";
        return 3;
    }
    // Requests still waiting were never reached: --seconds 5 with --screenshot 8 a.png ends here
    // with one message and code 4.
    for (auto& s : pending_) {
        std::cerr << "casefile: no screenshot " << s.file << ": the run ended before " << s.at << " s\n";
        exitCode_ = 4;
    }
    return exitCode_;
}

}  // namespace

int runGame(const Options& o) {
    try {
        std::optional<eng::PlayScript> script;
        if (!o.playFile.empty()) {
            std::string error;
            script = eng::PlayScript::load(o.playFile, error);
            if (!script) {
                std::cerr << "casefile: " << error << "\n";
                return 1;
            }
        }
        std::string error;
        auto resources = ResourceLookup::find(o.resources, ResourceLookup::executable(), CASEFILE_RESOURCE_DIR, error);
        if (!resources) {
            std::cerr << "casefile: " << error << "\n";
            return 1;
        }
        eng::World world(*resources);
        // Built after the world and so destroyed before it, because its destructor still takes
        // hooks off the world.
        PlatformSetup services(world, *resources, o.dataDir, !o.headless);
        int code = 0;
        {
            // The inner scope ends the run, with its window and installed text measuring, before
            // the world quits.
            GameRun run(o, world, std::move(script));
            code = run.run(services);
        }
        // Quitting comes before closing, so the store is still open for whatever the world saves
        // on its way out.
        world.quit();
        services.close();
        return code;
    } catch (const eng::DisplayUnavailable& e) {
        // This handler returns its own code; the two below only print and fall through to the
        // final 1.
        std::cerr << headlessHint(e.what());
        return 2;
    } catch (const eng::FontNotFound& e) {
        std::cerr << "casefile: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "casefile: " << e.what() << "\n";
    }
    return 1;
}
