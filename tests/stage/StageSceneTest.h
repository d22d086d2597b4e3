#pragma once
// Fixture of the stage framework tests: a resource root made of the bundled game scene and
// common table with the stage fixtures laid over them (tests/fixtures/stage: scripts, shared
// tables, the "button" sound), the persistent application object, save-data store and audio
// player, and the probe stage classes registered under stage names for the test's duration.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"

class AppManager;

class StageSceneTest : public eng::test::GameTest {
protected:
    StageSceneTest();
    ~StageSceneTest() override;

    // Registers a class under a stage name until the test ends.
    void registerStage(const std::string& name, const eng::ClassInfo& cls);
    // Writes (or replaces) a text resource of the test's root, byte for byte.
    void writeResource(const std::string& relPath, const std::string& bytes);

    // Makes the world and the persistent objects (once), sets the stage being played and loads
    // "Game"; `frames` frames are run after the load (1 runs the scene's start pass).
    eng::test::TestWorld& enterGame(int chapter, int stage, int sideStory = 0, int frames = 1);

    GameManager& gameManager();
    StgBase* stage();  // the attached stage component, or null
    AppManager& app();

    // Installs the input system, so that objects are tapped as a player does.
    void installInput() {
        input = std::make_unique<eng::Input>(world());
        input->install();
    }
    // Taps the object as a player does; the tap lands in the next frame. False when it reached
    // something else or nothing (hidden, switched off or covered).
    bool tap(const eng::ObjRef& obj) {
        if (!obj) return false;
        const eng::Vec3 at = obj->worldPosition();
        const bool hit = eng::Input::hitTest(world(), {at.x, at.y}) == obj;
        if (!input->tapObject(obj)) return false;
        world().runFrames(1);
        return hit;
    }
    bool shown(const eng::ObjRef& obj) { return obj && obj->activeInHierarchy(); }
    // How often a sound was played since the log was last cleared.
    int sounds(const std::string& name) {
        const auto& t = world().log.trace();
        return int(std::count(t.begin(), t.end(), "sound " + name));
    }

    std::filesystem::path root;
    std::unique_ptr<eng::Input> input;

private:
    std::map<std::string, const eng::ClassInfo*> replaced_;
    bool worldMade_ = false;
};
