#pragma once
// StageDriver: plays a stage of the "Game" scene as a player would, for playthrough tests.
//
//   auto& w = makeWorld(root);                  // a resource root holding the stage's script
//   w.loadSceneNow("PreTitle"); w.runFrames(3); // the persistent objects, as the game starts
//   StageDriver play(w);
//   ASSERT_TRUE(play.enter(1, 3));              // stage being played, then "Game" via the relay
//   ASSERT_TRUE(play.waitForTalk());            // the stage's first talk shows its first row
//   auto rows = play.tapThroughTalk();          // "talk 1 0: ...", "talk 1 1: ..."
//   ASSERT_TRUE(play.answer("Yes"));            // taps the button labelled "Yes"
//   EXPECT_TRUE(play.waitForScene("LoadForGame"));
//
// Every tap is a press on the object's collider through the input system, so the input
// blocker and anything drawn over a button stop it just as they stop a player. Waits step the
// world's fixed frame and give up after the seconds given (a failed wait returns false and
// leaves the world where it stopped). Talk rows are read from the trace ("talk <talk> <row>:
// <text>"), so a driver sees what a --log run prints.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Input.h"
#include "tests/support/TestWorld.h"

class GameManager;
class StgBase;

class StageDriver {
public:
    explicit StageDriver(eng::test::TestWorld& world);

    // Makes (chapter, stage) the stage being played, as the between-stages scene does (the
    // application object's fields and "sPlayingGameChapter"/"sPlayingGameStg"), moves to
    // "Game" through the relay and runs until the stage has started. False when the persistent
    // objects are missing or no stage class was attached.
    bool enter(int chapter, int stage, double maxSeconds = 5);

    StgBase* stage() const;       // the stage component of the game scene, or null
    GameManager* game() const;    // the game manager, or null
    bool talking() const;         // a talk is running

    // Runs frames until the condition holds; false after maxSeconds of game time without it.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 10);
    // Until a talk row is shown that was not shown before this call.
    bool waitForTalk(double maxSeconds = 10);
    // Taps the talk window's tap button until the running talk ends (a tap while a line types
    // only speeds it up, so lines are tapped until they advance). Returns the rows shown
    // meanwhile, the running row first.
    std::vector<std::string> tapThroughTalk(double maxSeconds = 30);
    // Taps the shown button whose label (its own or a child's) reads `label`, then runs one
    // frame. False when no such button is shown within maxSeconds.
    bool answer(const std::string& label, double maxSeconds = 5);
    // Taps the object's collider and runs one frame; false when it has none.
    bool tap(const eng::ObjRef& obj);
    // Presses at a point in virtual interface pixels (centre origin, y up) and runs one frame.
    void tapAt(eng::Vec2 point);
    // Turns the mouse wheel over a point (virtual pixels) by `notches` and runs one frame;
    // negative notches scroll a list on toward its end.
    void wheelAt(eng::Vec2 point, float notches);
    // In the between-stages scene: waits for the ticket confirmation's "Yes" and taps it; false
    // when it does not show within maxSeconds.
    bool acceptNextStage(double maxSeconds = 10);
    // Until the scene has loaded, and one frame more for its start pass.
    bool waitForScene(const std::string& scene, double maxSeconds = 10);

    // From now on every tap is also written down as a play-script step ("at T tap PATH"), the
    // path from the object's root; nullptr stops it.
    void recordTaps(std::vector<std::string>* steps) { recorded_ = steps; }

    // Every "talk ..." trace line so far, in order.
    std::vector<std::string> talkRows() const;

    // The shown button whose label (its own or a child's) reads `label`, or none.
    eng::ObjRef findButtonLabelled(const std::string& label) const;

private:

    eng::test::TestWorld& world_;
    eng::Input input_;
    std::vector<std::string>* recorded_ = nullptr;
};
