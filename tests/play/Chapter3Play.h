#pragma once
// The fixture of chapter 3's playthroughs: the bundled pack, the store of a player who has
// cleared chapter 3 up to the stage entered, and the ways a route can leave a stage.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

// Where a route ends.
struct Ch3Outcome {
    enum Kind { Result, Ending, Panel, NextChapter, GameOver } kind;
    int stage = 0;  // Result: the stage offered next; Ending: the ending stage
};

// A row of a route table: a stage played by steps (StagePlayer) to the result route offering
// `next`.
struct Ch3Route {
    const char* what;
    int stage;
    const char* steps;
    int next;
};
inline void PrintTo(const Ch3Route& r, std::ostream* os) { *os << r.what; }

class Chapter3Play : public eng::test::GameTest {
protected:
    // The store of a player who cleared chapters 1 and 2 and stages 0..stage-1 of chapter 3.
    void arrange(int stage);
    // Starts the game and enters chapter 3's stage; the player is ready for its route.
    StagePlayer& enter(int stage);
    // Waits for the route's end and checks what it wrote to the store.
    void expectOutcome(int stage, const Ch3Outcome& outcome);
    // Enters the route's stage, plays its steps and checks the result route.
    void playToResult(const Ch3Route& r);

    float shownGauge();
    float logicGauge();
    bool shown(const std::string& path);
    StgBase& stage() { return *player->driver().stage(); }

    std::unique_ptr<StagePlayer> player;
};
