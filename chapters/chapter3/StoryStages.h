#pragma once
// Chapter 3's story stages: talks from talk 1 on, at most a few effects of their own, and one
// talk whose end leaves (the next stage, the bad ending's panel, or chapter 4). The player
// neither searches nor moves in them.
#include "chapters/common/Ch23Stage.h"

CH23_PLAIN_STAGE(Stg3_0)   // the morning after the archive, to stage 1
CH23_PLAIN_STAGE(Stg3_1)   // Tetsu and Nagi's room, to stage 2
CH23_PLAIN_STAGE(Stg3_2)   // the room at night: two seconds of silence between its talks
CH23_PLAIN_STAGE(Stg3_5)   // what the lie means, to stage 6
CH23_PLAIN_STAGE(Stg3_6)   // the walk into town, to stage 7
CH23_PLAIN_STAGE(Stg3_9)   // the man's address, to stage 10
CH23_PLAIN_STAGE(Stg3_10)  // the pair by the temple, to stage 11
CH23_PLAIN_STAGE(Stg3_14)  // Chiyo's story by the stall, to stage 15
CH23_PLAIN_STAGE(Stg3_15)  // the crowded hall, to stage 16
CH23_PLAIN_STAGE(Stg3_17)  // the suspect arrives, to stage 18
CH23_PLAIN_STAGE(Stg3_26)  // the confession, to stage 27
CH23_PLAIN_STAGE(Stg3_27)  // the reason behind it, to stage 28
CH23_PLAIN_STAGE(Stg3_28)  // the quiet after, to stage 29
CH23_PLAIN_STAGE(Stg3_29)  // the last questions, to stage 30
CH23_PLAIN_STAGE(Stg3_30)  // the festival street again, to stage 31
CH23_PLAIN_STAGE(Stg3_31)  // chapter end: title picture 4, then chapter 4

// The man in the street leaves a compact behind; closing its zoom opens the second talk.
class Stg3_8 : public Ch23Stage {
    ENG_COMPONENT(Stg3_8, Ch23Stage)
public:
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;

protected:
    const ch23::Plan& plan() const override;
};

// The painter stands by the temple at the start and walks off during talk 1.
class Stg3_11 : public Ch23Stage {
    ENG_COMPONENT(Stg3_11, Ch23Stage)
public:
    void StartStg() override;

protected:
    const ch23::Plan& plan() const override;
};

// The hall goes dark: a black veil falls in talk 3 and lifts when talk 4 opens.
class Stg3_16 : public Ch23Stage {
    ENG_COMPONENT(Stg3_16, Ch23Stage)
public:
    eng::ObjRef goFadeOut;
    void scAutoFadeMoveTalkOpt(int iEndTalkNum) override;

protected:
    const ch23::Plan& plan() const override;
    void nextRow(int iTalk, int iRow) override;
};

// Bad ending of the run: the room at night after talk 2, a red veil near the end, panel 05.
class Stg3_25 : public Ch23Stage {
    ENG_COMPONENT(Stg3_25, Ch23Stage)
public:
    bool bDark = false;
    eng::ObjRef goRedObj;
    void ctrlRedEffect();

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
    void nextRow(int iTalk, int iRow) override;
    void dressViewOwn(int iView) override;
};
