/*
 * Copies the card and pop-up templates and the sound clips into the scene root, then offers steps
 * to enter a stage, tap and look at the result. A test calls enter first: it creates the input
 * that tap needs and loads the stage that probe casts. Later calls of enter load a new stage but
 * keep the same input.
 */
#include "tests/stage/AskSceneTest.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

namespace fs = std::filesystem;

AskSceneTest::AskSceneTest() {
    const fs::path bundled = eng::test::resourceDir();
    // Files already in root under Common are kept. The Card copy has no such option, so it throws
    // if a file is already there.
    fs::copy(bundled / "Common", root / "Common", fs::copy_options::recursive | fs::copy_options::skip_existing);
    fs::copy(bundled / "Card", root / "Card", fs::copy_options::recursive);
    const fs::path clip = fs::path(eng::test::fixtureDir()) / "stage" / "Audio" / "button.wav";
    for (const char* name : {"get", "pikon2", "cancel", "pera", "nuno", "startbutton"})
        fs::copy_file(clip, root / "Audio" / (std::string(name) + ".wav"), fs::copy_options::overwrite_existing);
}

AskProbeStage& AskSceneTest::enter(int chapter, int stage) {
    registerStage("Stg" + std::to_string(chapter) + "_" + std::to_string(stage), AskProbeStage::classInfo());
    enterGame(chapter, stage);
    if (!input) {
        input = std::make_unique<eng::Input>(world());
        input->install();
    }
    probe().setAllNotActive(false);
    world().log.clear();
    return probe();
}

AskProbeStage& AskSceneTest::probe() { return *static_cast<AskProbeStage*>(stage()); }

void AskSceneTest::tap(const eng::ObjRef& obj) {
    ASSERT_TRUE(obj);
    ASSERT_TRUE(input->tapObject(obj)) << obj->name();
    world().runFrames(1);
}

void AskSceneTest::tap(const std::string& path) {
    // Checked here as well, so that a failure names the path.
    ASSERT_TRUE(world().at(path)) << path;
    tap(world().at(path));
}

bool AskSceneTest::shown(const std::string& path) {
    eng::ObjRef o = world().at(path);
    return o && o->activeInHierarchy();
}

bool AskSceneTest::played(const std::string& sound) { return world().log.traceHas("sound " + sound); }

std::string AskSceneTest::analyticsText() const {
    std::ifstream in(analytics.file());
    return std::string(std::istreambuf_iterator<char>(in), {});
}
