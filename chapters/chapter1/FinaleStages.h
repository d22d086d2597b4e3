#pragma once
// The finale of chapter 1: the deduction under the gauge (1_25), the closing deduction that
// leads into chapter 2 (1_26) and the bad end (1_27).
#include "chapters/chapter1/Chapter1Stage.h"

const Ch1Plan& finalePlan(int iStage);

class Stg1_25 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_25, Chapter1Stage)
public:
    Stg1_25() : Chapter1Stage(finalePlan(25)) {}
    void ctrlNextHelpOpt() override;

protected:
    void afterGray() override;
    void openingAction() override;  // help 3 first; talk 1 after its last page
    void onAnswer(const std::string& strButton) override;
    bool onTalkEnd(const std::string& strTalk) override;
};

class Stg1_26 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_26, Chapter1Stage)
public:
    Stg1_26() : Chapter1Stage(finalePlan(26)) {}
    void ctrlNextHelpOpt() override;

protected:
    void dressView(int iView) override;
    void onAnswer(const std::string& strButton) override;
    bool onTalkEnd(const std::string& strTalk) override;
};

class Stg1_27 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_27, Chapter1Stage)
public:
    Stg1_27() : Chapter1Stage(finalePlan(27)) {}
    void setNextTalkOpt(const eng::Args& strArrArgs) override;

    int iBg3No = 0;  // builds of view 3 so far: the first is by day, later ones at night

protected:
    void afterGray() override;
    void dressView(int iView) override;
    bool onTalkEnd(const std::string& strTalk) override;
};
