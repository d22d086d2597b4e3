#pragma once
// The core tests' resource root (tests/fixtures/core): a small common text table, the
// templates "Common/TalkMenu" and "Game/Gallery/PopUpCompMovieAD", the clip "Audio/cancel",
// the scene "Holders" with the three core persistent objects, the three layer holders
// (scaled, so that placing at scale 1 shows) and a small tree with hidden parts and "Light"
// objects, and the scene "Night" with sprites, lights and tweens.
#include <string>

#include "tests/support/GameTest.h"

namespace eng::test {

inline std::string coreFixtureDir() { return fixtureDir() + "/core"; }

class CoreTest : public GameTest {
protected:
    // A world over the core fixtures with the scene built and started.
    TestWorld& coreScene(const std::string& scene) {
        TestWorld& w = makeWorld(coreFixtureDir());
        w.loadSceneNow(scene);
        w.step();
        return w;
    }
    TestWorld& holders() { return coreScene("Holders"); }
};

}  // namespace eng::test
