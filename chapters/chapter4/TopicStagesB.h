#pragma once
// Topic-menu stages of chapter 4, second group: Emi at the flower stall (with Yui's card to
// find), Hana in the hall and Mio in the corridor of the old wing.
#include "chapters/common/Ch45TopicStage.h"

// Leaves once topic 2 is heard and the stall searched (strNextStageGo "11").
class Stg4_8 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_8, Ch45TopicStage)
public:
    void setSaveData() override;
    void setStartBg() override { setPlace(); }
    void setPlace();
    void setObjOpteBg17() override;
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;

    std::string strNextStageGo = "00";

protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;
    std::span<const Ch45Hotspot> hotspots() const override;
    void onTalkEnd(int iTalk) override;

private:
    bool bothFlags() const { return strNextStageGo == "11"; }
};

// Leaves once both topics are heard; presenting to her is silent.
class Stg4_13 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_13, Ch45TopicStage)
public:
    std::string strNextStageGo = "00";

protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Hotspot> hotspots() const override;
    bool presentSound() const override { return false; }
    void onTalkEnd(int iTalk) override;

private:
    void topicHeard(int iFlag);
};

// Topic 2 leads on, whether or not topic 1 was heard.
class Stg4_23 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_23, Ch45TopicStage)
protected:
    Ch45Plan plan() const override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;
    void onTalkEnd(int iTalk) override;
};
