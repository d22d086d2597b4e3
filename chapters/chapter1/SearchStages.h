/*
 * Declares the chapter 1 stages that the player explores by tapping, each built from its own row
 * of the search plan table. A tap arrives in setBgCollider, which acts only while the Search menu
 * is open and usually opens a talk. When that talk is over, onTalkEnd takes over and may change
 * pictures, hand out an item or start a follow-up talk. What was already heard or gained is
 * remembered in flags on the stage object.
 */
#pragma once
// The search stages of chapter 1: the dormitory room with the sword and Tetsu's card (1_1),
// the dining hall (1_9) and the gourd pond, twice (1_18, 1_19).
#include "chapters/chapter1/Chapter1Stage.h"

const Ch1Plan& searchPlan(int iStage);

class Stg1_1 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_1, Chapter1Stage)
public:
    Stg1_1() : Chapter1Stage(searchPlan(1)) {}
    void changeViewOpt() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;
    void setSaveData();

protected:
    void afterView() override { setSaveData(); }
    void dressView(int iView) override;
    bool onTalkEnd(const std::string& strTalk) override;
};

class Stg1_9 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_9, Chapter1Stage)
public:
    Stg1_9() : Chapter1Stage(searchPlan(9)) {}
    void setBgCollider(const eng::Args& strArrAgs) override;

    bool bTalkSenpai1 = false;
    bool bTalkSenpai2 = false;

protected:
    bool onTalkEnd(const std::string& strTalk) override;
};

class Stg1_18 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_18, Chapter1Stage)
public:
    Stg1_18() : Chapter1Stage(searchPlan(18)) {}
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setNextTalkOpt(const eng::Args& strArrArgs) override;

    // Turns true at the first tap on Tiyo: false leads to talk 2, true to talk 3.
    bool bFirstTiyoTalk = false;

protected:
    bool onTalkEnd(const std::string& strTalk) override;
};

class Stg1_19 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_19, Chapter1Stage)
public:
    Stg1_19() : Chapter1Stage(searchPlan(19)) {}
    void setBgCollider(const eng::Args& strArrAgs) override;

    bool bFirstTiyoTalk = false;

protected:
    bool onTalkEnd(const std::string& strTalk) override;
};
