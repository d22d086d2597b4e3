#pragma once
// Drives a bundled scene as a player does: start the game (through the pre-title scene to the
// title), move to a scene, tap objects by path, step the clock, and read what was shown and
// heard (sounds from the trace line "sound <name>"). Shared by the front-end scene tests.
#include <algorithm>
#include <memory>
#include <string>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "tests/support/GameTest.h"

class ScenePlayer : public eng::test::GameTest {
protected:
    // The game started and sitting at the title, with input installed; once per test, so
    // table cases share one run of the game.
    eng::test::TestWorld& start() {
        if (input) return world();
        eng::test::TestWorld& w = startGame();
        input = std::make_unique<eng::Input>(w);
        input->install();
        return w;
    }
    // Loads the scene at once and runs its start pass; the log starts afresh.
    void enter(const std::string& scene) {
        world().log.clear();
        world().loadSceneNow(scene);
        world().step();
        tStart = world().time();
    }
    // Taps the object's collider; the tap is delivered in the next frame.
    void tap(const std::string& path) {
        ASSERT_TRUE(world().at(path)) << path;
        input->tapObject(world().at(path));
        world().step();
    }
    // Runs until the scene changes; the seconds since `from` (at most 10).
    double leaveTimeSince(double from) {
        const std::string scene = world().activeScene();
        while (world().activeScene() == scene && world().time() < from + 10) world().step();
        return world().time() - from;
    }
    // Runs frames until `seconds` have passed since the scene started.
    void runTo(double seconds) {
        while (world().time() < tStart + seconds - 1e-9) world().step();
    }
    bool shown(const std::string& path) {
        eng::ObjRef o = world().at(path);
        return o && o->activeInHierarchy();
    }
    int sounds(const std::string& name) {
        const auto& t = world().log.trace();
        return int(std::count(t.begin(), t.end(), "sound " + name));
    }
    // Registers a stage's music (looped, as stages do) and plays it.
    void playMusic(const std::string& name, float volume = 1.0f) {
        audioManager()._SetData(name, enumSoundType::BGM, false, volume, true);
        audioManager()._Play(name);
    }
    AppManager& app() { return *AppManager::instance(); }
    AudioManager& audioManager() { return *AudioManager::instance(); }

    std::unique_ptr<eng::Input> input;
    double tStart = 0;
};
