#pragma once
// The skeleton of every stage class of chapters 2 and 3. A stage class derives from
// Ch23Stage, returns its plan (Ch23Plan.h: start view, music, first action, exits, talk-end
// and row steps, view dressing, the standing character with topics and presentations, the
// answer table, the card, the pointing panel), and overrides only what is its own.
//
// Writing a stage class (the plans are a stage table, StageTable.h and Ch23Table.h):
//
//   // the group's header
//   TABLE_STAGE(Stg2_5, Ch23Stage, plan)
//   // group source
//   DEFINE_TABLE_STAGE(Stg2_5, plan, kStoryPlans)
//
// and in the chapter's registration: addStage<Stg2_5>();
//
// A class with an answer table must also name its answer routine, so that the answer buttons
// reach it ("setQuestionAns"): call describeAnswers(b) in its describe(). A class without one
// has no answer handler, and its script must ask no question.
//
// What the skeleton does, for every class:
//  - StartStg (PlanStage's): music, the first view, Search/Move/gauge/hint switches, grey
//    footer, then the plan's first action ("scFirstAction", or the figure stood at once).
//  - setEndTalkOption: "scAutoFadeMoveTalk" with the record first; then the plan's talk-end
//    steps, the class's own talkEnd(), the all-heard check of a topic talk, the exit; then the
//    epilogue (still destroyed, the figure hidden; in standing stages only while no character
//    stands). talkEnd() may return false to end the step at once, without the epilogue.
//  - setNextTalkOpt: the plan's row steps, then nextRow().
//  - the view hooks of the views the two chapters use: the plan's night dressing and shown
//    children, then dressView().
//  - the seven topic-menu members, the answer routine, the card pick-up and the pointing panel,
//    all driven by the plan.
//
// Routines are started by name, as the base's header says (startRoutineWith for several
// arguments), so that a stage's own routine of the same name replaces the base's.
#include <string>

#include "chapters/common/Ch23Plan.h"
#include "chapters/common/PlanStage.h"
#include "chapters/common/StageTable.h"

class Ch23Stage : public PlanStage {
    ENG_COMPONENT(Ch23Stage, PlanStage)
public:
    void setEndTalkOption(const eng::Args& strArrArg) override;
    void setNextTalkOpt(const eng::Args& strArrArgs) override;
    void scAutoFadeMoveTalkOpt(int iEndTalkNum) override;

    // View hooks of the views chapters 2 and 3 use.
    void setObjOpteBg1() override { dressView(1); }
    void setObjOpteBg2() override { dressView(2); }
    void setObjOpteBg3() override { dressView(3); }
    void setObjOpteBg4() override { dressView(4); }
    void setObjOpteBg5() override { dressView(5); }
    void setObjOpteBg6() override { dressView(6); }
    void setObjOpteBg7() override { dressView(7); }
    void setObjOpteBg15() override { dressView(15); }
    void setObjOpteBg16() override { dressView(16); }
    void setObjOpteBg17() override { dressView(17); }
    void setObjOpteBg20() override { dressView(20); }
    void setObjOpteBg50() override { dressView(50); }

    // The plan's search spots: [spot name], heard only while the Search panel is open.
    void setBgCollider(const eng::Args& strArrAgs) override;

    // Music set-up of the plan's form.
    void setAudio() override;
    eng::Routine scFirstAction() override;
    // Two seconds in which taps reach nothing, then the talk.
    eng::Routine scPauseThenTalk(int iTalk);

    // Topic menus and presenting (Ch23Topics.cpp).
    void setCharaTap(const eng::Args& strCharaNum) override;
    void makeQuestion(const std::string& strCharaNum) override;
    void setChkOn(const std::string& strCharaNum) override;
    void setTalkMenuSelect(const eng::Args& strArrArgs) override;
    void chkComment(const std::string& strTargetCharaNum) override;
    bool setItemToChara(const eng::Args& strArrArgs);
    void setItemWrongTalk(const eng::Args& strArrArgs);

    // Answers (Ch23Answers.cpp): [answer "1".."4"], reached from the answer buttons.
    eng::Routine setQuestionAns(eng::Args strArrArgs);

    // Gallery card pick-up: [card name, kind].
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;

    // Contradiction pointing (Ch23Pointing.cpp); the four handlers are sent by the panel.
    void makeWrongModeQuestion();
    void setWrongModeTrue() override;
    void setWrongModeWrong() override;
    void setWrongModePos(bool bOnTrigger);
    void setWrongModeAns() override;
    void setWrongModeReset() override;

    // What the stage is made of; the chapters' resource checks read it.
    const ch23::Plan& stagePlan() const { return plan(); }

protected:
    virtual const ch23::Plan& plan() const;
    StagePlan startPlan() const override;
    void startFirstAction() override;

    // The class's own steps; defaults do nothing. talkEnd runs after the plan's steps and
    // before the all-heard check and the exit; false ends the talk-end step there.
    virtual bool talkEnd(int iTalk, const eng::Args& record) {
        (void)iTalk, (void)record;
        return true;
    }
    virtual void nextRow(int iTalk, int iRow) { (void)iTalk, (void)iRow; }
    virtual void dressViewOwn(int iView) { (void)iView; }
    // Topic k of the plan is offered in the menu (a stage may keep one back); a chosen topic.
    virtual bool topicOffered(int k) const {
        (void)k;
        return true;
    }
    virtual void topicChosen(int k) { (void)k; }
    // An answer of the table was taken (after its talk opened): the class's own steps.
    virtual void answerTaken(const std::string& n) { (void)n; }

    template <class T>
    static void describeAnswers(eng::ClassBuilder<T>& b) {
        b.routine("setQuestionAns", &Ch23Stage::setQuestionAns);
    }

    // Shared steps the classes use.
    void dressView(int iView);
    void runStep(ch23::Do what, const std::string& arg, const std::string& endedTalk);
    void leave(const ch23::Exit& exit);
    void openTalk(int iTalk) { talk(iTalk); }
    eng::ObjRef viewChild(const std::string& path) const;
    // After an item gain's zoom closes: its close button goes back to closing the panel the
    // talk came from ("Search" or "File"), or stays as it is.
    void rewireZoomClose() { itemCloseToPanel(); }
    void raiseTitlePicture(int iPicture);
    int heardCount() const;
    // A full-screen veil (black or red) placed over the middle layer, fading in over `seconds`.
    void placeVeil(const std::string& path, int depth, float seconds, eng::ObjRef& holder);

    bool bAnswered = false;     // an answer was given in this visit
    bool bAllHeardDone = false;  // the all-heard step ran

private:
    bool chkAllHeard(int iTalk);
    const ch23::Topic* topicOfTalk(int iTalk) const;
    void applyFlags(unsigned set);
    const ch23::Answer* findAnswer(const std::string& n) const;
    bool presentFits(const ch23::Present& p, const eng::Args& strArrArgs, bool bAnyEntry) const;
    void openPresented(const ch23::Present& p);
};
