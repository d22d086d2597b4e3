#pragma once
// PlanStage: the skeleton under every chapter's stage classes (Chapter1Stage, Ch23Stage,
// Ch45Stage). It runs the start-up every stage shares from the stage's StagePlan
// (StagePlan.h), the opening routine, and opens the topic menu when a standing figure is
// tapped. What a chapter's skeleton adds is its own: its plan form, its talk-end and answer
// rules, its topic tables.
//
// The start-up (StartStg), in this order:
//   setAudio()            the plan's music form (not for StageMusic::None)
//   beforeView()          a stage's own state that the view's dressing reads
//   setStartBg()          iNowBg := plan's view, the view built
//   afterView()           a stage's own steps once its view stands
//   Move / Search allowed by the plan, the footer greyed (given back at once with
//   bFooterBack), the hint button, the interrogation gauge
//   afterGray()           a stage's own steps once the footer is set
//   startFirstAction()    routine "scFirstAction" by name, unless the skeleton says otherwise
//   the item box rebuilt when the plan asks (bItemBox)
// A stage whose order differs overrides StartStg and calls the pieces (setAudio, startSteps,
// startOpening) itself.
//
// "scFirstAction" waits for the game scene's fade-in less 0.1 s, then openingAction() (talk 1
// unless a stage shows something else first).
#include <string>

#include "chapters/common/StagePlan.h"
#include "stage/StgBase.h"

class PlanStage : public StgBase {
    ENG_COMPONENT(PlanStage, StgBase)
public:
    void AwakeStg() override {}
    void StartStg() override;

    virtual void setAudio();
    virtual void setStartBg();  // the plan's start view built again; templates may bind it
    virtual eng::Routine scFirstAction();

    // The topic menu's buttons and the ticks of the heard topics, for the character given.
    virtual void makeQuestion(const std::string& strCharaNum) { (void)strCharaNum; }
    virtual void setChkOn(const std::string& strCharaNum) { (void)strCharaNum; }

protected:
    // The part of the stage's plan the start-up reads.
    virtual StagePlan startPlan() const { return {}; }

    // Start-up steps a stage adds, at their places in StartStg.
    virtual void beforeView() {}
    virtual void afterView() {}
    virtual void afterGray() {}
    virtual void startFirstAction() { startRoutine("scFirstAction"); }
    // The first thing after the fade-in wait: talk 1, unless the stage shows something else.
    virtual void openingAction() { talk(1); }

    // Pieces of the start-up, for stages whose order differs.
    void startSteps();    // from the start view to afterGray()
    void startOpening();  // the first action, then the item box

    // The tapped figure's topic menu opens: the menu template over a mask at depth 83, the
    // figure stood again when it already talks (by its number alone with bStandById), the
    // footer hidden, the menu's buttons and ticks made.
    void openTopicMenu(const std::string& strCharaNum, const std::string& strDicNum, bool bStandById = false);

    // The end of a talk: the still removed, and the speaker's full body hidden, unless the
    // plan keeps it while a character stands (bGuardedBody).
    void clearTalkPictures();
    // After an item gain's zoom: its close button ("batu") goes back to closing the panel the
    // talk came from ("Search" or "File"), or stays as it is. The button, for the caller.
    eng::ObjRef itemCloseToPanel();

    void talk(int iTalk) { ctrlTalk(iTalk, 0, true, true); }  // at row 0, with the typewriter
    bool questionStillShown() const;  // the talk label reads the asking row's text exactly
};
