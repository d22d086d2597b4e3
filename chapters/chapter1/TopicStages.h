#pragma once
// The topic and card stages of chapter 1: Nagi's futon with its hidden card (1_17) and the
// flower seller's topic menu (1_20).
#include "chapters/chapter1/Chapter1Stage.h"

const Ch1Plan& topicPlan(int iStage);

class Stg1_17 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_17, Chapter1Stage)
public:
    Stg1_17() : Chapter1Stage(topicPlan(17)) {}
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setNextTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;

    int iFutonTap = 0;             // ordinary futon taps counted so far (0, 1, 2)
    bool bAnsNo = false;           // the question was answered with its second answer
    int iFutonTapForGallery = 8;   // next talk of the hidden sequence (8 .. 12, 13 after it)

protected:
    bool onTalkEnd(const std::string& strTalk) override;
    void onAnswer(const std::string& strButton) override;

private:
    void tapFuton();
    bool hiddenSequenceOpen();
};

class Stg1_20 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_20, Chapter1Stage)
public:
    Stg1_20() : Chapter1Stage(topicPlan(20)) {}
    void setBgCollider(const eng::Args& strArrAgs) override;
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;
    void setSaveData();

protected:
    void beforeView() override { setSaveData(); }
    void dressView(int iView) override;
    bool onTalkEnd(const std::string& strTalk) override;
    const TopicMenuPlan* topicMenu() const override;
};
