#pragma once
// Fixture of the footer and move tests: the game scene with the bundled views, common
// templates, move buttons and detail pop-ups, the footer fixtures laid over them (a four-talk
// script, an item table with detail lines, the footer's sounds), and the footer probe stage
// entered as chapter 9 stage 3 with input installed, so buttons are tapped as a player does.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "tests/stage/FooterProbeStage.h"
#include "tests/stage/StageSceneTest.h"

class FooterSceneTest : public StageSceneTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path bundled = eng::test::resourceDir();
        for (const char* dir : {"Bg", "Common", "MoveBtn", "DetailItem"})
            fs::copy(bundled / dir, root / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(fs::path(eng::test::fixtureDir()) / "footer", root,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        registerStage("Stg9_3", FooterProbeStage::classInfo());
        enterGame(9, 3);
        installInput();
        world().runSeconds(0.5);  // past the start-up fade
        probe().setAllNotActive(false);  // as the end of the fade-in gives the player the screen
        world().log.clear();
    }

    FooterProbeStage& probe() { return *static_cast<FooterProbeStage*>(stage()); }
    GameManager& gm() { return gameManager(); }

    // Taps the object as a player does; the tap lands in the next frame. False when it reached
    // nothing (hidden, switched off or covered).
    using StageSceneTest::shown;
    using StageSceneTest::tap;
    bool tap(const std::string& path) { return tap(world().at(path)); }
    bool shown(const std::string& path) { return shown(world().at(path)); }
    // Opens a talk and taps it through to its end (one-row talks).
    void playTalk(int talk) {
        probe().ctrlTalk(talk, 0, true, true);
        finishTalk();
    }
    // Taps the running talk through to its end.
    void finishTalk() {
        for (int i = 0; i < 600 && probe().bTalkingFlg; ++i) {
            input->tapObject(gm().goTap);
            world().runFrames(1);
        }
        ASSERT_FALSE(probe().bTalkingFlg) << "the talk did not end";
    }
};
