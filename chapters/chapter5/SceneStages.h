#pragma once
// Chapter 5's stages of scripted talk alone: eleven talk-only stages that lead on to a later
// stage and the four bad ends that close on an ending panel. What differs from stage to stage
// (start view, music, the props of views 4 and 21, a child hidden at one row, the exit talk and
// where it leads) is one row of the table in SceneStages.cpp; a class adds only the row effects
// and routines that no other stage has.
#include "chapters/common/Ch45Stage.h"

// Where the exit talk of a scene stage leads.
enum class Ch5Exit {
    Result,  // the between-stages scene offers the target stage
    Ending,  // straight into the target stage, without a ticket
    Panel,   // the ending panel with the stage's ending number
};

struct Ch5Scene {
    int iStage;
    int iView;                   // start view
    Ch45Music music;
    const char* strMusic;        // Play form only
    const char* strBox;          // view 21 shows "tyoku" and this box ("box1", "box2"); null: nothing
    bool bNightView4;            // view 4 is built in its night tint
    int iHideTalk, iHideRow;     // the row before which the current view's child is hidden
    const char* strHideChild;    // null: no such row; else shown as the stage starts
    int iExitTalk;
    Ch5Exit exit;
    int iTarget;                 // stage the Result or Ending route leads to
    const char* strEnding;       // Panel: the two-digit ending number
};

// The shared body of the classes below: their table row read by their stage number.
class Ch5SceneStage : public Ch45Stage {
    ENG_COMPONENT(Ch5SceneStage, Ch45Stage)
public:
    void setObjOpteBg4() override;
    void setObjOpteBg21() override;

protected:
    virtual int stageNumber() const = 0;
    const Ch5Scene& scene() const;
    Ch45Plan plan() const override;
    void setPresets() override;
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;
    virtual void leave();  // the exit talk's route
};

#define CH5_SCENE(T, N)                                   \
    class T : public Ch5SceneStage {                      \
        ENG_COMPONENT(T, Ch5SceneStage)                   \
    protected:                                            \
        int stageNumber() const override { return N; }    \
    };

CH5_SCENE(Stg5_0, 0)    // waking in the laboratory
CH5_SCENE(Stg5_8, 8)    // Sara keeps watch until row 27
CH5_SCENE(Stg5_17, 17)  // after the confession
CH5_SCENE(Stg5_19, 19)  // the noise upstairs
CH5_SCENE(Stg5_20, 20)  // the cell block
CH5_SCENE(Stg5_22, 22)  // the open cell
CH5_SCENE(Stg5_25, 25)  // the doctor falls
CH5_SCENE(Stg5_26, 26)  // the collapse
CH5_SCENE(Stg5_27, 27)  // buried, ending "13"
CH5_SCENE(Stg5_28, 28)  // the letters in the drawer
#undef CH5_SCENE

// The brass key taken from the pocket at talk 1, row 3.
class Stg5_18 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_18, Ch5SceneStage)
protected:
    int stageNumber() const override { return 18; }
    void onRow(int iTalk, int iRow) override;
};

// Leaving the building: the ground shakes from the jump to talk 2 until talk 3 ends.
class Stg5_29 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_29, Ch5SceneStage)
public:
    void scAutoFadeMoveTalkOpt(int iEndTalkNum) override;

protected:
    int stageNumber() const override { return 29; }
    void leave() override;
};

// A wrong turn, ending "10": a red overlay from talk 3, row 3, left until the scene goes.
class Stg5_2 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_2, Ch5SceneStage)
public:
    eng::ObjRef goFadeTmp;

protected:
    int stageNumber() const override { return 2; }
    void onRow(int iTalk, int iRow) override;
};

// The interrogation fails, ending "11": the still of talk 2 fades out from row 8.
class Stg5_16 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_16, Ch5SceneStage)
protected:
    int stageNumber() const override { return 16; }
    void onRow(int iTalk, int iRow) override;
};

// The doctor wins, ending "12": a red overlay on at row 12, off at 17, on again at 21.
class Stg5_24 : public Ch5SceneStage {
    ENG_COMPONENT(Stg5_24, Ch5SceneStage)
public:
    eng::ObjRef goRedObj;

protected:
    int stageNumber() const override { return 24; }
    void onRow(int iTalk, int iRow) override;
};
