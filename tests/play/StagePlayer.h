#pragma once
// StagePlayer: plays chapter stages from a route written the way a player plays it, for the
// playthrough tables of tests/play/. A route is a list of steps separated by blanks:
//
//   talk:N      the next talk to show is N: wait for its first row and tap through it
//   row:N.R     tap through talk N until its row R shows (the talk is then still running)
//   figure      tap the standing character
//   topic:K     tap button K of the open topic menu
//   close       tap the topic menu's close control
//   file        open the file from the footer (unless it is open); people, items: its tabs; fileclose: close it
//   pick:NAME   tap the entry NAME ("item24", "char8") in the open file
//   search      open the search menu from the footer (unless it is open); searching: wait until it is open
//   spot:PATH   tap the view's child at PATH (a hotspot)
//   answer:TEXT tap the answer button labelled TEXT (underscores read as blanks)
//   mark:PATH   tap the pointing panel's child at PATH; select, again: its two buttons;
//               detail: its detail-view button
//   press:X,Y   press at a point of the screen (virtual pixels, centre origin, y up)
//   pressnear:ITEM/PATH,DX,DY  press DX, DY from a part of the open zoom of ITEM
//   zoomclose   close the open item zoom
//   zoom:PATH   tap the open background zoom's child at PATH; zoomback: close that zoom
//   izoom:ITEM/PATH  tap the child at PATH of the open zoom of ITEM ("item42/nezi")
//   move:PLACE  open the move menu and tap the place's button ("tika6_soukansitumusitu"),
//               scrolling the menu with the wheel first when the button lies below its box
//   wait:S      let S seconds of game time pass
//   help        page the open help panel through to its end
//   reply:TEXT  tap through the running talks until the answer button TEXT shows, then tap it
//   idle        tap through talks, help pages and gained items' zooms until the stage waits
//               for the player
//
// Every tap goes through the input system (StageDriver), so a blocker stops it as it stops a
// player. A step that cannot be done fails the test, naming the step and what was shown.
#include <string>
#include <vector>

#include "tests/support/StageDriver.h"

class StagePlayer {
public:
    explicit StagePlayer(eng::test::TestWorld& world) : world_(world), driver_(world) {}

    StageDriver& driver() { return driver_; }
    // Enters (chapter, stage) as the between-stages scene does.
    bool enter(int chapter, int stage) { return driver_.enter(chapter, stage); }
    // A stage reached another way (through the relay, as a player reaches it): the trace's
    // first `rowsBefore` talk rows belong to what came before.
    void beginStage(std::size_t rowsBefore) { consumed_ = rowsBefore; }
    // Plays the steps in order; false (with a test failure) at the first that cannot be done.
    bool play(const std::string& route);
    // The talks whose first row showed, in order, since the stage was entered.
    std::vector<int> talksShown() const;
    // One tap of what a player clears without choosing: a talk row, a help page, a gained
    // item's zoom. False when there is nothing to tap.
    bool tapOnward();

private:
    bool step(const std::string& kind, const std::string& arg);
    bool playTalk(int talk);
    bool playToRow(int talk, int row);
    bool tapPath(const std::string& path);
    bool tapWhenFree(const eng::ObjRef& obj);
    bool pageHelp();
    bool reply(const std::string& label);
    bool idle();
    bool reachable(const eng::ObjRef& obj) const;  // a tap at its centre would hit it
    bool scrollTo(const eng::ObjRef& button);       // the move menu scrolled until it is reachable
    std::string pointingPanel() const;
    struct Row {
        int talk, row;
    };
    std::vector<Row> rows() const;

    eng::test::TestWorld& world_;
    StageDriver driver_;
    std::size_t consumed_ = 0;  // rows of the trace already played
};
