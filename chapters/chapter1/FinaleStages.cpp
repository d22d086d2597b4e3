// Chapter 1 finale. None of these stages has a plain exit talk: 1_25 clears through the gauge
// check or falls to the bad end, 1_26 ends the chapter through its help or falls, 1_27 shows
// the chapter's ending screen.
#include "chapters/chapter1/FinaleStages.h"

#include "core/AppManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "stage/ChildWidgets.h"
#include "stage/SceneOps.h"

namespace {

const Ch1Plan kFinalePlans[] = {
    {.iStage = 25, .iView = 3, .strMusic = "suiri2", .bGuardedBody = true,
     .dress = {{10, "bg_goumon_doll", true}, {10, "Zm_ono_Col/bg_goumon_ono", true}}},
    {.iStage = 26, .iView = 3, .strMusic = "suiri2", .bGuardedBody = true,
     .dress = {{30, "bg_tobira_keepout", true}}},
    {.iStage = 27, .iView = 3, .strMusic = "suiri2", .bGuardedBody = true},
};

constexpr int kBadEnd = 27;

}  // namespace

const Ch1Plan& finalePlan(int iStage) { return findPlan(kFinalePlans, iStage); }

ENG_DEFINE_COMPONENT(Stg1_25)
ENG_DEFINE_COMPONENT(Stg1_26)
ENG_DEFINE_COMPONENT(Stg1_27)

// ---- 1_25 deduction under the gauge ------------------------------------------------------

void Stg1_25::describe(eng::ClassBuilder<Stg1_25>&) {}

void Stg1_25::afterGray() {
    setPowerGauge();
    if (PPManager* pp = PPManager::instance(); pp && !saveStore().hasKey("sFuwaShinrai"))
        pp->saveAmazonAndKilnLocal("sFuwaShinrai", std::string("000"));
    setHintBtn();
}

void Stg1_25::openingAction() {
    sceneops::playSound("pera");
    setMiddleObj("Common/help3", goHelp);
}

void Stg1_25::ctrlNextHelpOpt() {
    // Only the end of the stage's own help opens the first talk; paging the menu's help
    // sets to their end must not start the deduction again.
    if (helpSetEnded("3")) talk(1);
}

void Stg1_25::onAnswer(const std::string& strButton) {
    if (strDicNumQuestion == "1") {
        if (strButton == "3") talk(2);
        if (strButton == "4") {
            talk(3);
            if (PPManager* pp = PPManager::instance()) pp->upDateStringPrefs("sFuwaShinrai", 0, 3, '1');
        }
    } else if (strDicNumQuestion == "2" || strDicNumQuestion == "3" || strDicNumQuestion == "4" ||
               strDicNumQuestion == "5") {
        if (strButton == "2") talk(5);
        if (strButton == "3") talk(4);
        if (strButton == "4") {
            talk(6);
            bQuestionAns = true;
        }
    }
    strQuestionText.clear();
}

bool Stg1_25::onTalkEnd(const std::string& strTalk) {
    if (strTalk == "6") {
        setButtonColorGray();
        chkSkipUseToEnd(1, 26);
    } else if (strTalk == "7") {
        startRoutineWith("scGoToEnding", 1, kBadEnd);
    }
    return false;
}

// ---- 1_26 closing deduction --------------------------------------------------------------

void Stg1_26::describe(eng::ClassBuilder<Stg1_26>&) {}

void Stg1_26::dressView(int iView) {
    applyDress(iView);
    if (iView != 4) return;
    MyMethod::changeNight(true, goBg);
    showChild("LightEffect", false);
}

void Stg1_26::onAnswer(const std::string& strButton) {
    // The question text stays set until the base asks the next question.
    if (strButton == "3") startRoutineWith("scGoToEnding", 1, kBadEnd);
    if (strButton == "4") talk(2);
}

bool Stg1_26::onTalkEnd(const std::string& strTalk) {
    if (strTalk != "5") return false;
    // The title picture is only ever raised; written at once, so a quit now keeps it.
    if (PPManager* pp = PPManager::instance(); pp && saveStore().getInt("iTitleImgType", 0) <= 1)
        pp->saveAmazonAndKilnLocal("iTitleImgType", 2);
    sceneops::playSound("pera");
    setMiddleObj("Common/help1", goHelp);
    return false;
}

void Stg1_26::ctrlNextHelpOpt() {
    if (helpSetEnded("1")) startRoutineWith("scGoToStart", 2, 0);
}

// ---- 1_27 bad end ------------------------------------------------------------------------

void Stg1_27::describe(eng::ClassBuilder<Stg1_27>& b) { b.field("iBg3No", &Stg1_27::iBg3No); }

void Stg1_27::afterGray() {
    if (AppManager* app = AppManager::instance()) app->bEndingFlg = true;
}

void Stg1_27::dressView(int iView) {
    if (iView != 3) return;
    iBg3No += 1;
    if (iBg3No < 2) return;
    MyMethod::changeNight(true, childwidgets::child(goBg, "1"));
    showChild("1/LightEffect", false);
    for (const eng::ObjRef& obj : eng::world().findAllWithTag("BgItem", true)) MyMethod::changeNightObj(obj);
}

void Stg1_27::setNextTalkOpt(const eng::Args& strArrArgs) {
    if (rowIs(strArrArgs, "2", "14")) setEffect("rf");
}

bool Stg1_27::onTalkEnd(const std::string& strTalk) {
    if (strTalk == "5") startRoutine("scMakeEnding", std::string("01"));
    return false;
}
