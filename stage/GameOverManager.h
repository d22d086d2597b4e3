#pragma once
// The game-over scene "GameOver": fades out the stage music, records the mourning music as
// the current one, reveals the game-over picture after 1.5 s and its button 3 s later; the
// button leaves for the scene it names. Input stays open during the departure's fade.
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

private:
    eng::Routine sc_actBase();
};
