// The standing character of a chapter-2/3 stage: tapping the figure opens the topic menu (or,
// with an entry of the file selected, presents it), topics heard carry a tick, a marker shows
// while topics remain, and the plan's all-heard step follows the last new topic. Also the
// gallery-card pick-up that search stages hide.
#include <algorithm>

#include "chapters/common/Ch23Stage.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"

using sceneops::comp;
using sceneops::show;

namespace {

// The menu's buttons in the scratch references, as the menu code of the base keeps them.
eng::ObjRef* buttonSlot(Ch23Stage& s, int k) {
    // makeQuestion dereferences the result without a test, so its loop must stay within 1 to 4.
    switch (k) {
    case 1: return &s.goTmp;
    case 2: return &s.goTmp2;
    case 3: return &s.goTmp3;
    case 4: return &s.goTmp4;
    default: return nullptr;
    }
}

}  // namespace

// The plan names the status string by a member pointer, one character per topic. "1010" counts as
// 2; a plan without a status counts as 0.
int Ch23Stage::heardCount() const {
    const auto status = plan().chara.status;
    if (!status) return 0;
    const std::string& s = this->*status;
    return int(std::count(s.begin(), s.end(), '1'));
}

// The pointer leads into the plan's own list, so it is valid only as long as the plan is. Null
// means the talk belongs to no topic.
const ch23::Topic* Ch23Stage::topicOfTalk(int iTalk) const {
    for (const ch23::Topic& t : plan().chara.topics)
        if (t.talk == iTalk) return &t;
    return nullptr;
}

// ---- The figure tapped ---------------------------------------------------------------------

void Ch23Stage::setCharaTap(const eng::Args& strCharaNum) {
    if (bFileMenuOpen) {
        // While the file menu is open a tap only presents; with nothing selected it is ignored and
        // does not fall through to the topic menu.
        if (strSelectItemName.empty()) return;
        if (plan().chara.pikon) sceneops::playSound("pikon1");
        // Right entries are tried first. When one fits, the wrong-talk flag below stays as it was.
        if (setItemToChara(strCharaNum)) return;
        setItemWrongTalk(strCharaNum);
        // Set even if no wrong entry fitted. With the file menu closed and the figure standing,
        // the next tap then takes the branch below.
        bItemWrongTalking = true;
        strTalkingChara = strCharaNum[0];
        return;
    }
    // After a presentation talk the figure is only put back.
    if (bCharaStandBg && bItemWrongTalking) {
        if (plan().chara.restandPlain)
            setStandChara(strCharaNum[0], strCharaNum[1]);
        else
            setCharaAllProcess(strCharaNum[0], strCharaNum[1]);
        // Lowered here, so the tap after this one can open the topic menu again.
        bItemWrongTalking = false;
        bDestroyZmItemTalking = false;
        return;
    }
    openTopicMenu(strCharaNum[0], strCharaNum[1], plan().chara.restandById);
}

void Ch23Stage::makeQuestion(const std::string& strCharaNum) {
    const ch23::Chara& c = plan().chara;
    if (strCharaNum != c.id || c.topics.empty()) return;
    chkComment(strCharaNum);
    for (int k = 1; k <= int(c.topics.size()) && k <= 4; ++k) {
        // A withheld topic leaves its number unused and the others do not move up: without topic
        // 2, the buttons are Talk1 and Talk3.
        if (!topicOffered(k)) continue;
        eng::ObjRef button = goTalkMenu ? goTalkMenu->findChild("Talk" + std::to_string(k)) : eng::ObjRef{};
        *buttonSlot(*this, k) = button;
        show(button, true);
        childwidgets::setText(button, "uilTalk", strCharaTapTmpLoadText[c.topics[std::size_t(k - 1)].line]);
        // The arguments are in the order setTalkMenuSelect reads them: topic number, then
        // character.
        MyMethod::setBm(button, "setTalkMenuSelect", MyDT::EnumBtnTarget::SceneManager,
                        eng::Args{std::to_string(k), strCharaNum}, false);
    }
}

void Ch23Stage::setChkOn(const std::string& strCharaNum) {
    const ch23::Chara& c = plan().chara;
    if (strCharaNum != c.id || !c.status || !goTalkMenu) return;
    const std::string& status = this->*c.status;
    for (int k = 1; k <= int(c.topics.size()) && k <= 4; ++k) {
        // The length test must come before the index, because the status may be shorter than the
        // topic list. With "10" and three topics, only topic 1 gets a tick.
        if (!topicOffered(k) || std::size_t(k - 1) >= status.size() || status[std::size_t(k - 1)] != '1') continue;
        show(childwidgets::child(goTalkMenu, "Talk" + std::to_string(k) + "/chk"), true);
    }
}

void Ch23Stage::setTalkMenuSelect(const eng::Args& strArrArgs) {
    sceneops::playSound("button");
    // The menu goes and the footer returns before the choice is checked, so a refused choice still
    // closes the menu.
    eng::world().destroy(goTalkMenu);
    goTalkMenu.reset();
    if (GameManager* gm = GC_GameManager.get()) show(gm->goFooter, true);
    const ch23::Chara& c = plan().chara;
    const auto k = scriptcell::integer(strArrArgs[0]);
    if (!k || *k < 1 || *k > int(c.topics.size()) || !topicOffered(*k)) return;
    if (strArrArgs[1] != c.id) return;
    openTalk(c.topics[std::size_t(*k - 1)].talk);
    // The status must be updated before this talk ends, since chkAllHeard then counts it.
    // setStatusChage hands back the new string, which has to be stored.
    if (c.status) this->*c.status = setStatusChage(this->*c.status, *k);
    topicChosen(*k);
}

void Ch23Stage::chkComment(const std::string& strTargetCharaNum) {
    const ch23::Chara& c = plan().chara;
    if (strTargetCharaNum != c.id || c.topics.empty()) return;
    // With three topics, "110" keeps the marker and "111" hides it.
    if (GameManager* gm = GC_GameManager.get()) show(gm->goComment, heardCount() != int(c.topics.size()));
}

// The all-heard step fires once, at the end of the talk of the last new topic.
bool Ch23Stage::chkAllHeard(int iTalk) {
    const ch23::Chara& c = plan().chara;
    // Zero in both fields means that the plan has no all-heard step.
    if (c.allHeard.talk == 0 && c.allHeard.result == 0) return false;
    // The flag stops a topic heard again from firing the step twice, and the talk lookup keeps
    // other talks from firing it once the count is full.
    if (bAllHeardDone || c.topics.empty() || !topicOfTalk(iTalk) || heardCount() != int(c.topics.size()))
        return false;
    bAllHeardDone = true;
    const ch23::AllHeard& a = c.allHeard;
    using R = ch23::AllHeard::Restand;
    if (a.restand == R::CloseMenu) {
        eng::world().destroy(goTalkMenu);
        goTalkMenu.reset();
        bTalkingChara = false;
    } else if (a.restand == R::NoMoreTaps) {
        bNotCharaTap = true;
    } else {
        setCharaAllProcess(c.id, a.restand == R::EndedTalk ? std::to_string(iTalk) : std::string());
    }
    // A talk takes precedence: the result is used only when no talk is given.
    if (a.talk > 0)
        startRoutineWith("scMoveAndTalk", a.talk, a.view, a.fade);
    else
        startRoutineWith("scGoToResult", plan().chapter, a.result);
    return true;
}

// ---- Presenting ----------------------------------------------------------------------------

void Ch23Stage::applyFlags(unsigned set) {
    // Bits are independent and only raise flags; a bit that is absent leaves its flag as it was.
    if (set & ch23::kRight) bQuestionAns = true;
    if (set & ch23::kPointNext) bWrongModeQuestion = true;
    if (set & ch23::kPresentNext) bTeijiPart = true;
    if (set & ch23::kNoCost) bPowerValueLock = true;
}

// An entry of a presentation table fits the entry selected, the talk number the figure
// carries ([character, talk]; a figure stood by its number alone carries none) and the tab.
bool Ch23Stage::presentFits(const ch23::Present& p, const eng::Args& strArrArgs, bool bAnyEntry) const {
    // An entry left empty is a catch-all in the wrong table, which passes bAnyEntry as true. In
    // the right table it never fits.
    if (p.entry.empty() ? !bAnyEntry : p.entry != strSelectItemName) return false;
    if (!p.at.empty()) {
        const auto carried = scriptcell::integer(strArrArgs[1]);
        // With at holding 3 and 5, a figure carrying 5 passes, while one carrying 4 or no number
        // fails.
        if (!carried || std::find(p.at.begin(), p.at.end(), *carried) == p.at.end()) return false;
    }
    using Tab = ch23::Present::Tab;
    if (p.tab == Tab::Any) return true;
    GameManager* gm = GC_GameManager.get();
    // People needs bFileMenuChara true, the remaining tab needs it false, and without a
    // GameManager neither fits.
    return gm && gm->bFileMenuChara == (p.tab == Tab::People);
}

void Ch23Stage::openPresented(const ch23::Present& p) {
    // Flags and name are set before the talk opens, so they are in place when it starts.
    applyFlags(p.set);
    if (p.names) setCharaNameForText(strSelectItemName);
    if (p.talk > 0) openTalk(p.talk);
}

bool Ch23Stage::setItemToChara(const eng::Args& strArrArgs) {
    const ch23::Chara& c = plan().chara;
    if (strArrArgs[0] != c.id) return false;
    // The first fit wins, so a narrow entry must stand before a broader one that would also match.
    for (const ch23::Present& r : c.right) {
        if (!presentFits(r, strArrArgs, false)) continue;
        openPresented(r);
        return true;
    }
    return false;
}

void Ch23Stage::setItemWrongTalk(const eng::Args& strArrArgs) {
    const ch23::Chara& c = plan().chara;
    if (strArrArgs[0] != c.id) return;
    // Cleared before the entries are tried, so a wrong entry carrying kRight can still raise it
    // again.
    if (c.wrongClearsRight) bQuestionAns = false;
    for (const ch23::Present& w : c.wrong) {
        if (!presentFits(w, strArrArgs, true)) continue;
        openPresented(w);
        return;
    }
}

// ---- Gallery card --------------------------------------------------------------------------

void Ch23Stage::ctrlGetCard(const eng::Args& strTargetCardItem) {
    const ch23::Card& card = plan().card;
    sceneops::playSound("startbutton");
    // Any card tapped is put on the middle layer; the steps after the name test are for the plan's
    // card alone.
    setMiddleObj("Card/" + strTargetCardItem[0], goCardItem);
    if (card.name.empty() || strTargetCardItem[0] != card.name) return;
    PPManager* pp = PPManager::instance();
    if (pp) pp->setPP("GalleryNew", std::string("1"));
    // A different kind still marks the gallery as new but records no card and opens no talk.
    if (strTargetCardItem[1] == card.kind) {
        if (card.flag) this->*card.flag = true;
        if (!card.hideInZoom.empty()) show(childwidgets::child(goZmBg, card.hideInZoom), false);
        if (card.kind == "2") childwidgets::setSprite(goCardItem, "number", "gyallery_icon_flame_2");
        // The emptiness test protects kind[0], the character written at the card's index.
        if (pp && !card.kind.empty()) pp->upDateStringPrefs("sGalleryCard", card.index, 0, card.kind[0]);
        sGalleryCardGeted(card.name, card.index);
        openTalk(card.talk);
    }
    if (GameManager* gm = GC_GameManager.get())
        if (gm->goOverRay && gm->goOverRay->activeSelf()) gm->goOverRay->setActive(false);
}
