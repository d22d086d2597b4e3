#pragma once
// The story stages of chapter 1: the prologue 1_0, the talk stages, the item stage 1_8, the
// cutscene 1_14 and the night room 1_15. Most are the skeleton and their table row alone.
#include "chapters/chapter1/Chapter1Stage.h"

const Ch1Plan& storyPlan(int iStage);

// The prologue: the notice, then "kowai" and talk 1; its exit opens stage 1 at once.
class Stg1_0 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_0, Chapter1Stage)
public:
    Stg1_0() : Chapter1Stage(storyPlan(0)) {}
    void StartStg() override;
    eng::Routine scFirstAction() override;
    void setNextTalkOpt(const eng::Args& strArrArgs) override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    eng::Routine scStartHelp();  // nothing starts it; templates may

protected:
    void leaveStage() override;
};

// Talk stages: only their table row.
class Stg1_2 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_2, Chapter1Stage)
public:
    Stg1_2() : Chapter1Stage(storyPlan(2)) {}
};
class Stg1_4 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_4, Chapter1Stage)
public:
    Stg1_4() : Chapter1Stage(storyPlan(4)) {}
};
class Stg1_5 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_5, Chapter1Stage)
public:
    Stg1_5() : Chapter1Stage(storyPlan(5)) {}
};
class Stg1_7 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_7, Chapter1Stage)
public:
    Stg1_7() : Chapter1Stage(storyPlan(7)) {}
};
class Stg1_10 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_10, Chapter1Stage)
public:
    Stg1_10() : Chapter1Stage(storyPlan(10)) {}
};
class Stg1_11 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_11, Chapter1Stage)
public:
    Stg1_11() : Chapter1Stage(storyPlan(11)) {}
};
class Stg1_12 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_12, Chapter1Stage)
public:
    Stg1_12() : Chapter1Stage(storyPlan(12)) {}
};
class Stg1_13 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_13, Chapter1Stage)
public:
    Stg1_13() : Chapter1Stage(storyPlan(13)) {}
};
class Stg1_16 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_16, Chapter1Stage)
public:
    Stg1_16() : Chapter1Stage(storyPlan(16)) {}
};
class Stg1_22 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_22, Chapter1Stage)
public:
    Stg1_22() : Chapter1Stage(storyPlan(22)) {}
};
class Stg1_24 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_24, Chapter1Stage)
public:
    Stg1_24() : Chapter1Stage(storyPlan(24)) {}
};

// The sword-stand stage: talk 1 ends with item 9, and closing its zoom opens talk 2.
class Stg1_8 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_8, Chapter1Stage)
public:
    Stg1_8() : Chapter1Stage(storyPlan(8)) {}
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;

protected:
    bool onTalkEnd(const std::string& strTalk) override;
};

// The cutscene: talk 6 ends in the hanging still with its heartbeat, talk 7 eleven seconds later.
class Stg1_14 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_14, Chapter1Stage)
public:
    Stg1_14() : Chapter1Stage(storyPlan(14)) {}
    eng::Routine scKubituriEffect();
    void leaveStageOpt() override;  // the looping cutscene music stops with the stage

    eng::ObjRef gokubituri;  // the cutscene still; it removes itself

protected:
    void afterView() override;  // registers "kubituri" and "heart"
    bool onTalkEnd(const std::string& strTalk) override;
};

// The night room: a low fade from row 9 of talk 1 until the jump to talk 2.
class Stg1_15 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_15, Chapter1Stage)
public:
    Stg1_15() : Chapter1Stage(storyPlan(15)) {}
    void setNextTalkOpt(const eng::Args& strArrArgs) override;
    void scAutoFadeMoveTalkOpt(int iEndTalkNum) override;

    eng::ObjRef goFadeOutDepthLow;

protected:
    void dressView(int iView) override;
};
