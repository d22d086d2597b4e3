#pragma once
// The route switches after the escape rooms: stage 28 opens chapter 5 when the letter was
// agreed to (stage 21) and the medicine was made right (stage 26); stage 29 goes on to stage
// 31 with the right medicine, else into the ending stage 30.
#include "chapters/common/Ch45Stage.h"

class Stg4_28 : public Ch45Stage {
    ENG_COMPONENT(Stg4_28, Ch45Stage)
protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
};

class Stg4_29 : public Ch45Stage {
    ENG_COMPONENT(Stg4_29, Ch45Stage)
public:
    eng::ObjRef goFadeTmp;  // the black fade of row 24

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;
};
