#pragma once
// The fixture of chapter 2's playthroughs: the bundled pack, the store of a player who has
// cleared chapter 2 up to the stage entered, and the ways a route can leave a stage.
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

namespace ch2play {

// Where a route ends.
struct Outcome {
    enum Kind { Result, Ending, Panel, NextChapter } kind;
    int stage = 0;          // Result: the stage offered next; Ending: the ending stage
    std::string panel = {};  // Panel: "02".."04"
};

// One route of a table: a stage entered, the steps played, where it ends.
struct Route {
    const char* what;
    int stage;
    const char* steps;
    Outcome outcome;
    const char* fuwa = nullptr;  // "sFuwaShinrai" afterwards, when it matters
};
inline void PrintTo(const Route& r, std::ostream* os) { *os << r.what; }

class Chapter2Play : public eng::test::GameTest {
protected:
    // The store of a player who cleared stages 0..stage-1 of chapter 2 (and chapter 1).
    void arrange(int stage);
    // Starts the game (on the bundled pack, or the pack at `root`) and enters chapter 2's
    // stage; the player is ready for its route.
    StagePlayer& enter(int stage, const std::string& root = {});
    // Waits for the route's end and checks what it wrote to the store.
    void expectOutcome(int stage, const Outcome& outcome);

    float shownGauge();
    float logicGauge();
    bool shown(const std::string& path);

    std::unique_ptr<StagePlayer> player;
};

}  // namespace ch2play
