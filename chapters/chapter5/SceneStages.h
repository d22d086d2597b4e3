#pragma once
// Chapter 5's stages of scripted talk alone: eleven talk-only stages that lead on to a later
// stage and the four bad ends that close on an ending panel. What differs from stage to stage
// (start view, music, the props of views 4 and 21, a child hidden at one row, the exit talk and
// where it leads) is one row of the table in SceneStages.cpp; a class adds only the row effects
// and routines that no other stage has.
#include "chapters/common/Ch45Stage.h"
#include "chapters/common/StageTable.h"

// Where the exit talk of a scene stage leads.
enum class Ch5Exit {
    Result,  // the between-stages scene offers the target stage
    Ending,  // straight into the target stage, without a ticket
    Panel,   // the ending panel with the stage's ending number
};

struct Ch5Scene {
    int iView = 0;                       // start view
    Ch45Music music = Ch45Music::None;
    const char* strMusic = "";           // Play form only
    const char* strBox = nullptr;        // view 21 shows "tyoku" and this box ("box1", "box2"); null: nothing
    bool bNightView4 = false;            // view 4 is built in its night tint
    int iHideTalk = 0, iHideRow = 0;     // the row before which the current view's child is hidden
    const char* strHideChild = nullptr;  // null: no such row; else shown as the stage starts
    int iExitTalk = 0;                   // 0: no exit
    Ch5Exit exit = Ch5Exit::Result;
    int iTarget = 0;                     // stage the Result or Ending route leads to
    const char* strEnding = "";          // Panel: the two-digit ending number
};

// The shared body of the classes below: their row of the table.
class Ch5SceneStage : public Ch45Stage {
    ENG_COMPONENT(Ch5SceneStage, Ch45Stage)
public:
    void setObjOpteBg4() override;
    void setObjOpteBg21() override;

protected:
    using Row = Ch5Scene;
    virtual const Row& row() const = 0;
    Ch45Plan plan() const override;
    void setPresets() override;
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;
    virtual void leave();  // the exit talk's route
};

TABLE_STAGE(Stg5_0, Ch5SceneStage, row)   // waking in the laboratory
TABLE_STAGE(Stg5_8, Ch5SceneStage, row)   // Sara keeps watch until row 27
TABLE_STAGE(Stg5_17, Ch5SceneStage, row)  // after the confession
TABLE_STAGE(Stg5_19, Ch5SceneStage, row)  // the noise upstairs
TABLE_STAGE(Stg5_20, Ch5SceneStage, row)  // the cell block
TABLE_STAGE(Stg5_22, Ch5SceneStage, row)  // the open cell
TABLE_STAGE(Stg5_25, Ch5SceneStage, row)  // the doctor falls
TABLE_STAGE(Stg5_26, Ch5SceneStage, row)  // the collapse
TABLE_STAGE(Stg5_27, Ch5SceneStage, row)  // buried, ending "13"
TABLE_STAGE(Stg5_28, Ch5SceneStage, row)  // the letters in the drawer

// The brass key taken from the pocket at talk 1, row 3.
class Stg5_18 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_18, Ch5SceneStage)
protected:
    const Row& row() const override;
    void onRow(int iTalk, int iRow) override;
};

// Leaving the building: the ground shakes from the jump to talk 2 until talk 3 ends.
class Stg5_29 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_29, Ch5SceneStage)
public:
    void scAutoFadeMoveTalkOpt(int iEndTalkNum) override;

protected:
    const Row& row() const override;
    void leave() override;
};

// A wrong turn, ending "10": a red overlay from talk 3, row 3, left until the scene goes.
class Stg5_2 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_2, Ch5SceneStage)
public:
    eng::ObjRef goFadeTmp;

protected:
    const Row& row() const override;
    void onRow(int iTalk, int iRow) override;
};

// The interrogation fails, ending "11": the still of talk 2 fades out from row 8.
class Stg5_16 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_16, Ch5SceneStage)
protected:
    const Row& row() const override;
    void onRow(int iTalk, int iRow) override;
};

// The doctor wins, ending "12": a red overlay on at row 12, off at 17, on again at 21.
class Stg5_24 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_24, Ch5SceneStage)
public:
    eng::ObjRef goRedObj;

protected:
    const Row& row() const override;
    void onRow(int iTalk, int iRow) override;
};
