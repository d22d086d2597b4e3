#pragma once
// Side story 10, the one the player plays: search view 16 for three people, move on to view
// 18 once all three have talked, answer a question (a wrong answer ends in the game over),
// and return to the title at the end.
#include "frontend/SideStoryStage.h"

class SSChara10 : public SideStoryStage {
    ENG_COMPONENT(SSChara10, SideStoryStage)
public:
    void StartStg() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setEndTalkOption(const eng::Args& strArrArg) override;
    void setNextTalkOpt(const eng::Args& strArrArgs) override { (void)strArrArgs; }

    eng::Routine setQuestionAns(eng::Args strArrArgs);  // answer buttons: [answer number]
    eng::Routine scFadeAfterTalk(int iTalkNum);
    eng::Routine scGoToShortStoryIndex();  // this story's ending leads to the title

    bool bSumireTalked = false;
    bool bTiyoTalked = false;
    bool bRotensyouTalked = false;

protected:
    SideStoryPlan plan() const override;

private:
    void onPeopleTalked();
    void closeQuestion();
};
