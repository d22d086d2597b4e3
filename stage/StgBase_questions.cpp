// Questions, evidence prompts and the pointing mode: the answer menu that an end row's
// question cell opens over the talk window, the file tab and prompt of an evidence cell. The
// stages supply the reactions (setQuestionAns, setCharaTap, the pointing hooks).
#include <array>
#include <string>

#include "core/MyCSVLoad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::show;

namespace {

// Which answer of the cell each button shows, Ans1..Ans4 (0: the button stays hidden). The
// bottom buttons fill first, so with two answers the first one is on "Ans3".
std::array<int, 4> answerPlacement(const std::string& strCount) {
    if (strCount == "2") return {0, 0, 1, 2};
    if (strCount == "3") return {0, 3, 1, 2};
    if (strCount == "4") return {4, 3, 1, 2};
    return {0, 0, 0, 0};
}

}  // namespace

void StgBase::describeQuestions(eng::ClassBuilder<StgBase>& b) { b.method("chkQuestionMenu", &StgBase::chkQuestionMenu); }

void StgBase::chkQuestion(const std::string& strQuestion, const std::string& strTalkText, const std::string& strDicNum) {
    if (bGameOver) {
        bGameOver = false;
        return;
    }
    if (strQuestion.empty()) return;
    setQuiestion(strQuestion);
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    // As stored: the "@" stays, the backlog entry of the row has the line break.
    if (gm->uilFullLabel) gm->uilFullLabel->text = strTalkText;
    strQuestionText = strTalkText;
    strDicNumQuestion = strDicNum;
    show(gm->C_TalkObj.goParrent, true);
    show(gm->goNamePlate, false);
}

void StgBase::setQuiestion(const std::string& strAnswer) {
    if (strAnswer.empty()) return;
    sceneops::playSound("get");
    if (GameManager* gm = GC_GameManager.get()) {
        show(gm->goTap, false);
        show(gm->goSkip, false);
        show(gm->goFullBody, false);
    }
    setBottomObj("Common/QuestionMenu", goQuestionMenu);
    splitAnswerText(strAnswer);
    setButtonColorGray();
    setQuestionOpt();
    tmpNull();
}

void StgBase::splitAnswerText(const std::string& strAnswer) {
    if (!goQuestionMenu) return eng::Log::write("questions: no answer menu to fill");
    const eng::Args fields(MyCSVLoad::_TextSplit(strAnswer, '-'));
    const std::array<int, 4> placement = answerPlacement(fields[0]);
    std::array<eng::ObjRef*, 4> scratch = {&goTmp, &goTmp2, &goTmp3, &goTmp4};
    for (int i = 0; i < 4; ++i) {
        if (placement[i] == 0) continue;
        eng::ObjRef button = goQuestionMenu->findChild("Ans" + std::to_string(i + 1));
        if (!button) {
            eng::Log::write("questions: the answer menu has no Ans" + std::to_string(i + 1));
            continue;
        }
        show(button, true);
        childwidgets::setText(button, "QuestionText", fields[std::size_t(placement[i])]);
        *scratch[i] = button;
    }
}

void StgBase::chkQuestionMenu() { show(goQuestionMenu, false); }

void StgBase::chkTeijiQuestion(const std::string& strTeijiQuestion) {
    if (bGameOver) return;
    GameManager* gm = GC_GameManager.get();
    if (gm && gm->uilJinmonQuestion) gm->uilJinmonQuestion->text.clear();
    if (strTeijiQuestion.empty()) return;
    sceneops::playSound("get");
    const std::string prompt = chkTeijiFileType(strTeijiQuestion);
    if (gm && gm->uilJinmonQuestion) gm->uilJinmonQuestion->text = prompt;
}

std::string StgBase::chkTeijiFileType(const std::string& strTeijiQuesion) {
    const eng::Args fields(MyCSVLoad::_TextSplit(strTeijiQuesion, '-'));
    const bool bPeople = fields[0] == "p";
    GameManager* gm = GC_GameManager.get();
    if (!gm) return fields[1];
    gm->bFileMenuItem = !bPeople;
    gm->bFileMenuChara = bPeople;
    const eng::ObjRef& menu = gm->goFileMenu;
    if (bPeople) {
        show(childwidgets::child(menu, "fileBar/item"), false);
        show(childwidgets::child(menu, "fileBar/chara/on"), true);
    } else {
        show(childwidgets::child(menu, "fileBar/item/on"), true);
        show(childwidgets::child(menu, "fileBar/chara"), false);
    }
    return fields[1];
}
