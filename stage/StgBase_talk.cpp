// Talk engine: showing a row, the tap on a "Next" row, the talk-status strings and the topic
// menu close. The end of a talk, skip and the talk routines are in StgBase_talkend.cpp, the
// backlog in StgBase_backlog.cpp.
#include <optional>
#include <string>

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"
#include "stage/StgBase.h"
#include "stage/TypingText.h"

using sceneops::comp;
using sceneops::show;

namespace {

std::string cell(const MyCSV::Grid& rows, int row, std::size_t col) {
    if (row < 0 || std::size_t(row) >= rows.size() || col >= rows[std::size_t(row)].size()) return {};
    return std::string(rows[std::size_t(row)][col]);
}

std::string withLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '@') c = '\n';
    return text;
}

}  // namespace

void StgBase::describeTalkEngine(eng::ClassBuilder<StgBase>& b) {
    b.method("ctrlTalk", static_cast<void (StgBase::*)(const eng::Args&)>(&StgBase::ctrlTalk));
    b.method("setNextTalk", &StgBase::setNextTalk);
    b.method("setEndTalk", &StgBase::setEndTalk);
    b.method("ctrlSkip", &StgBase::ctrlSkip);
    b.method("openBackLog", &StgBase::openBackLog);
    b.method("resetBackLog", &StgBase::resetBackLog);
    b.method("resetTalkMenu", &StgBase::resetTalkMenu);
    b.routine("scAutoFadeMoveTalk", &StgBase::scAutoFadeMoveTalk);
    b.routine("scMoveTalk", &StgBase::scMoveTalk);
    b.routine("scWaitTalk", &StgBase::scWaitTalk);
    b.routine("scMoveAndTalk", &StgBase::scMoveAndTalk);
}

void StgBase::ctrlTalk(const eng::Args& strArrArg) {
    auto talk = scriptcell::integer(strArrArg[0]);
    auto row = scriptcell::integer(strArrArg[1]);
    if (!talk || !row) {
        eng::Log::write("talk: ctrlTalk needs [talk, row], got [" + strArrArg[0] + ", " + strArrArg[1] + "]");
        return;
    }
    ctrlTalk(*talk, *row, true, true);
}

// A talk or row the script does not hold opens nothing; whoever asked for it may have blocked
// input and greyed the footer for it, so both are given back.
void StgBase::refuseTalk(int iDicNo, int iTalkNo) {
    eng::Log::write("talk: the script has no talk " + std::to_string(iDicNo) + " row " + std::to_string(iTalkNo) +
                    "; nothing opens");
    if (bLeaving) return;  // the route out keeps input blocked
    setAllNotActive(false);
    setButtonColorDefult();
}

void StgBase::ctrlTalk(int iDicNo, int iTalkNo, bool bTypeWriterOn, bool bTalkFlg) {
    MyCSV::Grid rows = talkRows(iDicNo);
    if (iTalkNo < 0 || std::size_t(iTalkNo) >= rows.size()) {
        refuseTalk(iDicNo, iTalkNo);
        return;
    }
    (void)bTalkFlg;  // every caller passes true
    bTalkingFlg = true;
    iCtrlSkipNum = int(rows.size()) - 1;
    openTalkWindow();
    strStgLoadText = std::move(rows);
    eng::Log::trace("talk " + std::to_string(iDicNo) + " " + std::to_string(iTalkNo) + ": " +
                    cell(strStgLoadText, iTalkNo, 0));
    GameManager* gm = GC_GameManager.get();
    if (gm) {
        show(gm->goMask, true);
        // Once a route out has begun its blocker stays: no tap may reach the stage it leaves.
        if (!bLeaving) show(gm->goAllNotActive, false);
        show(gm->goTalkCommon, true);
    }
    initTalk();
    if (bTypeWriterOn) {
        setText(iTalkNo);
    } else {
        bTalkingFlg = false;
        if (gm && gm->uilFullLabel) gm->uilFullLabel->text = withLineBreaks(cell(strStgLoadText, iTalkNo, 0));
    }
    setTalkParam(iTalkNo, iDicNo);
    setBackLog(cell(strStgLoadText, iTalkNo, 0));
    bindTapForRow(iDicNo, iTalkNo);
    if (TypingText* tt = ttTypingText.get()) tt->textshow();
}

// Steps 2 to 6 of showing a row: the footer and the menus make way for the talk window.
void StgBase::openTalkWindow() {
    GameManager* gm = GC_GameManager.get();
    setButtonColorGray();
    if (gm) MyMethod::ctrlChild(gm->goFileMenu, "fileBar/chara", true);
    initTeijiFileBar();
    if (gm) {
        show(gm->goZmBgCancel, false);
        if (auto* bc = comp<eng::BoxCollider>(gm->goFullBody); bc && bc->enabled()) bc->setEnabled(false);
        show(gm->goComment, false);
    }
    if (bSearchMenuOpen) {
        closeFooterMenu(eng::Args{"Search", ""});
        bSearchModeTalking = true;
    }
    if (gm) gm->bItemSelect = false;
    if (bFileMenuOpen) {
        closeFooterMenu(eng::Args{"File", ""});
        bFileModeTalking = true;
    }
}

void StgBase::initTalk() {
    if (ttTypingText) return;
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->goTyperText) {
        eng::Log::write("talk: the game scene names no typewriter object");
        return;
    }
    gm->goTyperText->setActive(true);
    ttTypingText = eng::CompRef<TypingText>(gm->goTyperText->getComponent<TypingText>());
    if (TypingText* tt = ttTypingText.get())
        tt->fIntervalQ = tt->fNormalSpeedText;
    else
        eng::Log::write("talk: the typewriter object carries no typewriter");
}

void StgBase::setText(int iTalkNo) {
    GameManager* gm = GC_GameManager.get();
    eng::Label* label = gm ? gm->uilFullLabel.get() : nullptr;
    TypingText* tt = ttTypingText.get();
    if (!tt) {  // nothing would type it: show the line whole
        if (label) label->text = withLineBreaks(cell(strStgLoadText, iTalkNo, 0));
        return;
    }
    if (tt->bAnimeStatus) return;
    if (label) label->text.clear();
    tt->strMessageText = cell(strStgLoadText, iTalkNo, 0);
}

void StgBase::setTalkParam(int iTalkNo, int iDicNum) {
    auto col = [&](std::size_t c) { return cell(strStgLoadText, iTalkNo, c); };
    setFullBody(col(2));
    setBody(col(2));
    setFace(col(3), col(2));
    resetChara(col(2));
    setNameLabelandColor(col(1));
    setEffect(col(5));
    setSE(col(6));
    setStill(col(8));
    setBGM(col(10));
    if (GameManager* gm = GC_GameManager.get())
        MyMethod::setBm(gm->goSkip, "ctrlSkip", MyDT::EnumBtnTarget::SceneManager,
                        endTalkRecord(iDicNum, strStgLoadText[std::size_t(iCtrlSkipNum)]), false);
}

// Step 13: while the typewriter is busy the tap keeps its earlier binding.
void StgBase::bindTapForRow(int iDicNo, int iTalkNo) {
    GameManager* gm = GC_GameManager.get();
    TypingText* tt = ttTypingText.get();
    if (!gm || (tt && tt->bAnimeStatus)) return;
    const std::string marker = cell(strStgLoadText, iTalkNo, 4);
    if (marker == "Next") {
        show(gm->goSkip, true);
        MyMethod::setBm(gm->goTap, "setNextTalk", MyDT::EnumBtnTarget::SceneManager,
                        eng::Args{std::to_string(iDicNo), std::to_string(iTalkNo + 1)}, false);
    } else if (marker == "End") {
        show(gm->goSkip, false);
        MyMethod::setBm(gm->goTap, "setEndTalk", MyDT::EnumBtnTarget::SceneManager,
                        endTalkRecord(iDicNo, strStgLoadText[std::size_t(iTalkNo)]), false);
    }
}

void StgBase::setNextTalk(const eng::Args& strArrArg) {
    if (!ttTypingText) {
        GameManager* gm = GC_GameManager.get();
        if (gm && gm->goTyperText) ttTypingText = eng::CompRef<TypingText>(gm->goTyperText->getComponent<TypingText>());
    }
    if (TypingText* tt = ttTypingText.get()) {
        if (tt->bAnimeStatus && !bSkipflg) {
            tt->fIntervalQ = tt->fFastSpeedText;
            return;
        }
        tt->fIntervalQ = tt->fNormalSpeedText;
    }
    if (chkGaugeLossOnTap()) return;
    setNextTalkOpt(strArrArg);
    ctrlTalk(strArrArg);
}

void StgBase::resetAllTalk() {
    bTalkingFlg = false;
    if (TypingText* tt = ttTypingText.get()) {
        tt->strMessageText.clear();
        tt->strViewText.clear();
        tt->iTextQLen = 0;
        tt->bAnimeStart = false;
        tt->bAnimeStatus = false;
    }
}

// The menu raised the mask over the room; with the menu gone nothing is left for it to dim,
// so it goes too, or the room and the footer would stay dark until the next search.
void StgBase::resetTalkMenu() {
    if (!bAutoFadeMoveTalk) sceneops::playSound("cancel");
    if (GameManager* gm = GC_GameManager.get()) {
        show(gm->goFooter, true);
        if (auto* mask = comp<eng::Sprite>(gm->goMask)) mask->depth = 79;
        if (!bTalkingFlg) show(gm->goMask, false);
    }
    eng::world().destroy(goTalkMenu);
    goTalkMenu.reset();
    strTalkingChara.clear();
    bTalkingChara = false;
}

namespace {
constexpr const char* kNothingHeard = "000000000000";

// Position n (from 1) of the status, or none (logged) when the status is shorter.
std::optional<std::size_t> statusIndex(const std::string& status, int n) {
    if (n >= 1 && std::size_t(n) <= status.size()) return std::size_t(n - 1);
    eng::Log::write("talk: status \"" + status + "\" has no position " + std::to_string(n) + "; left as it is");
    return std::nullopt;
}
}  // namespace

std::string StgBase::setStatusChage(const std::string& strTargetStatus, int iTargetNum) {
    std::string status = strTargetStatus.empty() ? kNothingHeard : strTargetStatus;
    if (auto i = statusIndex(status, iTargetNum); i && status[*i] == '0') status[*i] = '1';
    return status;
}

std::string StgBase::setStatusChage(const std::string& strTargetStatus, int iTargetNum,
                                    const std::string& strChangeNum) {
    std::string status = strTargetStatus.empty() ? kNothingHeard : strTargetStatus;
    if (auto i = statusIndex(status, iTargetNum)) status.replace(*i, 1, strChangeNum);
    return status;
}

bool StgBase::chkTalkChara(const std::string& strCharaNum) const {
    if (strCharaNum == "2") return bReikaTalk;
    if (strCharaNum == "3") return bTorimakiTalk;
    if (strCharaNum == "4") return bKirisimaTalk;
    if (strCharaNum == "5") return bAnasakuTalk;
    return false;
}
