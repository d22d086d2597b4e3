#pragma once
// The ending stages of chapter 4, each entered straight from the stage before by the ending
// route and closed on its ending panel ("06" to "09").
#include "chapters/common/Ch45Stage.h"

// What the ending stages share: plan, row fade and panel from the table in EndingStages.cpp.
class Ch4EndingStage : public Ch45Stage {
    ENG_COMPONENT(Ch4EndingStage, Ch45Stage)
protected:
    virtual int stageNo() const { return -1; }
    virtual eng::ObjRef* rowFadeHolder() { return nullptr; }
    virtual void beforePanel() {}  // last acts before the panel routine starts
    // Started once the panel routine runs: the panel stops every routine started before it.
    virtual void alongPanel() {}
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;
};

// Ending "06": the room turns to night on its second build; the red fade of row 12 of talk 4
// goes 2 s after the talk.
class Stg4_22 : public Ch4EndingStage {
    ENG_COMPONENT(Stg4_22, Ch4EndingStage)
public:
    void setObjOpteBg3() override;
    eng::Routine sc_DestroyFade();

    int iBg3No = 0;
    eng::ObjRef goRedObj;

protected:
    int stageNo() const override { return 22; }
    eng::ObjRef* rowFadeHolder() override { return &goRedObj; }
    void alongPanel() override;
};

// Ending "07": the red fade of row 7 of talk 5 stays under the panel.
class Stg4_30 : public Ch4EndingStage {
    ENG_COMPONENT(Stg4_30, Ch4EndingStage)
public:
    eng::ObjRef goRedObj;

protected:
    int stageNo() const override { return 30; }
    eng::ObjRef* rowFadeHolder() override { return &goRedObj; }
};

// Ending "08": a black fade at row 13 of talk 2; the earthquake stops before the panel.
class Stg4_35 : public Ch4EndingStage {
    ENG_COMPONENT(Stg4_35, Ch4EndingStage)
public:
    eng::ObjRef goFadeTmp;

protected:
    int stageNo() const override { return 35; }
    eng::ObjRef* rowFadeHolder() override { return &goFadeTmp; }
    void beforePanel() override { stopQuake(); }
};

// Ending "09": a jump to talk 2, 3 or 4 starts an earthquake, talk 3 clears its rubble; view 4
// is at night.
class Stg4_36 : public Ch4EndingStage {
    ENG_COMPONENT(Stg4_36, Ch4EndingStage)
public:
    void setObjOpteBg4() override;
    void scAutoFadeMoveTalkOpt(int iEndTalkNum) override;

protected:
    int stageNo() const override { return 36; }
    void beforePanel() override { stopQuake(); }
    void onTalkEnd(int iTalk) override;
};
