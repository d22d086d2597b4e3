#pragma once
// The scene stages of chapter 4: one view, the stage's music, the script's talks one after
// another, and the result route to the next stage when the exit talk ends. A few add one
// dressing of a view or one effect at a talk or row.
#include "chapters/common/Ch45Stage.h"
#include "chapters/common/StageTable.h"

// One row of the table in SceneStages.cpp.
struct Ch4Scene {
    int iView = 0;
    Ch45Music music = Ch45Music::None;
    const char* strMusic = "";
    int iExitTalk = 0;  // its end takes the result route to iNext; 0: no exit
    int iNext = 0;
};

// What the scene stages share: the plan and the exit come from the stage's row.
class Ch4SceneStage : public Ch45Stage {
    ENG_COMPONENT(Ch4SceneStage, Ch45Stage)
protected:
    using Row = Ch4Scene;
    virtual const Row& row() const = 0;
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
};

TABLE_STAGE(Stg4_0, Ch4SceneStage, row)
TABLE_STAGE(Stg4_6, Ch4SceneStage, row)
TABLE_STAGE(Stg4_10, Ch4SceneStage, row)
TABLE_STAGE(Stg4_11, Ch4SceneStage, row)
TABLE_STAGE(Stg4_14, Ch4SceneStage, row)
TABLE_STAGE(Stg4_15, Ch4SceneStage, row)
TABLE_STAGE(Stg4_16, Ch4SceneStage, row)
TABLE_STAGE(Stg4_18, Ch4SceneStage, row)
TABLE_STAGE(Stg4_19, Ch4SceneStage, row)
TABLE_STAGE(Stg4_20, Ch4SceneStage, row)
TABLE_STAGE(Stg4_27, Ch4SceneStage, row)

// Gains item32 when talk 1 ends; talk 2 opens when its zoom is closed.
class Stg4_2 : public Ch4SceneStage {
    ENG_COMPONENT(Stg4_2, Ch4SceneStage)
public:
    void setObjOpteBg21() override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;

protected:
    const Row& row() const override;
    void onTalkEnd(int iTalk) override;
};

// The cell door "ori" is shown as the view is built, and again by the view hook.
class Stg4_3 : public Ch4SceneStage {
    ENG_COMPONENT(Stg4_3, Ch4SceneStage)
public:
    void setStartBg() override;
    void setObjOpteBg21() override;

protected:
    const Row& row() const override;
};

// The seniors in the canteen and the hall: who is seen depends on how often a view was built.
class Stg4_5 : public Ch4SceneStage {
    ENG_COMPONENT(Stg4_5, Ch4SceneStage)
public:
    void setObjOpteBg1() override;
    void setObjOpteBg2() override;

    int iBg1Count = 0;
    int iBg2Count = 0;

protected:
    const Row& row() const override;
};

// Row 15 of talk 1 shows the still's hand "te".
class Stg4_17 : public Ch4SceneStage {
    ENG_COMPONENT(Stg4_17, Ch4SceneStage)
protected:
    const Row& row() const override;
    void onRow(int iTalk, int iRow) override;
};

// An old film over view 50 from its first build until talk 1 ends.
class Stg4_31 : public Ch4SceneStage {
    ENG_COMPONENT(Stg4_31, Ch4SceneStage)
public:
    void setObjOpteBg50() override;

    int iCreateNo = 0;

protected:
    const Row& row() const override;
    void onTalkEnd(int iTalk) override;
};

// A white fade over the talk from row 13 of talk 1 until talk 1 ends.
class Stg4_33 : public Ch4SceneStage {
    ENG_COMPONENT(Stg4_33, Ch4SceneStage)
public:
    eng::ObjRef goWhiteFade;

protected:
    const Row& row() const override;
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;
};
