#pragma once
// The side-story index, scene "ShortStory": locked until the true ending has been seen; its
// buttons start side story 1..10 in the game scene or return to the my page.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Label.h"

class ShortStoryManager : public eng::Component {
    ENG_COMPONENT(ShortStoryManager, eng::Component)
public:
    static constexpr int kSideStories = 10;

    void start() override;

    // The true ending has been seen: the index opens, and so does every other way into a
    // side story.
    static bool trueEndingSeen();

    void setParrentObj();  // the middle holder published to AppManager.goMiddleObj
    void ctrlLock();
    eng::Routine scGoToNextScene(eng::Args strArrArgs);  // ["1".."10"] or ["MyPage"]
    void popUpOverRay(int iDepth);                       // no caller

    eng::ObjRef goAllNotActive;
    eng::ObjRef goBlackFadeOut;
    eng::ObjRef goMiddleObj;
    eng::ObjRef goLock;
    eng::CompRef<eng::Label> uilLockText;
    eng::ObjRef goOverRay;
    float fBGMVolme = 0;
    float fSEVolme = 0;

private:
    void setAudio();
    eng::ObjRef placeInMiddle(const std::string& path, eng::ObjRef& holder);
};
