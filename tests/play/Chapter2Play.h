#pragma once
// The fixture of chapter 2's playthroughs: the bundled pack, the store of a player who has
// cleared chapter 2 up to the stage entered, and the ways a route can leave a stage.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

// Where a route ends.
struct Outcome {
    enum Kind { Result, Ending, Panel, NextChapter } kind;
    int stage = 0;          // Result: the stage offered next; Ending: the ending stage
    std::string panel = {};  // Panel: "02".."04"
};

class Chapter2Play : public eng::test::GameTest {
protected:
    // The store of a player who cleared stages 0..stage-1 of chapter 2 (and chapter 1).
    void arrange(int stage);
    // Starts the game and enters chapter 2's stage; the player is ready for its route.
    StagePlayer& enter(int stage);
    // Waits for the route's end and checks what it wrote to the store.
    void expectOutcome(int stage, const Outcome& outcome);

    float shownGauge();
    float logicGauge();
    bool shown(const std::string& path);

    std::unique_ptr<StagePlayer> player;
};
