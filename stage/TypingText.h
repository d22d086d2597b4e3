#pragma once
// The typewriter of the talk window: types a row's text into GameManager.uilFullLabel one
// character per tick, "@" as a line break and "%" as GameManager.strChoiceName, then blinks
// the "next" marker (the talk window's child "tenmetu") until the next line begins.
//
// Ticks and blink steps are delayed calls by name ("textshow", "setTenmetu") that arm
// themselves again; they keep running while the object is hidden. A tick adds only the last
// frame's duration to the gathered time, so a character appears at the first tick at which
// the frame time gathered since the previous one exceeds the interval. Characters are UTF-8
// code points, never parts of one.
#include <string>

#include "engine/scene/ClassBuilder.h"

class GameManager;

class TypingText : public eng::Component {
    ENG_COMPONENT(TypingText, eng::Component)
public:
    void awake() override;  // finds the game manager on "SceneManager"

    void textshow();    // one tick
    void setTenmetu();  // one blink step

    float fSumTimeQ = 0;          // frame time gathered since the last character
    float fIntervalQ = 0;         // current interval: one of the next two
    float fNormalSpeedText = 0;   // scene setting
    float fFastSpeedText = 0;     // scene setting
    int iTextQLen = 0;            // characters shown so far
    std::string strMessageText;   // the row's text as stored; "" when nothing is to be typed
    std::string strViewText;      // what the label shows so far
    bool bAnimeStatus = false;    // a line is being typed
    bool bAnimeStart = false;     // set by every tick that has a message
    eng::CompRef<GameManager> GC_GameManager;

private:
    void showNextCharacter();
    void completeLine();
    eng::ObjRef marker() const;
};
