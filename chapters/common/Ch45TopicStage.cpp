// Topic menus, presenting and search hotspots of the stage classes of chapters 4 and 5.
#include "chapters/common/Ch45TopicStage.h"

#include <algorithm>

#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"

using sceneops::comp;
using sceneops::show;

// Drives talks with a standing character from the stage's tables of talkers, reactions and
// hotspots. A tap goes one of three ways: with the file open it presents the selection, after a
// wrong presentation it stands the character again, and otherwise it opens the topic menu. The
// menu's buttons carry topic number and character back to setTalkMenuSelect, which plays the talk
// and marks the topic in the character's status string. That string is the shared state: it
// decides which topics are offered, which are ticked and whether the comment badge shows.
ENG_DEFINE_COMPONENT(Ch45TopicStage)

void Ch45TopicStage::describe(eng::ClassBuilder<Ch45TopicStage>& b) { (void)b; }

// ---- Tables -------------------------------------------------------------------------------

const Ch45Talker* Ch45TopicStage::talker(const std::string& strChara) const {
    // The first entry for a character is the one used. An unknown character gives null, which the
    // callers treat as nothing to do.
    for (const Ch45Talker& t : talkers())
        if (strChara == t.strChara) return &t;
    return nullptr;
}

int Ch45TopicStage::heardCount(const Ch45Talker& t) const {
    const std::string& s = statusOf(t);
    return int(std::count(s.begin(), s.end(), '1'));
}

int Ch45TopicStage::heardCount(const std::string& strChara) const {
    const Ch45Talker* t = talker(strChara);
    return t ? heardCount(*t) : 0;
}

bool Ch45TopicStage::topicOffered(const Ch45Talker& t, int iTopic) const {
    // Topics count from 1, so iTopic must lie between 1 and the size of the array; no check is
    // made here.
    const Ch45Topic& topic = t.topics[std::size_t(iTopic - 1)];
    if (topic.iTalk == 0) return false;
    if (topic.iAfterTopic == 0) return true;
    const std::string& s = statusOf(t);
    // With iAfterTopic 1, a status of "10" offers the topic and "00" does not. A string too short
    // to hold the earlier topic counts as not heard.
    return std::size_t(topic.iAfterTopic) <= s.size() && s[std::size_t(topic.iAfterTopic - 1)] == '1';
}

const Ch45Reaction* Ch45TopicStage::reactionFor(const std::string& strChara, bool bAccepted) const {
    for (const Ch45Reaction& r : reactions()) {
        if (r.bAccepted != bAccepted || strChara != r.strChara) continue;
        // An empty selection matches anything, so such an entry has to follow the specific ones.
        // With the entries item32 and then "", item32 gives the first and any other selection the
        // second.
        if (*r.strSelection == '\0' || strSelectItemName == r.strSelection) return &r;
    }
    return nullptr;
}

// ---- The standing character -------------------------------------------------------------

void Ch45TopicStage::setCharaTap(const eng::Args& strCharaNum) {
    const std::string chara = strCharaNum[0];
    const std::string dicNum = strCharaNum[1];
    // An open file takes the tap entirely: with nothing selected it is ignored, and the topic menu
    // cannot open from here.
    if (bFileMenuOpen) {
        if (strSelectItemName.empty()) return;
        if (presentSound()) sceneops::playSound("pikon1");
        // An accepted reaction returns before the flags below are set, so the next tap is not
        // spent on standing the character again.
        if (setItemToChara(strCharaNum)) return;
        setItemWrongTalk(strCharaNum);
        bItemWrongTalking = true;
        strTalkingChara = chara;
        return;
    }
    // This uses up one tap. Both flags are cleared, so a later tap can reach the topic menu.
    if (bCharaStandBg && bItemWrongTalking) {
        standAgain(chara, dicNum);
        bItemWrongTalking = false;
        bDestroyZmItemTalking = false;
        return;
    }
    // The menu is already open (the character was tapped again, or the menu came back after
    // a topic): a second one would hide the first where no close control reaches it.
    if (goTalkMenu) return;
    openTopicMenu(chara, dicNum);
}

void Ch45TopicStage::standAgain(const std::string& strChara, const std::string& strDicNum) {
    setStandChara(strChara, strDicNum);
}

void Ch45TopicStage::makeQuestion(const std::string& strChara) {
    const Ch45Talker* t = talker(strChara);
    if (!t || !goTalkMenu) return;
    chkComment(strChara);
    for (int n = 1; n <= int(t->topics.size()); ++n) {
        if (!topicOffered(*t, n)) continue;
        eng::ObjRef button = goTalkMenu->findChild("Talk" + std::to_string(n));
        if (!button) continue;
        show(button, true);
        if (eng::ObjRef caption = button->findChild("uilTalk"))
            if (auto* label = caption->getComponent<eng::Label>())
                label->text = strCharaTapTmpLoadText[t->topics[std::size_t(n - 1)].iCaptionRow];
        // The second button for character 02 sends "2" and "02", in the order setTalkMenuSelect
        // reads them.
        MyMethod::setBm(button, "setTalkMenuSelect", MyDT::EnumBtnTarget::SceneManager,
                        eng::Args{std::to_string(n), strChara}, false);
    }
}

void Ch45TopicStage::setChkOn(const std::string& strChara) {
    const Ch45Talker* t = talker(strChara);
    if (!t || !goTalkMenu) return;
    const std::string& s = statusOf(*t);
    for (int n = 1; n <= int(t->topics.size()); ++n) {
        // The length is tested before the character is read, so a status string shorter than the
        // topic list leaves the later topics unticked.
        if (!topicOffered(*t, n) || std::size_t(n) > s.size() || s[std::size_t(n - 1)] != '1') continue;
        if (eng::ObjRef button = goTalkMenu->findChild("Talk" + std::to_string(n)))
            show(button->findChild("chk"), true);
    }
}

void Ch45TopicStage::chkComment(const std::string& strTargetCharaNum) {
    const Ch45Talker* t = talker(strTargetCharaNum);
    GameManager* gm = GC_GameManager.get();
    if (!t || !gm) return;
    // The test is for an exact count: with iBadgeCount 2 the badge shows at 0 or 1 heard topics
    // and hides at 2.
    show(gm->goComment, heardCount(*t) != t->iBadgeCount);
}

void Ch45TopicStage::setTalkMenuSelect(const eng::Args& strArrArgs) {
    sceneops::playSound("button");
    eng::world().destroy(goTalkMenu);
    // The reference is emptied along with the object because setCharaTap opens no menu while it is
    // set. This comes before the arguments are checked, so the menu closes even when they name no
    // topic.
    goTalkMenu.reset();
    if (GameManager* gm = GC_GameManager.get()) show(gm->goFooter, true);
    const Ch45Talker* t = talker(strArrArgs[1]);
    const auto n = scriptcell::integer(strArrArgs[0]);
    if (!t || !n || *n < 1 || *n > int(t->topics.size())) return;
    const Ch45Topic& topic = t->topics[std::size_t(*n - 1)];
    if (topic.iTalk == 0) return;
    talk(topic.iTalk);
    // The topic is marked as soon as its talk has been started, not when the talk ends.
    statusOf(*t) = setStatusChage(statusOf(*t), *n);
}

// ---- Presenting ---------------------------------------------------------------------------

bool Ch45TopicStage::setItemToChara(const eng::Args& strArrArgs) {
    const Ch45Reaction* r = reactionFor(strArrArgs[0], true);
    if (!r) return false;
    // Keep matches neither test and leaves bQuestionAns unchanged. A reaction without a talk still
    // counts as accepted, so the caller does not go on to the wrong-item talk.
    if (r->qa == Ch45Qa::Set) bQuestionAns = true;
    if (r->qa == Ch45Qa::Clear) bQuestionAns = false;
    if (r->iTalk) talk(r->iTalk);
    return true;
}

void Ch45TopicStage::setItemWrongTalk(const eng::Args& strArrArgs) {
    // The reaction's qa value is not applied on this path, and without a matching entry no talk
    // plays.
    const Ch45Reaction* r = reactionFor(strArrArgs[0], false);
    if (r && r->iTalk) talk(r->iTalk);
}

// ---- Hotspots -----------------------------------------------------------------------------

void Ch45TopicStage::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    // The first hotspot with the name answers the tap; a name not in the table makes no sound and
    // starts no talk.
    for (const Ch45Hotspot& h : hotspots()) {
        if (strArrAgs[0] != h.strName) continue;
        sceneops::playSound("button");
        talk(h.iTalk);
        return;
    }
}

