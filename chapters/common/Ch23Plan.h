#pragma once
// What one stage of chapters 2 or 3 is made of, as data: the skeleton (Ch23Stage.h) reads a
// stage's plan and does the rest. Each chapter keeps its plans in one table per group file;
// write the entries with designated initialisers so that a row reads like the stage's
// description:
//
// The start-up's part (iView, strMusic, bSearch, bMove, bHint, bGauge, bFooterBack,
// bGuardedBody) has StagePlan's names (StagePlan.h).
//
//   {.iView = 3, .music = Music::Silence, .night = {{3, "1"}},
//    .exits = {{.talk = 1, .route = Route::Result, .stage = 7}}}
//
// Talk numbers are the blocks of the stage's script ("CSV/stg" + chapter + "_" + stage).
#include <string>
#include <vector>

#include "stage/StgBase.h"

namespace ch23 {

// How the stage's music starts (setAudio).
enum class Music {
    Fixed,    // `strMusic` ramped in from silence to the music volume over 1 s
    Silence,  // the music names become "no"; nothing plays
    Keep,     // the running music (AppManager.strBGMName) ramped in again; `strMusic` when none
    None,     // no set-up at all: the previous stage's names stay
};

// The stage's first action (routine "scFirstAction"), once the scene has started.
enum class FirstAction {
    Talk1,            // wait the fade-in less 0.1 s, then talk 1
    Talk1AfterFade,   // wait the whole fade-in, then talk 1
    Talk1Blocked,     // input blocker shown first, then as Talk1
    StandThenUnblock, // the plan's character stands at once; after the wait the blocker lifts
    StandThenFooter,  // the same; after the wait the footer buttons the stage allows come back
    StandAtOnce,      // no routine: the character stands at once, the player starts
    Nothing,          // no routine and nothing stands
};

// The ways out of a stage; each is a route of the stage base and blocks input at once.
enum class Route {
    Result,       // scGoToResult(chapter, stage)
    AfterGauge,   // chkSkipUseToEnd(chapter, stage): the gauge saved, "good" first if earned
    Ending,       // scGoToEnding(chapter, stage): an ending stage at once, without a ticket
    Panel,        // routine "scMakeEnding" with `panel` ("02".."05")
    NextChapter,  // scGoToStart(chapter + 1, 0)
    GameOver,     // routine "scGoToGameOver"
    SavedResult,  // setSavePower() (the shown gauge as it stands, no "good"), then as Result
};

struct Exit {
    int talk = 0;  // the talk whose end leaves
    Route route = Route::Result;
    int stage = 0;  // the next or ending stage
    std::string panel = {};
};

// Steps a talk end or a row takes, before the stage's own code and the exit.
enum class Do {
    OpenTalk,      // `arg` is the talk opened
    Present,       // the file opens for presenting to `arg` (setTeijiFileMenu with the ended talk)
    PresentAgain,  // bTeijiPart := true: the reopened file has no close control
    Stand,         // the plan's character stands afresh; `arg` "ended" passes the ended talk, else ""
    ShowChild,     // of the view (goBg), by path `arg`
    HideChild,
    StartTween,    // enables the alpha tween of the view's child `arg`
    GetItem,       // the item `arg` is gained (zoom, file entry)
    Point,         // the pointing panel opens (file kept shut, sound "get")
    HideFigure,    // the standing figure (GameManager.goFullBody) is hidden
    PauseThenTalk, // two seconds under the input blocker, then talk `arg` opens
    DropCard,      // the gallery card shown by the pick-up (goCardItem) goes
};

struct TalkStep {
    int talk = 0;
    Do what = Do::OpenTalk;
    std::string arg = {};
};

// A step taken just before row `row` (from 1) of talk `talk` shows.
struct RowStep {
    int talk = 0;
    int row = 0;
    Do what = Do::ShowChild;
    std::string arg = {};
};

// A child of view `view`, by path.
struct ViewPart {
    int view = 0;
    std::string child = {};
};

// Flags an answer or a presentation sets, as the gauge and exits read them.
enum Flag : unsigned {
    kRight = 1,        // bQuestionAns: a pending drop is cancelled ("good") instead of made real
    kPointNext = 2,    // bWrongModeQuestion: a pointing step follows
    kPresentNext = 4,  // bTeijiPart
    kNoCost = 8,       // bPowerValueLock: the opened talk's own gauge change is skipped
};

// One entry of an answer table: button `n` ("1".."4") of the question asked at the end of
// talk `asked` (0: whichever talk asked it).
struct Answer {
    std::string n = {};
    int talk = 0;     // opened; 0 opens none
    int asked = 0;
    unsigned set = 0;  // Flag bits
    int ending = 0;    // instead of a talk: the ending route to this stage
    int storyFlag = -1;      // character of "sFuwaShinrai" set to '1'
    bool firstOnly = false;  // the story flag only when this is the visit's first answer
};

struct Answers {
    // Guarded: an answer counts only while the talk window still shows its question.
    bool guarded = false;
    std::vector<Answer> list = {};  // empty: the stage has no answer handler at all
};

// Presenting an entry of the file ("item" + n, "char" + n) to the standing character.
struct Present {
    enum class Tab { Any, Items, People };  // the file tab shown (GameManager.bFileMenuChara)
    std::string entry = {};  // "" matches any entry (only in `wrong`)
    int talk = 0;       // 0 opens no talk
    unsigned set = 0;   // Flag bits
    std::vector<int> at = {};  // the talk numbers the tapped figure carries; empty: any
    bool names = false;        // '%' in the opened talk names the presented person
    Tab tab = Tab::Any;
};

// One topic button: the talk it plays and its label's line of "CSV/charatap".
struct Topic {
    int talk = 0;
    int line = 0;
};

// What follows once every topic has been heard (checked at the end of each topic talk).
struct AllHeard {
    // CloseMenu: menu gone, nothing stands again; NoMoreTaps: the figure stays as it is and
    // taps on it open nothing more.
    enum class Restand { EndedTalk, Empty, CloseMenu, NoMoreTaps };
    Restand restand = Restand::EndedTalk;
    int talk = 0;          // > 0: scMoveAndTalk(talk, view, fade)
    int view = 0;
    std::string fade = {};
    int result = 0;        // else the result route to this stage; neither: no step at all
};

// The character who stands on the background, with topics and presentations.
struct Chara {
    std::string id = {};                          // "02", "03"...; every menu member ignores others
    std::string StgBase::*status = nullptr;  // its topic status string
    std::vector<Topic> topics = {};               // button k = element k - 1
    AllHeard allHeard = {};
    std::vector<Present> right = {};  // the right entries, each with its talk and flags
    std::vector<Present> wrong = {};  // reactions, the first matching entry wins
    bool pikon = true;           // sound "pikon1" on presenting
    // The tap after a reaction talk puts the figure back with setStandChara alone (no full
    // character set-up).
    bool restandPlain = false;
    // A figure tapped again while a conversation runs stands by its number alone, so until the
    // file stands it afresh a tap carries no talk number.
    bool restandById = false;
    bool wrongClearsRight = false;  // every wrong presentation clears bQuestionAns
};

// A search spot of the view (setBgCollider with its name), heard only while Search is open.
struct Spot {
    std::string name = {};
    int talk = 0;
    std::string sound = {};  // played first; "" none
};

// The gallery card a stage hides (picked up through ctrlGetCard).
struct Card {
    std::string name = {};  // "card_tiyo"; "" when the stage hides none
    std::string kind = {};  // "1" first card, "2" second
    int index = 0;     // character of "sGalleryCard"
    bool StgBase::*flag = nullptr;
    std::string hideInZoom = {};  // child of the open zoom hidden on the pick-up
    int talk = 0;                 // the card's talk
};

// The contradiction-pointing panel; Do::Point steps open it.
struct Pointing {
    std::string panel = {};  // "Common/WrongModePoint1"
    int rightTalk = 0;  // confirmed on the trigger area
    int wrongTalk = 0;  // confirmed anywhere else; its end opens the panel again
    // Marks leave bQuestionAns as the answer set it (the right answer already earned it), and
    // every opening asks anew (bWrongModeQuestion).
    bool keepsAnswer = false;
    std::string lockedWhileMarked = {};  // a child hidden while a mark is placed ("detailBtn")
};

struct Plan {
    int chapter = 2;
    int iView = 0;  // built at start
    Music music = Music::Fixed;
    std::string strMusic = {};
    std::string fadeFirst = {};  // music of another screen faded out over 2 s before set-up
    std::string sound = {};      // a sound effect registered and played after the music
    FirstAction first = FirstAction::Talk1;
    bool bGuardedBody = false;  // the epilogue hides the figure only while no character stands
    bool bSearch = false;       // the footer's Search is offered after each talk
    bool bMove = false;         // the footer's Move is offered after each talk
    bool searchAfterFirstTalk = false;  // the search menu opens by itself after the first talk
    bool bGauge = false;                // the interrogation gauge
    bool bHint = false;                 // the hint button
    bool bFooterBack = false;           // Search usable from the start, not only after a talk
    int titlePicture = 0;               // "iTitleImgType" raised to this before the next chapter
    std::vector<Exit> exits = {};
    std::vector<TalkStep> ends = {};
    std::vector<RowStep> rows = {};
    std::vector<TalkStep> beforeJump = {};  // ShowChild steps just before the script's jump opens `talk`
    std::vector<ViewPart> shown = {};       // children shown each time their view is built
    std::vector<ViewPart> night = {};       // children tinted for night; the view's light goes off
    Chara chara = {};
    Answers answers = {};
    Card card = {};
    Pointing pointing = {};
    std::vector<Spot> spots = {};
};

}  // namespace ch23
