#pragma once
// Ch45Stage: the frame of every stage class of chapters 4 and 5 ("Stg4_0".."Stg4_36",
// "Stg5_0".."Stg5_31"). A stage class derives from it (or from Ch45TopicStage, which adds the
// topic menu, presenting and search hotspots) and states only what is its own:
//
//   class Stg4_6 : public Ch45Stage {
//       ENG_COMPONENT(Stg4_6, Ch45Stage)
//   protected:
//       Ch45Plan plan() const override {         // start view, music, footer, body form
//           return {.iView = 1, .music = Ch45Music::Play, .strMusic = "kowai"};
//       }
//       void onTalkEnd(int iTalk) override {     // the stage's talk-end table
//           if (iTalk == 4) goToResult(4, 7);
//       }
//   };
//
// What the frame does for every class:
//  - StartStg (PlanStage's, from plan()): setAudio() (not for the None form), setSaveData(),
//    setStartBg() (the plan's view), setPresets(), the plan's Search/Move flags, the footer
//    greyed (and given back at once with bFooterBack), the hint button and gauge when the
//    plan asks, "scFirstAction" started by name, the item box when the plan asks. A stage
//    whose order differs overrides StartStg and calls the pieces itself.
//  - "scFirstAction" (PlanStage's): waits for the game scene's fade-in less 0.1 s, then
//    openingAction() (talk 1 unless overridden: a standing character, another talk).
//  - setEndTalkOption: "scAutoFadeMoveTalk" with the end record first (the script's fade, view
//    and jump columns work only through it), then onTalkEnd(talk), then the still removed and
//    the speaker's full body hidden: always (plain form) or only while no character stands
//    (plan().bGuardedBody).
//  - setNextTalkOpt: onRow(talk, row) before each further row of a talk.
//  - "setQuestionAns" (the answer buttons of "Common/QuestionMenu"): the pressed button's
//    colour, 1 s under the input blocker, the background zoom closed silently, the menu gone,
//    then answerTalk(answer) decides by the stage's answers() in its answerForm(). Override
//    answerTalk for answers that also write a story flag or depend on one.
//  - Routes: goToResult, goToResultAfterAnswer (the "good" effect first after a right answer
//    with a gauge drop pending), goToEnding (straight into an ending stage), goToNextChapter,
//    makeEnding (the ending panel).
//  - Helpers every chapter-4/5 Part repeats: placeRowFade (a fade over the talk at depth 70),
//    getCard (the gallery-card pattern), stopQuake, showChild.
#include <span>
#include <string>

#include "chapters/common/PlanStage.h"

// A chapter-4/5 stage's plan is the start-up's plan itself.
using Ch45Music = StageMusic;
using Ch45Plan = StagePlan;

// How the answer routine picks the entry of the answer table.
enum class Ch45AnswerForm {
    TextGuarded,  // only while the talk label still shows the question's text
    TalkKeyed,    // the asking talk and the answer select the entry
    Unguarded,    // the answer alone
};

struct Ch45Answer {
    int iAsking;      // asking talk (talk-keyed form); 0 in the other forms
    const char* strAnswer;  // "1".."4"; a two-answer question answers "3" and "4"
    int iTalk;        // talk opened at row 0
    bool bRight;      // sets bQuestionAns
};

// A collectible card lying in a view.
struct Ch45Card {
    const char* strName;    // "card_tiyo": template "Card/" + name
    int iIndex;             // position in "sGalleryCard"
    const char* strLevel;   // "1" first card, "2" second
    const char* strObject;  // path of the card object in the view
    bool bNumber;           // the pop-up's "number" sprite shows the level frame
    int iTalk;              // card talk
};

class Ch45Stage : public PlanStage {
    ENG_COMPONENT(Ch45Stage, PlanStage)
public:
    void setEndTalkOption(const eng::Args& strArrArg) override;
    void setNextTalkOpt(const eng::Args& strArrArgs) override;

    virtual void setSaveData() {}  // start-up step 2, before the view
    eng::Routine setQuestionAns(eng::Args strArrArgs);

protected:
    virtual Ch45Plan plan() const { return {}; }
    StagePlan startPlan() const override { return plan(); }
    virtual void setPresets() {}        // start-up step 4, after the view
    void beforeView() override { setSaveData(); }
    void afterView() override { setPresets(); }
    virtual void onTalkEnd(int iTalk) { (void)iTalk; }
    virtual void onRow(int iTalk, int iRow) { (void)iTalk, (void)iRow; }

    // Answers: the table, its form, and the choice (0: no talk opens). The default looks the
    // answer up by the form and sets bQuestionAns for a right entry.
    virtual std::span<const Ch45Answer> answers() const { return {}; }
    virtual Ch45AnswerForm answerForm() const { return Ch45AnswerForm::Unguarded; }
    virtual int answerTalk(const std::string& strAnswer);
    virtual void answerPressed(const std::string& strAnswer) { (void)strAnswer; }  // at the press, before the wait

    // Routes out. Each leaves the stage.
    void goToResult(int iChapter, int iStage);
    void goToResultAfterAnswer(int iChapter, int iStage);
    void goToEnding(int iChapter, int iStage);
    void goToNextChapter(int iChapter);
    void makeEnding(const std::string& strEndingNum);  // "06".."13"

    // A fade template over the talk: under "Middle", sprite depth 70, at (0, 555, 0), its
    // alpha tween lasting 3 s.
    eng::ObjRef placeRowFade(const std::string& strPath, eng::ObjRef& goHolder);
    // The card pattern for ctrlGetCard([card name, level]); flag is the stage's card flag.
    void getCard(const eng::Args& strArrArgs, const Ch45Card& card, bool& bFlag);
    void stopQuake();  // a running earthquake stopped: shaking, rumble and rubble
    static int prefInt(const std::string& strKey);  // the store's integer, 0 when absent
    void showChild(const std::string& strPath, bool bOn);  // a child of the current view
    // The gained item's close button leads back to the menu a talk interrupted, if any.
    void rewireItemClose() { goTmp = itemCloseToPanel(); }
};

// Defines the class tables of a stage class that adds no names of its own to them.
#define CH45_DEFINE_STAGE(T) \
    ENG_DEFINE_COMPONENT(T)  \
    void T::describe(eng::ClassBuilder<T>& b) { (void)b; }
