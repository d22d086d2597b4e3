#pragma once
// The game-over scene "GameOver": fades out the stage music, records the mourning music as
// the current one, reveals the game-over picture after 1.5 s and its button 3 s later; the
// button leaves for the scene it names. The first press decides: later presses during the
// departure's fade are ignored.
#include "engine/scene/ClassBuilder.h"

class GameOverManager : public eng::Component {
    ENG_COMPONENT(GameOverManager, eng::Component)
public:
    void start() override;

    // The button, with [target scene]: plays "startbutton", covers the screen with the
    // black fade and after 2 s goes on to the target through the relay scene.
    eng::Routine scGoToNextScene(eng::Args args);

    eng::ObjRef goBase;
    eng::ObjRef goTitleBtn;
    bool bLeaving = false;  // the button was pressed

private:
    eng::Routine sc_actBase();
};
