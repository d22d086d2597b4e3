// My page: the two pop-up dispatchers by name.
#include <string>

#include "core/AppManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "frontend/MypageManager.h"

namespace {

// Opens and closes the page's pop-ups by the name a button sends. popUpObj handles short cases
// itself and passes the chapter list, stage lists, transfer screens and campaign on to their own
// methods. closePopupObj plays the sound and then offers the name to one closer after another
// until one accepts it. A new pop-up therefore needs an opening branch here and a closer that
// knows its closing name, which may differ from the opening one.
constexpr int kLineContinue = 63;
constexpr int kLineReplayRule1 = 81;
constexpr int kLineReplayRule2 = 82;
constexpr int kLineFreeStage = 83;

}  // namespace

void MypageManager::popUpObj(const eng::Args& name) {
    const std::string& which = name[0];
    if (which == "SelectStage") return openChapterList();
    // "Stage" plus one character: "Stage3" passes "3" on. The length test keeps longer names such
    // as "Stage3Popup" out.
    if (which.size() == 6 && which.rfind("Stage", 0) == 0) {
        playSE("pera");
        return popupStg(which.substr(5, 1));
    }
    if (openTransferScreen(which)) return;
    if (which == "GameAD") {
        playSE("button");
        setObj("Mypage/AD_OrvelGame", "Middle", goAD_OrvelGame);
    } else if (which == "shortStory") {
        playSE("startbutton");
        startRoutine("scGoToSSStory", std::string("ShortStory"));
    } else if (which == "Continue") {
        playSE("button");
        openPopUp("Common/TyuudanPop", kLineContinue);
    } else if (which == "Kyanpen") {
        openCampaign();
    } else if (which == "aboutYomikaesi") {
        playSE("button");
        if (setObj("Common/aboutYomikaesi", "Middle", goPopUp)) {
            setText(goPopUp, "PopUp/Label1", commonLine(kLineReplayRule1));
            setText(goPopUp, "PopUp/Label2", commonLine(kLineReplayRule2));
        }
    } else if (which == "NonTicekt") {
        // When the start button opened this pop-up there is no stage list to hide, so the flag
        // must already be set by then.
        if (!bInCtrGameNonTicket) hideStageList();
        playSE("button");
        openPopUp("Common/NonTicektPop", kLineFreeStage);
    } else if (!which.empty()) {
        eng::Log::write("MypageManager.popUpObj: no pop-up \"" + which + "\" here");
    }
}

void MypageManager::closePopupObj(const eng::Args& name) {
    playSE("cancel");
    const std::string& which = name[0];
    // "LogInBonus" stops at the sound: the notice is closed by closeLoginPop.
    if (closeSelectPopUp(which) || closeEntryPopUp(which) || closeTransferPopUp(which)) return;
    closeGiftPopUp(which);
}

bool MypageManager::closeGiftPopUp(const std::string& which) {
    // Points at the member itself, so that emptying it below clears the field and not a copy.
    eng::ObjRef* target = which == "ConfirmReset" ? &goConfirm_ResetData
                          : which == "GameAD"     ? &goAD_OrvelGame
                          : which == "Info"       ? &goInfo
                          : which == "Kyanpen"    ? &goPopUp
                          : which == "KyanpenSNS" ? &goPopUpSNS
                                                  : nullptr;
    if (!target) return false;
    // Destroying through these also unloads unused resources.
    MyMethod::setDestroyObj(*target);
    *target = {};
    // A gift may have been taken while the window was open, so the buttons are brought up to date
    // after closing.
    if (which == "Kyanpen" || which == "KyanpenSNS") chkPresentBtn();
    return true;
}
