/*
 * Prepares a resource root on disk and drives the game scene that a stage test plays in. Resources
 * are written and stage classes registered first, since entering the game loads the scene with
 * whatever is in place by then. The entry creates the world and its persistent objects once, then
 * repeats just the stage selection and the load, so a test can enter again after changing a
 * script. The destructor hands the stage names back as it found them.
 */
#include "tests/stage/StageSceneTest.h"

#include <fstream>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "stage/StageRegistry.h"

namespace fs = std::filesystem;

StageSceneTest::StageSceneTest() : root(dataDir / "resources") {
    const fs::path bundled = eng::test::resourceDir();
    fs::create_directories(root / "Scenes");
    fs::create_directories(root / "CSV");
    fs::copy_file(bundled / "Scenes" / "Game.json", root / "Scenes" / "Game.json");
    fs::copy_file(bundled / "CSV" / "AppCommon.csv", root / "CSV" / "AppCommon.csv");
    fs::copy(fs::path(eng::test::fixtureDir()) / "stage", root,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

StageSceneTest::~StageSceneTest() {
    for (auto& [name, before] : replaced_) {
        // A null entry means the name was free before the test, so it is removed.
        if (before)
            StageRegistry::add(name, *before);
        else
            StageRegistry::erase(name);
    }
}

void StageSceneTest::registerStage(const std::string& name, const eng::ClassInfo& cls) {
    const eng::ClassInfo* before = StageRegistry::add(name, cls);
    // Keeps the class found at the first registration of a name. Registering the name again would
    // otherwise record the test's own class as the one to put back.
    replaced_.try_emplace(name, before);
}

void StageSceneTest::writeResource(const std::string& relPath, const std::string& bytes) {
    std::ofstream out(root / relPath, std::ios::binary | std::ios::trunc);
    out << bytes;
}

eng::test::TestWorld& StageSceneTest::enterGame(int chapter, int stage, int sideStory, int frames) {
    if (!worldMade_) {
        auto& w = makeWorld(root.string());
        eng::ObjRef holder = w.createObject("AppManager");
        holder->addComponent<AppManager>();
        holder->addComponent<PPManager>();
        holder->addComponent<AudioManager>();
        w.runFrames(1);
        worldMade_ = true;
    }
    AppManager& a = app();
    a.iChallengeChapter = chapter;
    a.iChallengeStgNum = stage;
    a.bSSFlg = sideStory != 0;
    a.iSSNum = sideStory;
    world().loadSceneNow("Game");
    world().runFrames(frames);
    return world();
}

GameManager& StageSceneTest::gameManager() {
    return *world().at("SceneManager")->getComponent<GameManager>();
}

StgBase* StageSceneTest::stage() { return world().at("SceneManager")->getComponent<StgBase>(); }

AppManager& StageSceneTest::app() { return *AppManager::instance(); }
