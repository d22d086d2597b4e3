#pragma once
// The skeleton every chapter-1 stage class (Stg1_0 .. Stg1_27) follows, and what the stages
// share: the end of a talk, view dressing, the answer handler, gallery cards and the topic
// menu's tables. The start-up, the stage music, the opening routine and the topic menu's
// opening are PlanStage's (chapters/common), read from the part of the stage's Ch1Plan that
// startPlan() hands it.
//
// What varies from stage to stage is data: a Ch1Plan per stage, in one table at the top of
// each group file (StoryStages.cpp, QuestionStages.cpp, FinaleStages.cpp, SearchStages.cpp,
// TopicStages.cpp, Stg1_6.cpp). A class overrides only what is its own.
//
// For the chapters that follow, three rules of the engine this skeleton relies on:
//
// 1. Handlers and routines by name. Buttons, templates and the stage base reach a stage by
//    name through its class's table, filled in the class's describe():
//        b.method("setDaiyaruNum", &Stg1_6::setDaiyaruNum);
//        b.routine("scWashhokori", &Stg1_6::scWashhokori);
//    The lookup searches the actual class first, then its bases, so a name in a derived table
//    replaces the base's. A routine that replaces one of the stage base's (say "scChkPower")
//    must therefore be listed in the class's own table: a C++ override alone is not found by
//    name. Handlers reached by buttons take one eng::Args; routines take their one argument
//    by value.
//
// 2. Routines of several arguments. Start them by name with their arguments in order:
//        startRoutineWith("scGoToResult", 1, iNext);
//        startRoutineWith("scMoveAndTalk", 5, 4, std::string("0.7b"));
//    Never from the coroutine object (startRoutine(scGoToResult(1, n), ...)): by name the
//    lookup finds a stage class's own routine of that name first, for every caller. Its
//    first step runs at once, inside the call.
//
// 3. Registration. Every class is listed, one line each, in the chapter's registration
//    function (registerChapter1Classes() in Chapter1Classes.cpp): eng::registerClass<T>() for
//    the engine (scenes and messages) and StageRegistry::add<T>() for the game scene, which
//    attaches "Stg" + chapter + "_" + stage by that name. The executable's class registration
//    calls each chapter's function (chapters/ChapterClasses.h); nothing else is needed.
#include <span>
#include <string>
#include <vector>

#include "chapters/common/PlanStage.h"

// A child of the view that a view hook shows or hides.
struct ViewDress {
    int iView;
    const char* path;
    bool bShow;
};

// A talk opened by an answer button ("3" for the script's first answer, "4" its second...).
struct AnswerTalk {
    const char* button;
    int iTalk;
};

// The start-up's part (iView, strMusic, bSearch, bGuardedBody) has StagePlan's names.
struct Ch1Plan {
    int iStage = 0;
    int iView = 0;                      // start view
    std::string strMusic = "no";        // "no": the stage starts no music
    std::vector<int> exitTalks = {};       // talks whose end leaves for stage iStage + 1
    bool bSearch = false;               // Search allowed (set before the footer greys)
    bool bGuardedBody = false;          // a talk end keeps a character standing in the view
    std::vector<AnswerTalk> answers = {};  // the common answer handler's table
    std::vector<ViewDress> dress = {};     // view-hook child toggles
};

// What a gallery card gain sets; the card object lies in the view at `path`.
struct CardGain {
    const char* name;    // "card_tetsu"
    const char* level;   // the level this stage gives, "1" or "2"
    int iIndex;          // its character of "sGalleryCard"
    const char* path;    // the card object in the view ("" when none)
    int iTalk;           // the talk that follows the gain
    const char* frame;   // sprite of the pop-up's child "number" ("" keeps it)
};

// A hotspot of a search stage: its sound ("" none) and what it does. The action is "" (open
// the talk), "zoom" (open the zoomed still of the hotspot's name), "zoom:Z" (open the zoomed
// still Z), "+C" or "-C" (show or hide the child C of the open zoom).
struct Hotspot {
    const char* name;
    const char* sound;
    int iTalk;
    const char* action = "";
};

// A standing character's topic menu (the flower seller in 1_20, Naoya in 1_6).
struct TopicMenuPlan {
    const char* chara;                 // character number, "10"
    std::string StgBase::*status;      // the character's topic marks
    int iFirstLine;                    // "CSV/charatap" line of topic 1's label
    std::vector<int> talks;            // talk of topic 1, 2, ...
};

// The plan of the stage in a group's table (the first row, logged, when it has none).
const Ch1Plan& findPlan(std::span<const Ch1Plan> table, int iStage);

class Chapter1Stage : public PlanStage {
    ENG_COMPONENT(Chapter1Stage, PlanStage)
public:
    Chapter1Stage() = default;
    explicit Chapter1Stage(const Ch1Plan& plan) : plan_(&plan) {}

    // ---- Skeleton hooks (the start-up is PlanStage's) -----------------------------------
    void setEndTalkOption(const eng::Args& strArrArg) override;

    // The answer buttons of "Common/QuestionMenu": [button number].
    eng::Routine setQuestionAns(eng::Args strArrArgs);
    eng::Routine scNihontouGet();  // blocker, fade, 2 s, talk 10 (stage 1_1; a copy in 1_6)
    // The help pages' "Next" ([page count, set]): the base's paging, noting which set it is,
    // so that ctrlNextHelpOpt can tell the stage's own help from the game scene's others.
    void setNextHelpPaged(const eng::Args& args);

    // View hooks of the views chapter 1 builds; each dresses through dressView.
    void setObjOpteBg1() override { dressView(1); }
    void setObjOpteBg2() override { dressView(2); }
    void setObjOpteBg3() override { dressView(3); }
    void setObjOpteBg4() override { dressView(4); }
    void setObjOpteBg5() override { dressView(5); }
    void setObjOpteBg8() override { dressView(8); }
    void setObjOpteBg10() override { dressView(10); }
    void setObjOpteBg15() override { dressView(15); }
    void setObjOpteBg16() override { dressView(16); }
    void setObjOpteBg17() override { dressView(17); }
    void setObjOpteBg18() override { dressView(18); }
    void setObjOpteBg19() override { dressView(19); }
    void setObjOpteBg30() override { dressView(30); }
    void setObjOpteBg50() override { dressView(50); }

    // Topic menu steps, acting on the stage's topicMenu() (nothing when it has none).
    void setCharaTap(const eng::Args& strCharaNum) override;
    void setTalkMenuSelect(const eng::Args& strArrArgs) override;
    void chkComment(const std::string& strTargetCharaNum) override;
    void makeQuestion(const std::string& strCharaNum) override;
    void setChkOn(const std::string& strCharaNum) override;

    const Ch1Plan& plan() const { return *plan_; }

protected:
    StagePlan startPlan() const override;
    // Step 2 of a talk end for a talk that is not an exit; true skips the tail.
    virtual bool onTalkEnd(const std::string& strTalk) { (void)strTalk; return false; }
    // The exit route of a plan's exit talk.
    virtual void leaveStage();
    // Step 9 of the answer handler (the default: the plan's table, while the question shows).
    virtual void onAnswer(const std::string& strButton);
    // The plan's toggles for the view; a stage with its own dressing overrides and may call it.
    virtual void dressView(int iView) { applyDress(iView); }
    void applyDress(int iView);
    // Step 1 of a tap on the character with the File open and an item selected (1_6 reacts).
    virtual void showItemTo(const std::string& strCharaNum);
    virtual const TopicMenuPlan* topicMenu() const { return nullptr; }

    // ---- Shared small steps -----------------------------------------------------------
    void goToResult(int iNextStg);  // scGoToResult(1, iNextStg)
    void showChild(const std::string& path, bool bShow);          // child of goBg
    void showZoomChild(const std::string& path, bool bShow);      // child of goZmBg
    bool childShown(const std::string& path) const;               // child of goBg, active itself
    bool answerTalk(const std::string& strButton);  // opens the plan's talk for the button
    static bool rowIs(const eng::Args& rec, const char* talk, const char* row);
    // The hotspot of that name in the table: its sound and action; false when it has none.
    bool runHotspot(const std::vector<Hotspot>& table, const std::string& name);
    // Gallery card: the pop-up, and for this stage's card the writes and its talk.
    void gainCard(const eng::Args& args, const CardGain& card, bool& bFlag);
    // The item zoom's close button back to the footer panel a talk interrupted.
    void rebindItemClose() { goTmp = itemCloseToPanel(); }
    void clearTalkPictures();  // the skeleton's tail: the shared step, unused resources freed
    // True inside ctrlNextHelpOpt when the set just paged to its end is the given one.
    bool helpSetEnded(const char* set) const { return strPagedHelpSet_ == set; }

private:
    eng::ObjRef topicButton(int k) const;

    std::string strPagedHelpSet_;
    static inline const Ch1Plan kNoPlan{};
    const Ch1Plan* plan_ = &kNoPlan;
};
