#pragma once
// The epilogue, stage 31 of chapter 5 and the last of the game: talks in view 52 with "natsu",
// parts of talk 1's still animated at given rows; when talk 2 ends the game is recorded as
// finished (title picture 6, the stage cleared) and, unless the player accepted it before, a
// store review is asked for. Every way leads to the title.
#include "chapters/common/Ch45Stage.h"

class Stg5_31 : public Ch45Stage {
    ENG_COMPONENT(Stg5_31, Ch45Stage)
public:
    void StartStg() override;
    eng::Routine scReviewPopUp();
    eng::Routine scGoToNextScene(eng::Args strArrArgs);  // [scene name]
    // The review pop-ups' buttons; they take no argument.
    void callRevie();
    void resetPopUpRevie();

    eng::ObjRef goBlackFadeOut;

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;

private:
    void recordFinished();
};
