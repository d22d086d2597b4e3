#pragma once
// Chapter 1 played through the bundled pack: a stage is entered with the store of a player
// who got there (every earlier stage cleared, this one open), its talks are tapped through,
// hotspots, items, answers and cards tapped by path, and each route out is followed.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

class GameManager;

class StgBase;

class Chapter1Play : public eng::test::GameTest {
protected:
    // The store of a player who cleared stages 0..n-1 of chapter 1, then stage n entered.
    void enterStage(int n);
    void enterStage(int chapter, int n);
    // Until talk t shows its first row (after the rows already seen); then taps it through.
    bool reachTalk(int t, double seconds = 20);
    void playTalk(int t, double seconds = 20);
    void playTalks(const std::vector<int>& talks);
    // Taps the running talk until talk t shows its first row (a talk opened by a talk's end).
    bool tapUntilTalk(int t, double seconds = 20);
    // The talk window's question answered by the label of its button.
    void answer(const std::string& label);
    // Opens the footer's Search, then taps the hotspot at the path below the view (goBg).
    void search(const std::string& path);
    void openSearch();
    static bool searchSettled(const GameManager& gm);
    void tapPath(const std::string& path);  // an object by its world path
    bool tapIn(const eng::ObjRef& root, const std::string& path);
    // The between-stages scene with stage `next` recorded and stage `cleared` marked.
    void expectResult(int cleared, int next);
    bool shown(const eng::ObjRef& root, const std::string& path) const;
    bool shownInView(const std::string& path) const;
    int sounds(const std::string& name) const;
    bool talkSeen(int t) const;  // in the stage entered last
    StgBase& stg() const;

    std::unique_ptr<StageDriver> play;
    std::size_t seen = 0;        // talk rows already looked at by reachTalk
    std::size_t stageFrom = 0;   // the first talk row of the stage entered last
};
