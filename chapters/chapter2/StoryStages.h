#pragma once
// Chapter 2's story stages: talks from talk 1 on, at most one effect of their own, and one
// talk whose end leaves (the next stage, an ending panel, or chapter 3).
#include "chapters/common/Ch23Stage.h"

TABLE_STAGE(Stg2_5, Ch23Stage, plan)   // the dark room at night, silent
TABLE_STAGE(Stg2_7, Ch23Stage, plan)   // the morning after; the music of the night stays
TABLE_STAGE(Stg2_9, Ch23Stage, plan)   // the deal seen by the shrine
TABLE_STAGE(Stg2_10, Ch23Stage, plan)  // the campaigner at the festival
TABLE_STAGE(Stg2_12, Ch23Stage, plan)  // the vendor worried on the street
TABLE_STAGE(Stg2_14, Ch23Stage, plan)  // the senior back at the clubroom
TABLE_STAGE(Stg2_15, Ch23Stage, plan)  // the senior's confession
TABLE_STAGE(Stg2_16, Ch23Stage, plan)  // the corridor to the canteen
TABLE_STAGE(Stg2_19, Ch23Stage, plan)  // the canteen after the seniors
TABLE_STAGE(Stg2_20, Ch23Stage, plan)  // the dormitory room by day
TABLE_STAGE(Stg2_31, Ch23Stage, plan)  // bad ending: Daiki's story holds
TABLE_STAGE(Stg2_32, Ch23Stage, plan)  // bad ending: the questioning breaks down
TABLE_STAGE(Stg2_33, Ch23Stage, plan)  // the truth laid out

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
