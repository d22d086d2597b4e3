/*
 * Loads a stage whose talk script the test supplies, then drives its talks by frames and taps.
 * Each enter writes the script and sets the probe's static start view before the scene loads, and
 * makes a new input for it. playTalk relies on the probe's list of ended talks.
 */
#include "tests/stage/EffectSceneTest.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "stage/TypingText.h"

namespace fs = std::filesystem;

EffectSceneTest::EffectSceneTest() {
    const fs::path bundled = eng::test::resourceDir();
    for (const char* dir : {"Common", "Effect"}) fs::copy(bundled / dir, root / dir, fs::copy_options::recursive);
    fs::copy(bundled / "Scenes", root / "Scenes", fs::copy_options::recursive | fs::copy_options::skip_existing);
}

// The start view is static and would otherwise carry over into the next test.
EffectSceneTest::~EffectSceneTest() { GaugeProbeStage::startView = 0; }

GaugeProbeStage& EffectSceneTest::enter(int chapter, int stage, const std::string& talkRows, int view) {
    const std::string name = std::to_string(chapter) + "_" + std::to_string(stage);
    writeResource("CSV/stg" + name + ".csv", "Fixture\r\n" + talkRows);
    registerStage("Stg" + name, GaugeProbeStage::classInfo());
    GaugeProbeStage::startView = view;
    enterGame(chapter, stage);
    input = std::make_unique<eng::Input>(world());
    input->install();
    world().log.clear();
    return probe();
}

GaugeProbeStage& EffectSceneTest::probe() { return *static_cast<GaugeProbeStage*>(stage()); }

bool EffectSceneTest::runUntil(const std::function<bool()>& done, double seconds) {
    // Counts in frames of a sixtieth of a second and looks before each one, so a condition that
    // already holds costs no frame; the last frame is checked after the loop.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        if (done()) return true;
        world().runFrames(1);
    }
    return done();
}

void EffectSceneTest::playTalk(int talk) {
    const std::size_t before = probe().ends.size();
    probe().ctrlTalk(talk, 0, true, true);
    auto* typer = gameManager().goTyperText->getComponent<TypingText>();
    ASSERT_TRUE(runUntil([&] {
        if (probe().ends.size() > before) return true;
        // Taps only while bAnimeStatus is clear and no tap is pending, so taps do not pile up.
        if (!typer->bAnimeStatus && input->pending() == 0) input->tapObject(gameManager().goTap);
        return false;
    })) << "talk " << talk;
}

int EffectSceneTest::copiesUnder(const eng::ObjRef& holder, const std::string& name) {
    int n = 0;
    for (const auto& c : holder->children()) n += c->name() == name + "(Clone)";
    return n;
}
