/*
 * Turns a stage's Ch1Plan row into behaviour, so that a stage class overrides only what differs. A
 * finished talk either leaves for the next stage or passes through onTalkEnd() to the clean-up; a
 * pressed answer closes its menu, then looks up the talk to open. The topic menu is a loop over
 * one status string: a tap opens the menu, its buttons are filled and ticked from that string, and
 * a pick opens a talk and updates the string for the next opening. The buttons live in the base's
 * goTmp holders between those steps.
 */
#include "chapters/chapter1/Chapter1Stage.h"

#include <algorithm>
#include <array>

#include "chapters/common/AnswerMenu.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"

using sceneops::comp;
using sceneops::playSound;
using sceneops::show;

ENG_DEFINE_COMPONENT(Chapter1Stage)

const Ch1Plan& findPlan(std::span<const Ch1Plan> table, int iStage) {
    // The first matching row wins. The caller gets a reference into the table, and a stage keeps
    // its address, so the table must outlive the stage. It must also have at least one row,
    // because the fallback returns the front.
    for (const Ch1Plan& p : table)
        if (p.iStage == iStage) return p;
    eng::Log::write("chapter 1: no plan for stage " + std::to_string(iStage));
    return table.front();
}

// The name "setNextHelp" leads to setNextHelpPaged, so a button that calls it by name also notes
// the help set. A direct C++ call to setNextHelp skips that note.
void Chapter1Stage::describe(eng::ClassBuilder<Chapter1Stage>& b) {
    b.method("setPlace", &PlanStage::setStartBg);
    b.routine("setQuestionAns", &Chapter1Stage::setQuestionAns);
    b.method("setNextHelp", &Chapter1Stage::setNextHelpPaged);
}

// ---- Start-up ----------------------------------------------------------------------------

// "no" is the silence of a stage without music: the names say "no", nothing starts.
StagePlan Chapter1Stage::startPlan() const {
    const Ch1Plan& p = plan();
    return {.iView = p.iView,
            .music = p.strMusic == "no" ? StageMusic::Silence : StageMusic::Play,
            .strMusic = p.strMusic,
            .bGuardedBody = p.bGuardedBody,
            .bSearch = p.bSearch};
}

// ---- End of a talk ---------------------------------------------------------------------

void Chapter1Stage::setEndTalkOption(const eng::Args& strArrArg) {
    // The ended talk's own fade, move and jump come first, also for the exit talk.
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    const std::string& talkNo = strArrArg[0];
    const auto& exits = plan().exitTalks;
    // Talk numbers are compared as text: an exit talk 5 matches "5" but not "05".
    const bool bExit = std::any_of(exits.begin(), exits.end(),
                                   [&](int t) { return std::to_string(t) == talkNo; });
    // An exit talk does not reach onTalkEnd(), so a stage must not put work for it there. The
    // pictures are cleared after an exit too; only a true from onTalkEnd() skips that.
    if (bExit)
        leaveStage();
    else if (onTalkEnd(talkNo))
        return;
    clearTalkPictures();
}

void Chapter1Stage::leaveStage() { goToResult(plan().iStage + 1); }

void Chapter1Stage::goToResult(int iNextStg) { startRoutineWith("scGoToResult", 1, iNextStg); }

// Chapter 1 frees the resources the still leaves unused.
void Chapter1Stage::clearTalkPictures() {
    if (goStill) {
        MyMethod::setDestroyObj(goStill);
        goStill.reset();
    }
    PlanStage::clearTalkPictures();
}

// ---- Views -----------------------------------------------------------------------------

void Chapter1Stage::applyDress(int iView) {
    // There is no early exit: rows for the same view are all applied in table order. Stage 25
    // lists view 10 twice and gets both children shown; if two rows named the same child, the
    // later one would win.
    for (const ViewDress& d : plan().dress)
        if (d.iView == iView) showChild(d.path, d.bShow);
}

void Chapter1Stage::showChild(const std::string& path, bool bShow) { show(childwidgets::child(goBg, path), bShow); }

void Chapter1Stage::showZoomChild(const std::string& path, bool bShow) {
    show(childwidgets::child(goZmBg, path), bShow);
}

// Looks at the child's own flag only, so a child under a hidden parent still counts as shown. A
// missing child counts as hidden.
bool Chapter1Stage::childShown(const std::string& path) const {
    eng::ObjRef c = childwidgets::child(goBg, path);
    return c && c->activeSelf();
}

bool Chapter1Stage::rowIs(const eng::Args& rec, const char* talkNo, const char* row) {
    return rec[0] == talkNo && rec[1] == row;
}

bool Chapter1Stage::runHotspot(const std::vector<Hotspot>& table, const std::string& name) {
    for (const Hotspot& h : table) {
        if (name != h.name) continue;
        if (*h.sound) playSound(h.sound);
        const std::string action = h.action;
        // The action's form picks the branch. "zoom:Z" has its first five characters cut and opens
        // Z, while a bare "zoom" opens the still with the hotspot's own name. In the last branch
        // the first character is the sign: "+C" shows C, and another sign hides it.
        if (action.empty())
            talk(h.iTalk);
        else if (action.rfind("zoom", 0) == 0)
            setBgZm(action.size() > 5 ? action.substr(5) : std::string(h.name));
        else
            showZoomChild(action.substr(1), action[0] == '+');
        return true;
    }
    return false;
}

// ---- Answers ---------------------------------------------------------------------------

eng::Routine Chapter1Stage::setQuestionAns(eng::Args strArrArgs) {
    // Copied into the routine's own frame, since it is needed again after the one-second wait.
    const std::string button = strArrArgs[0];
    answermenu::press(*this, button);
    co_await eng::seconds(1.0);
    answermenu::close(*this);
    eng::world().resources().unloadUnused();  // chapter 1 frees what the menu leaves unused
    onAnswer(button);
}

void Chapter1Stage::onAnswer(const std::string& strButton) {
    // An answer tapped after its question left the talk window leads nowhere.
    if (questionStillShown()) answerTalk(strButton);
    // Cleared even when no talk was opened.
    strQuestionText.clear();
}

bool Chapter1Stage::answerTalk(const std::string& strButton) {
    for (const AnswerTalk& a : plan().answers)
        if (strButton == a.button) {
            talk(a.iTalk);
            return true;
        }
    return false;
}

// ---- Cards and item zooms --------------------------------------------------------------

void Chapter1Stage::gainCard(const eng::Args& args, const CardGain& card, bool& bFlag) {
    playSound("startbutton");
    setMiddleObj("Card/" + args[0], goCardItem);
    // The pop-up has already appeared for whichever card was named; a card other than this stage's
    // stops here, with nothing saved.
    if (args[0] != card.name) return;
    PPManager* pp = PPManager::instance();
    if (pp) pp->saveAmazonAndKilnLocal("GalleryNew", std::string("1"));
    // The right card at another level still marks the gallery as new and hides the overlay below,
    // but leaves the flag, the card record and the talk alone. The level's first character is what
    // gets stored, so level "2" writes '2'.
    if (args[1] == card.level) {
        bFlag = true;
        if (*card.path) showChild(card.path, false);
        if (*card.frame) childwidgets::setSprite(goCardItem, "number", card.frame);
        if (pp) pp->upDateStringPrefs("sGalleryCard", card.iIndex, 9, card.level[0]);
        sGalleryCardGeted(card.name, card.iIndex);
        talk(card.iTalk);
    }
    if (GameManager* gm = GC_GameManager.get())
        if (gm->goOverRay && gm->goOverRay->activeSelf()) show(gm->goOverRay, false);
}

eng::Routine Chapter1Stage::scNihontouGet() {
    setAllNotActive(true);
    setBottomObj("Common/FadeInOut1.0b");
    co_await eng::seconds(2.0);
    talk(10);
}

void Chapter1Stage::setNextHelpPaged(const eng::Args& args) {
    // Must be set before the call, because ctrlNextHelpOpt runs inside it and asks helpSetEnded().
    // Clearing it afterwards keeps a later check from matching an old set: stage 25 opens talk 1
    // only while this holds "3".
    strPagedHelpSet_ = args[1];
    setNextHelp(args);  // calls ctrlNextHelpOpt after the last page
    strPagedHelpSet_.clear();
}

// ---- Topic menu ------------------------------------------------------------------------

void Chapter1Stage::showItemTo(const std::string& strCharaNum) {
    playSound("pikon1");
    bItemWrongTalking = true;
    strTalkingChara = strCharaNum;
}

void Chapter1Stage::setCharaTap(const eng::Args& strCharaNum) {
    const TopicMenuPlan* menu = topicMenu();
    if (!menu) return;
    const std::string& ch = strCharaNum[0];
    const std::string& d = strCharaNum[1];
    // With the File open a tap never reaches the topic menu, even when no item is selected.
    if (bFileMenuOpen) {
        if (!strSelectItemName.empty()) showItemTo(ch);
        return;
    }
    // Follows an earlier showItemTo(), which raised bItemWrongTalking. The flag is dropped here,
    // so the next tap can open the topic menu again.
    if (bCharaStandBg && bItemWrongTalking) {
        setCharaAllProcess(ch, d);
        bItemWrongTalking = false;
        bDestroyZmItemTalking = false;
        return;
    }
    openTopicMenu(ch, d);
}

// The menu's topic buttons are held in goTmp .. goTmp4, in order.
constexpr std::array<eng::ObjRef StgBase::*, 4> kTopicHolders = {&StgBase::goTmp, &StgBase::goTmp2, &StgBase::goTmp3,
                                                                 &StgBase::goTmp4};

eng::ObjRef Chapter1Stage::topicButton(int k) const {
    return k >= 0 && k < 4 ? this->*kTopicHolders[std::size_t(k)] : eng::ObjRef{};
}

void Chapter1Stage::makeQuestion(const std::string& strCharaNum) {
    const TopicMenuPlan* menu = topicMenu();
    if (!menu || strCharaNum != menu->chara) return;
    chkComment(strCharaNum);
    // Capped at four because there are only four holders; a fifth topic would index past
    // kTopicHolders.
    const int count = std::min<int>(int(menu->talks.size()), 4);
    for (int k = 0; k < count; ++k) {
        eng::ObjRef& button = this->*kTopicHolders[std::size_t(k)];
        button = childwidgets::child(goTalkMenu, "Talk" + std::to_string(k + 1));
        show(button, true);
        childwidgets::setText(button, "uilTalk", strCharaTapTmpLoadText[menu->iFirstLine + k]);
        MyMethod::setBm(button, "setTalkMenuSelect", MyDT::EnumBtnTarget::SceneManager,
                        eng::Args{std::to_string(k + 1), strCharaNum}, false);
    }
}

void Chapter1Stage::setChkOn(const std::string& strCharaNum) {
    const TopicMenuPlan* menu = topicMenu();
    if (!menu || strCharaNum != menu->chara) return;
    const std::string& status = this->*(menu->status);
    const int count = std::min<int>(int(menu->talks.size()), 4);
    // Needs makeQuestion() to have filled the holders first. It only switches ticks on, and stops
    // at the shorter of the topics and the status string: "101" ticks the first and third buttons.
    for (int k = 0; k < count && k < int(status.size()); ++k)
        if (status[std::size_t(k)] == '1') show(childwidgets::child(topicButton(k), "chk"), true);
}

void Chapter1Stage::setTalkMenuSelect(const eng::Args& strArrArgs) {
    const TopicMenuPlan* menu = topicMenu();
    if (!menu) return;
    playSound("button");
    // The menu closes and the footer returns before the argument is checked, so a bad topic number
    // cannot leave the player stuck in the menu.
    MyMethod::setDestroyObj(goTalkMenu);
    goTalkMenu.reset();
    if (GameManager* gm = GC_GameManager.get()) show(gm->goFooter, true);
    const auto topic = scriptcell::integer(strArrArgs[0]);
    if (!topic || *topic < 1 || *topic > int(menu->talks.size())) return;
    if (strArrArgs[1] != menu->chara) return;
    // Topics count from 1 and the vector from 0, so topic 2 opens talks[1]. A topic already heard
    // can be picked again.
    talk(menu->talks[std::size_t(*topic - 1)]);
    std::string& status = this->*(menu->status);
    status = setStatusChage(status, *topic);
}

void Chapter1Stage::chkComment(const std::string& strTargetCharaNum) {
    const TopicMenuPlan* menu = topicMenu();
    if (!menu || strTargetCharaNum != menu->chara) return;
    const std::string& status = this->*(menu->status);
    // Counts the '1' marks over the whole string, so it must hold one mark per topic. With three
    // topics, "110" gives 2 and keeps goComment shown; "111" gives 3 and hides it.
    const auto heard = std::count(status.begin(), status.end(), '1');
    if (GameManager* gm = GC_GameManager.get()) show(gm->goComment, heard != long(menu->talks.size()));
}
