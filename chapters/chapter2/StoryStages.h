#pragma once
// Chapter 2's story stages: talks from talk 1 on, at most one effect of their own, and one
// talk whose end leaves (the next stage, an ending panel, or chapter 3).
#include "chapters/common/Ch23Stage.h"

CH23_PLAIN_STAGE(Stg2_5)   // the dark room at night, silent
CH23_PLAIN_STAGE(Stg2_7)   // the morning after; the music of the night stays
CH23_PLAIN_STAGE(Stg2_9)   // the deal seen by the shrine
CH23_PLAIN_STAGE(Stg2_10)  // the campaigner at the festival
CH23_PLAIN_STAGE(Stg2_12)  // the vendor worried on the street
CH23_PLAIN_STAGE(Stg2_14)  // the senior back at the clubroom
CH23_PLAIN_STAGE(Stg2_15)  // the senior's confession
CH23_PLAIN_STAGE(Stg2_16)  // the corridor to the canteen
CH23_PLAIN_STAGE(Stg2_19)  // the canteen after the seniors
CH23_PLAIN_STAGE(Stg2_20)  // the dormitory room by day
CH23_PLAIN_STAGE(Stg2_31)  // bad ending: Daiki's story holds
CH23_PLAIN_STAGE(Stg2_32)  // bad ending: the questioning breaks down
CH23_PLAIN_STAGE(Stg2_33)  // the truth laid out

// Bad ending of the question stage: a red veil falls near the end of its one talk.
class Stg2_6 : public Ch23Stage {
    ENG_COMPONENT(Stg2_6, Ch23Stage)
public:
    eng::ObjRef goFadeTmp;

protected:
    const ch23::Plan& plan() const override;
    void nextRow(int iTalk, int iRow) override;
};

// The canteen: a pause of two seconds between its two talks.
class Stg2_18 : public Ch23Stage {
    ENG_COMPONENT(Stg2_18, Ch23Stage)
public:
    eng::Routine sc_talkSpan();

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
};

// The chapter's last stage: the title picture moves on, then chapter 3 begins.
class Stg2_34 : public Ch23Stage {
    ENG_COMPONENT(Stg2_34, Ch23Stage)
protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
};
