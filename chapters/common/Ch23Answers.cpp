// Answers and contradiction pointing of chapter-2/3 stages. An answer button starts the
// answer routine with its number; the plan's answer table says which talk follows and which
// flags go with it. The pointing panel marks a spot of its picture and confirms it.
#include "chapters/common/Ch23Stage.h"

#include "chapters/common/AnswerMenu.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"

using sceneops::comp;
using sceneops::show;

// ---- Answers -------------------------------------------------------------------------------

const ch23::Answer* Ch23Stage::findAnswer(const std::string& n) const {
    const ch23::Answers& answers = plan().answers;
    const auto asked = scriptcell::integer(strDicNumQuestion);
    for (const ch23::Answer& a : answers.list) {
        if (a.n != n) continue;
        // A guarded table serves one question and does not look at which talk asked it.
        if (!answers.guarded && a.asked != 0 && (!asked || *asked != a.asked)) continue;
        return &a;
    }
    return nullptr;
}

eng::Routine Ch23Stage::setQuestionAns(eng::Args strArrArgs) {
    const std::string answer = strArrArgs[0];
    answermenu::press(*this, answer);
    co_await eng::seconds(1.0);
    answermenu::close(*this);
    GameManager* gm = GC_GameManager.get();
    // The guarded form takes a branch only while the talk window still holds the question.
    const eng::Label* label = gm ? gm->uilFullLabel.get() : nullptr;
    const bool stillAsked = label && label->text == strQuestionText;
    const ch23::Answer* a = findAnswer(answer);
    if (a && (!plan().answers.guarded || stillAsked)) {
        const bool first = !bAnswered;
        applyFlags(a->set);
        if (a->storyFlag >= 0 && (first || !a->firstOnly))
            if (PPManager* pp = PPManager::instance()) pp->upDateStringPrefs("sFuwaShinrai", a->storyFlag, 3, '1');
        if (a->ending > 0)
            startRoutineWith("scGoToEnding", plan().chapter, a->ending);
        else if (a->talk > 0)
            openTalk(a->talk);
        answerTaken(answer);
    }
    bAnswered = true;
    strQuestionText.clear();
}

// ---- Pointing ------------------------------------------------------------------------------

namespace {
constexpr const char* kPointingParts[] = {"Circle", "Select", "SelectAgain"};
}

void Ch23Stage::makeWrongModeQuestion() {
    if (plan().pointing.keepsAnswer) bWrongModeQuestion = true;
    setBottomObj(plan().pointing.panel, goWrongPoint);
    childwidgets::setText(goWrongPoint, "text", childwidgets::commonLine(27));
    for (const char* part : kPointingParts) show(childwidgets::child(goWrongPoint, part), false);
    if (GameManager* gm = GC_GameManager.get()) show(gm->goFooter, false);
}

void Ch23Stage::setWrongModeTrue() { setWrongModePos(true); }
void Ch23Stage::setWrongModeWrong() { setWrongModePos(false); }

// The marker goes where the finger touched, in interface-world coordinates; the lower half of
// the world takes no mark, and a placed mark stays until "SelectAgain".
void Ch23Stage::setWrongModePos(bool bOnTrigger) {
    eng::ObjRef circle = childwidgets::child(goWrongPoint, "Circle");
    if (!circle || circle->activeSelf()) return;
    const eng::Input* input = eng::Input::current();
    if (!input || !input->hasPressed()) return;
    const eng::Vec3 at = input->lastWorldPosition();
    if (at.y <= 0) return;
    const ch23::Pointing& p = plan().pointing;
    bTriggerPoint = bOnTrigger;
    if (!bOnTrigger && !p.keepsAnswer) bQuestionAns = false;
    sceneops::playSound("button");
    circle->setWorldPosition(eng::Vec3{at.x, at.y, gameObject()->worldPosition().z});
    for (const char* part : kPointingParts) show(childwidgets::child(goWrongPoint, part), true);
    if (!p.lockedWhileMarked.empty()) show(childwidgets::child(goWrongPoint, p.lockedWhileMarked), false);
}

void Ch23Stage::setWrongModeReset() {
    sceneops::playSound("cancel");
    for (const char* part : kPointingParts) show(childwidgets::child(goWrongPoint, part), false);
    const std::string& locked = plan().pointing.lockedWhileMarked;
    if (!locked.empty()) show(childwidgets::child(goWrongPoint, locked), true);
    bTriggerPoint = false;
}

void Ch23Stage::setWrongModeAns() {
    if (GameManager* gm = GC_GameManager.get()) show(gm->goFooter, true);
    eng::world().destroy(goWrongPoint);
    goWrongPoint.reset();
    if (bTriggerPoint) {
        openTalk(plan().pointing.rightTalk);
        bWrongModeQuestion = false;
        if (!plan().pointing.keepsAnswer) bQuestionAns = true;
    } else {
        openTalk(plan().pointing.wrongTalk);
    }
}
