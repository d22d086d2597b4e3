#pragma once
// Playing chapter 5's stages on the bundled resources as a player does: the store of a player
// who got there, the stage entered the way the between-stages scene enters it, talks tapped
// through, answers tapped by their label, entries of the file presented to the standing
// character, and each route followed to where it leads.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

class AppManager;

namespace ch5play {

// One step of a route.
struct Step {
    enum Kind { Talks, Answer, Present, Skip } kind;
    std::string arg;  // Talks: how many; Answer: the label; Present: "item64", "char7"
    int n = 1;
};
Step talks(int n = 1);
Step answer(const std::string& label);
Step present(const std::string& entry);
Step skip();

// Where a route ends.
struct Outcome {
    enum Kind { Result, Ending, Panel } kind;
    int iStage = 0;         // Result, Ending: the stage led to
    std::string strEnding;  // Panel: "10".."13"
};

class Chapter5Play : public eng::test::GameTest {
protected:
    // A player at chapter 5: completion and lock strings, the chapter's first stages cleared.
    void arrangeStore();
    // Starts the game, then enters stage (5, n).
    StageDriver& enter(int iStage);
    // Plays the steps; false (with a failure) at the first that cannot be done.
    bool play(const std::vector<Step>& steps);
    // Taps on through the running talks until row `row` of talk `talk` shows.
    bool tapToRow(int talk, int row, double maxSeconds = 30);
    // Follows the route to its outcome and checks what it saved.
    void expectOutcome(int iStage, const Outcome& out);
    // Until the game scene runs stage (5, n) afresh, loaded after the call.
    bool waitForStageLoad(int iStage, double maxSeconds = 10);

    float shownGauge();
    float logicGauge();
    bool fileOpen();
    char compMark(int iStage);
    AppManager& app();

    std::unique_ptr<StageDriver> driver;
    eng::test::TestWorld* w = nullptr;
};

}  // namespace ch5play
