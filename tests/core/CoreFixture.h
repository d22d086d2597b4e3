#pragma once
// The core tests' resource root (tests/fixtures/core): a small common text table, the
// template "Common/TalkMenu", and the scene "Holders" with the three core persistent
// objects, the three layer holders (scaled, so that placing at scale 1 shows) and a small
// tree with hidden parts and "Light" objects.
#include <string>

#include "tests/support/GameTest.h"

namespace eng::test {

inline std::string coreFixtureDir() { return fixtureDir() + "/core"; }

class CoreTest : public GameTest {
protected:
    // A world over the core fixtures with "Holders" built and started.
    TestWorld& holders() {
        TestWorld& w = makeWorld(coreFixtureDir());
        w.loadSceneNow("Holders");
        w.step();
        return w;
    }
};

}  // namespace eng::test
