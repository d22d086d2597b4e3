#pragma once
// The true ending, stage 30 of chapter 5: talks 1 to 4 in view 50 (the script chains them),
// then the twenty ending lines of the common text table on a text panel with nine stills and
// the ending music, the staff roll, and the logo that enters the epilogue without a ticket.
#include "chapters/common/Ch45Stage.h"

namespace eng {
class Label;
class TweenAlpha;
}  // namespace eng

class Stg5_30 : public Ch45Stage {
    ENG_COMPONENT(Stg5_30, Ch45Stage)
public:
    void StartStg() override;
    eng::Routine sc_PopupTrueEndPanel();
    // The staff roll's logo: [chapter, stage] of the stage to enter.
    eng::Routine scGoToNextEnding(eng::Args strArrArgs);

    eng::ObjRef goTrueEndPanel;
    eng::ObjRef goStaffRoll;
    eng::ObjRef goText;
    eng::ObjRef goFadeInOut3;
    eng::CompRef<eng::TweenAlpha> twaText;
    eng::CompRef<eng::Label> uilText;
    bool bstillDestroy = false;
    eng::ObjRef goBlackFadeOut;

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;

private:
    void registerEndingMusic();
    void placeTextPanel();
    void showLine(int iLine);  // the common text line on the panel, "@" as a line break
    void fadeStill();          // the still on screen played backwards
};
