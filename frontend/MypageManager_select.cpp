// My page: the chapter list, the per-chapter stage lists and the story hints.
#include <string>

#include "core/AppManager.h"
#include "core/MyCSVLoad.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenScale.h"
#include "frontend/MypageManager.h"

namespace {

// Shows the chapter list, opens one chapter's stage list over it and closes both again, along with
// the story hints. Locks and rates are read from two strings per chapter, "_Lock_Open" and
// "_Comp", which hold one character per stage with '1' for yes. The chapter list is a lasting
// object that is only hidden and shown, whereas the stage lists, overlays and hint windows are
// created on opening and destroyed on closing. Labels are filled on each opening, so changed
// progress shows only after reopening.
constexpr int kLineAboutReplay = 80;
constexpr int kOverlayDepth = 5;

// Builds the save key: chapter 3 with "_Comp" gives "sStage3_Comp".
std::string stageKey(int chapter, const char* kind) { return "sStage" + std::to_string(chapter) + kind; }

void setLabelIfAny(const eng::CompRef<eng::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

template <class T>
T at(const std::vector<T>& list, int i) {
    // An index outside the list gives an empty reference, which the callers' null checks then
    // skip. The negative test must come first, as the cast would turn -1 into a huge number.
    return i >= 0 && std::size_t(i) < list.size() ? list[std::size_t(i)] : T{};
}

}  // namespace

void MypageManager::openChapterList() {
    playSE("pera");
    if (goSelectStagePopup) {
        // Scale zero and the tween reset come before activation, so the list does not flash at
        // full size before it grows.
        goSelectStagePopup->localScale = {0, 0, 1};
        auto* grow = goSelectStagePopup->getComponent<eng::TweenScale>();
        if (grow) grow->resetToBeginning();
        goSelectStagePopup->setActive(true);
        if (grow) grow->playForward();
        // Shown as stored: the label keeps its own line breaks.
        setText(goSelectStagePopup, "aboutYomikaesi", AppManager::instance()->strAppManagerLoadText[kLineAboutReplay]);
    }
    popUpOverRay(kOverlayDepth, goOverRay);
    setLabel("SelectStage");
    // Comes after setLabel, which switches the chapter locks; the hints depend on which locks are
    // active.
    hintBtnAct();
}

void MypageManager::setLabel(const std::string& which) {
    if (which != "SelectStage") return;
    const AppManager& app = *AppManager::instance();
    setLabelIfAny(uilCompRate_Label, cell(1, 0));
    setLabelIfAny(uilRate_Label, std::to_string(countAllClearStageNo()) + "/" + std::to_string(app.iStageAll_Count));
    for (int chapter = 1; chapter <= 5; ++chapter) {
        const eng::ObjRef lock = at(goLock, chapter - 1);
        // Chapter 1 is open without looking at its saved string; the others ask ctrlStageBtnOpen.
        const bool open = chapter == 1 || ctrlStageBtnOpen(stageKey(chapter, "_Lock_Open"));
        if (lock) lock->setActive(!open);
        // A locked chapter keeps its labels as they are, since only open ones show a rate.
        if (!open) continue;
        setLabelIfAny(at(uilStageBtnCompIndex_Label, chapter - 1), cell(2, 0));
        // With 12 stages cleared out of 30, the label reads "12/30".
        const int cleared = getPPcountInKey(stageKey(chapter, "_Comp"));
        setLabelIfAny(at(uilStageBtnCompRate_Label, chapter - 1),
                      std::to_string(cleared) + "/" + std::to_string(stageCount(chapter)));
    }
}

void MypageManager::hintBtnAct() {
    if (!goSelectStagePopup) return;
    const AppManager& app = *AppManager::instance();
    PPManager& pp = *PPManager::instance();
    const eng::ObjRef lock2 = goSelectStagePopup->findChild("SelectBtns/2/Lock");
    // The flags count from zero, so the last stage of chapter 1 is its count minus one. The hint
    // appears only while chapter 2 is still locked.
    if (lock2 && lock2->activeSelf() && pp.chkStrFlg("sStage1_Comp", app.iStage1_Count - 1) == "1")
        MyMethod::ctrlChild(lock2, "Hint", true);
    const eng::ObjRef lock5 = goSelectStagePopup->findChild("SelectBtns/5/Lock");
    // Either of the last two stages of chapter 4 opened shows the way to chapter 5.
    if (lock5 && lock5->activeSelf() &&
        (pp.chkStrFlg("sStage4_Lock_Open", 34) == "1" || pp.chkStrFlg("sStage4_Lock_Open", 35) == "1"))
        MyMethod::ctrlChild(lock5, "Hint", true);
}

void MypageManager::popupStg(const std::string& chapter) {
    const int n = stageNumber(chapter);
    const int count = stageCount(n);
    // Leaves before anything on screen changes, so an unknown chapter keeps the list visible.
    if (count == 0) return eng::Log::write("MypageManager: no chapter " + chapter);
    playSE("button");
    if (goSelectStagePopup) goSelectStagePopup->setActive(false);
    if (!setObj("Mypage/SelectStory_Stage" + chapter + "Popup", "Middle", goPopUpStg)) return;
    popUpOverRay(kOverlayDepth, goOverRaySelectStagePopup);
    const std::string locks = saveStore().getString(stageKey(n, "_Lock_Open"));
    setText(goPopUpStg, "Index/CompRate/Rate_Label",
            std::to_string(getPPcountInKey(stageKey(n, "_Comp"))) + "/" + std::to_string(count));
    const std::string btns = "SelectBtns/Scroll View/col_Area/Btns/";
    // The text table holds a column per chapter and starts stage names at row 1: stage 0 of
    // chapter 3 comes from cell(1, 3), stage 4 from cell(5, 3).
    for (int i = 0; i < count; ++i)
        setText(goPopUpStg, btns + std::to_string(i) + "/StageName_Label",
                MyCSVLoad::_TextReplacement(cell(i + 1, n), '@'));
    // Only a '1' removes a lock. With 3 stages and "10", stage 0 loses its lock, stage 1 keeps it,
    // and stage 2 is never looked up because the string is too short.
    for (int j = 0; j < count && std::size_t(j) < locks.size(); ++j)
        if (locks[std::size_t(j)] == '1') MyMethod::ctrlChild(goPopUpStg, btns + std::to_string(j) + "/Lock", false);
}

void MypageManager::confirmHint(const eng::Args& args) {
    playSE("button");
    // Hint "17" uses its own window layout; the text lookup below is the same for both.
    const std::string path = args[0] == "17" ? "Mypage/StoryHint_Popup_5" : "Mypage/StoryHint_Popup";
    if (!setObj(path, "Middle", goStoryHint_Popup)) return;
    // Hints are numbered from 1 and rows from 0, so "17" reads row 16 of column 6.
    setText(goStoryHint_Popup, "Window/Label", MyCSVLoad::_TextReplacement(cell(stageNumber(args[0]) - 1, 6), '@'));
}

bool MypageManager::closeSelectPopUp(const std::string& which) {
    if (which == "SelectStage") {
        // Hidden and not destroyed, because openChapterList shows this same object again.
        if (goSelectStagePopup) goSelectStagePopup->setActive(false);
        eng::world().destroy(goOverRay);
        goOverRay = {};
        MyMethod::setDestroyTag("OverRay");
    } else if (which.size() == 11 && which.rfind("Stage", 0) == 0 && which.substr(6) == "Popup" &&
               which[5] >= '1' && which[5] <= '5') {
        MyMethod::setDestroyTag("Popup");
        MyMethod::setDestroyObj(goOverRaySelectStagePopup);
        goOverRaySelectStagePopup = {};
        // popupStg hid the chapter list when the stage list opened, so closing the stage list
        // brings it back.
        if (goSelectStagePopup && !goSelectStagePopup->activeSelf()) goSelectStagePopup->setActive(true);
    } else if (which == "Hint") {
        MyMethod::setDestroyObj(goStoryHint_Popup);
        goStoryHint_Popup = {};
    } else {
        return false;
    }
    return true;
}
