#pragma once
// What the start-up of every stage reads (PlanStage.h). Chapters 4 and 5 write it directly
// (their stage's plan()); chapters 1, 2 and 3 keep richer plans of their own and hand the
// start-up its part of them.
#include <string>

// How a stage starts its music.
enum class StageMusic {
    None,          // no own music: nothing recorded, started or stopped
    Play,          // recorded and ramped from 0 to the player's music volume in 1 s
    StopThenPlay,  // the music still playing fades out over 2 s first, then Play
    Silence,       // "no" recorded, nothing started or stopped
};

struct StagePlan {
    int iView = 0;                      // start view ("Bg/Bg" + two digits)
    StageMusic music = StageMusic::None;
    std::string strMusic;               // for Play and StopThenPlay
    bool bGuardedBody = false;          // talk end keeps the full body while a character stands
    bool bSearch = false;               // the stage allows Search
    bool bMove = false;                 // the stage allows Move
    bool bFooterBack = false;           // allowed footer buttons usable at once, not after talk 1
    bool bHint = false;                 // hint button shown
    bool bGauge = false;                // interrogation gauge shown and restored
    bool bItemBox = false;              // item icons rebuilt, last step of the start-up
};
