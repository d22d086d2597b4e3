#pragma once
// The question stages of chapter 1: a two-answer question whose answer picks the next talk.
#include "chapters/chapter1/Chapter1Stage.h"

const Ch1Plan& questionPlan(int iStage);

class Stg1_3 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_3, Chapter1Stage)
public:
    Stg1_3() : Chapter1Stage(questionPlan(3)) {}
};

class Stg1_21 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_21, Chapter1Stage)
public:
    Stg1_21() : Chapter1Stage(questionPlan(21)) {}
};

// Nagi asleep: her futon goes before row 2 of talk 1.
class Stg1_23 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_23, Chapter1Stage)
public:
    Stg1_23() : Chapter1Stage(questionPlan(23)) {}
    void setNextTalkOpt(const eng::Args& strArrArgs) override;

protected:
    bool onTalkEnd(const std::string& strTalk) override;
};
