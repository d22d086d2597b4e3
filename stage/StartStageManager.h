#pragma once
// The chapter title card scene "StartStage": shown before a chapter's first stage. It fades
// out the music that was playing, plays the chapter jingle, shows the chapter's number and
// name, reveals the card's base after 2 s and leaves for the scene its start button names.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Sprite.h"

class StartStageManager : public eng::Component {
    ENG_COMPONENT(StartStageManager, eng::Component)
public:
    void start() override;

    // Start button, with [target scene]: blocks input, plays "startbutton", covers the screen
    // with the black fade and after 2 s goes on to the target through the relay scene.
    eng::Routine scGoToNextScene(eng::Args args);
    // Shows the start button (for the scene's animation; no caller in code).
    void actStartBtn();
    // The template at `path` under the Top, Middle or Bottom holder; other positions leave
    // it where it was made.
    void setObj(const std::string& path, const std::string& position);

    int iStartStageNo = 0;
    eng::ObjRef goTopObj;
    eng::ObjRef goMiddleObj;
    eng::ObjRef goBottomObj;
    eng::ObjRef goBase;
    eng::ObjRef goStartBtn;
    eng::CompRef<eng::Sprite> uisStageNo;
    eng::CompRef<eng::Sprite> uisStageName;
    eng::ObjRef goAllNonActive;

private:
    void handOverMusic();
    void showChapter();
    eng::Routine sc_playSound();
    eng::Routine sc_onBase();
};
