#pragma once
// What the side stories share on top of the stage base: their own music at start, the view
// they open on, greyed search/move/file buttons, talk 1 after the game scene's fade-in, and
// the fade back to the side-story index once their last talk has ended. Each side story
// names its differences in a plan.
#include <string>

#include "stage/StgBase.h"

struct SideStoryPlan {
    int iView = 0;            // view built at start
    std::string strMusic;     // the story's music; "no" starts none
    std::string strFaded;     // music faded out at start ("" = AppManager.strBGMName)
    bool bSecondFade = false; // fade through _StopEffect2 instead of _StopEffect
    int iEndTalk = 0;         // the talk whose end leads back to the index
};

class SideStoryStage : public StgBase {
    ENG_COMPONENT(SideStoryStage, StgBase)
public:
    void AwakeStg() override {}
    void StartStg() override;
    void setEndTalkOption(const eng::Args& strArrArg) override;

    void setAudio();
    void setStartBg();  // no caller
    eng::Routine scFirstAction();
    eng::Routine scGoToShortStoryIndex();

    eng::ObjRef goFade;

protected:
    virtual SideStoryPlan plan() const { return {}; }
    // Start steps shared by every side story, before a story's own start settings.
    void startSideStory();
    // Still destroyed and standing figure hidden, as every talk end of a side story does.
    void clearTalkPictures();
    // "Common/BlackFadeOut_Panel5" into goFade, its "Fade" tween lasting 3 s.
    void placeClosingFade();
    // A copy of `path` under the middle layer into `holder`, moved to (0, 555).
    eng::ObjRef placeVeil(const std::string& path, eng::ObjRef& holder, int iDepth);
};
