#pragma once
// Fixture of the stage framework tests: a resource root made of the bundled game scene and
// common table with the stage fixtures laid over them (tests/fixtures/stage: scripts, shared
// tables, the "button" sound), the persistent application object, save-data store and audio
// player, and the probe stage classes registered under stage names for the test's duration.
#include <filesystem>
#include <map>
#include <string>

#include "engine/scene/ClassInfo.h"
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

    std::filesystem::path root;

private:
    std::map<std::string, const eng::ClassInfo*> replaced_;
    bool worldMade_ = false;
};
