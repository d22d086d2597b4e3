#pragma once
// Chapter 3's story stages: talks from talk 1 on, at most a few effects of their own, and one
// talk whose end leaves (the next stage, the bad ending's panel, or chapter 4). The player
// neither searches nor moves in them.
#include "chapters/common/Ch23Stage.h"

TABLE_STAGE(Stg3_0, Ch23Stage, plan)   // the morning after the archive, to stage 1
TABLE_STAGE(Stg3_1, Ch23Stage, plan)   // Tetsu and Nagi's room, to stage 2
TABLE_STAGE(Stg3_2, Ch23Stage, plan)   // the room at night: two seconds of silence between its talks
TABLE_STAGE(Stg3_5, Ch23Stage, plan)   // what the lie means, to stage 6
TABLE_STAGE(Stg3_6, Ch23Stage, plan)   // the walk into town, to stage 7
TABLE_STAGE(Stg3_9, Ch23Stage, plan)   // the man's address, to stage 10
TABLE_STAGE(Stg3_10, Ch23Stage, plan)  // the pair by the temple, to stage 11
TABLE_STAGE(Stg3_14, Ch23Stage, plan)  // Chiyo's story by the stall, to stage 15
TABLE_STAGE(Stg3_15, Ch23Stage, plan)  // the crowded hall, to stage 16
TABLE_STAGE(Stg3_17, Ch23Stage, plan)  // the suspect arrives, to stage 18
TABLE_STAGE(Stg3_26, Ch23Stage, plan)  // the confession, to stage 27
TABLE_STAGE(Stg3_27, Ch23Stage, plan)  // the reason behind it, to stage 28
TABLE_STAGE(Stg3_28, Ch23Stage, plan)  // the quiet after, to stage 29
TABLE_STAGE(Stg3_29, Ch23Stage, plan)  // the last questions, to stage 30
TABLE_STAGE(Stg3_30, Ch23Stage, plan)  // the festival street again, to stage 31
TABLE_STAGE(Stg3_31, Ch23Stage, plan)  // chapter end: title picture 4, then chapter 4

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
