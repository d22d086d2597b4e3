// Chapter 1 topic and card stages: their plans, hotspots and card gains; the topic menu
// itself is the skeleton's, driven by the flower seller's menu plan.
#include "chapters/chapter1/TopicStages.h"

#include <algorithm>

#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "stage/SceneOps.h"

namespace {

const Ch1Plan kTopicPlans[] = {
    {.iStage = 17, .iView = 3, .strMusic = "normal", .exitTalks = {7}, .bSearch = true,
     .dress = {{3, "1", false}, {3, "2", true}, {3, "2/nagi_futon", true}, {16, "kusama", true}}},
    {.iStage = 20, .iView = 15, .strMusic = "normal", .bSearch = true, .bGuardedBody = true,
     .answers = {{"3", 3}, {"4", 2}}},
};

// The futon itself, "nagi_futon", has no row here because setBgCollider handles it before this
// table is read: its talk depends on how often it was tapped.
const std::vector<Hotspot> kFutonRoomSpots = {
    {"kusama", "", 7},
    {"Zm_hikidasiA", "zoom", 0, "zoom"}, {"Zm_hikidasiB", "zoom", 0, "zoom"},
    {"Zm_hikidasi_open", "katan", 0, "+Zm_hikidasi"}, {"Zm_hikidasi_close", "katan", 0, "-Zm_hikidasi"},
    {"tukue_tetu", "button", 16}, {"bed_tetu", "button", 15}, {"tokei_tetu", "button", 17},
    {"tukue_nagi", "button", 19}, {"bed_nagi", "button", 18}, {"tree", "button", 21}, {"sensouji", "button", 20},
};
const std::vector<Hotspot> kGateSpots = {{"genkan", "", 6}, {"hori", "", 7}, {"kabe", "", 8}};

// The 13 here and the 5 in the row below match the talk ends in onTalkEnd that destroy goCardItem,
// so a changed number must be changed in both places.
constexpr CardGain kNagiSecondCard{"card_nagi", "2", 1, "", 13, "gyallery_icon_flame_2"};
constexpr CardGain kNagiFirstCard{"card_nagi", "1", 1, "card_nagi1", 5, ""};
constexpr int kLastHiddenTalk = 12;
constexpr int kHiddenRepeatTalk = 9;

// The card is taken by reference so that reset clears the stage's own member. Destroying comes
// first, because after the reset the reference no longer leads to the object.
void destroyCard(eng::ObjRef& card) {
    MyMethod::setDestroyObj(card);
    card.reset();
}

}  // namespace

const Ch1Plan& topicPlan(int iStage) { return findPlan(kTopicPlans, iStage); }

ENG_DEFINE_COMPONENT(Stg1_17)
ENG_DEFINE_COMPONENT(Stg1_20)

// ---- 1_17 Nagi's futon -------------------------------------------------------------------

void Stg1_17::describe(eng::ClassBuilder<Stg1_17>& b) {
    b.field("iFutonTap", &Stg1_17::iFutonTap);
    b.field("bAnsNo", &Stg1_17::bAnsNo);
    b.field("iFutonTapForGallery", &Stg1_17::iFutonTapForGallery);
}

void Stg1_17::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    if (strArrAgs[0] == "nagi_futon") {
        sceneops::playSound("button");
        tapFuton();
        return;
    }
    runHotspot(kFutonRoomSpots, strArrAgs[0]);
}

// Open after the second answer, for a player who took Nagi's first card and saw the true
// ending; a short or missing flag string reads '0'.
bool Stg1_17::hiddenSequenceOpen() {
    // The null test stands before the flag reads. The card flag must read exactly "1": any other
    // value, "2" for instance, closes the sequence and the futon goes back to its ordinary talks.
    PPManager* pp = PPManager::instance();
    return bAnsNo && pp && pp->chkStrFlg("sGalleryCard", 1) == "1" && pp->chkStrFlg("sStage5_Comp", 30) == "1";
}

// Two counters run side by side and a tap moves at most one. In the hidden sequence successive
// taps give talks 8, 9, 10, 11 and 12; the counter then rests at 13 and further taps repeat talk
// 9.
void Stg1_17::tapFuton() {
    if (hiddenSequenceOpen()) {
        if (iFutonTapForGallery <= kLastHiddenTalk)
            talk(iFutonTapForGallery++);
        else
            talk(kHiddenRepeatTalk);
        return;
    }
    // Ordinary taps give talks 2, 3, 4 and then 4 again, since the counter is capped at 2.
    talk(2 + iFutonTap);
    iFutonTap = std::min(iFutonTap + 1, 2);
}

void Stg1_17::setNextTalkOpt(const eng::Args& strArrArgs) {
    // Talk 7 is the one the "kusama" hotspot names, so the object disappears during the talk about
    // it.
    if (rowIs(strArrArgs, "7", "6")) showChild("kusama", false);
}

// The hidden card's last steps are chained by talk ends: 12 gains the card, 13 destroys its object
// and opens 14.
bool Stg1_17::onTalkEnd(const std::string& strTalk) {
    if (strTalk == "12") ctrlGetCard(eng::Args{"card_nagi", "2"});
    if (strTalk == "13") {
        destroyCard(goCardItem);
        talk(14);
    }
    return false;
}

// The second answer sets bAnsNo, which hiddenSequenceOpen needs, and opens the search menu. The
// question text is cleared even when the question is no longer shown and neither answer is acted
// on.
void Stg1_17::onAnswer(const std::string& strButton) {
    if (questionStillShown()) {
        if (strButton == "3") startRoutineWith("scMoveAndTalk", 5, 4, std::string("0.7b"));
        if (strButton == "4") {
            bAnsNo = true;
            openFooterMenu(eng::Args{"Search", ""});
            setButtonColorDefult();
        }
    }
    strQuestionText.clear();
}

void Stg1_17::ctrlGetCard(const eng::Args& strTargetCardItem) {
    gainCard(strTargetCardItem, kNagiSecondCard, bCard2Item1);
}

// ---- 1_20 the flower seller --------------------------------------------------------------

void Stg1_20::describe(eng::ClassBuilder<Stg1_20>&) {}

// Runs from beforeView, so the flag is settled before dressView decides whether to show the card.
// It can set the flag but does not clear it.
void Stg1_20::setSaveData() {
    if (!chkGallaryHaveStatus(1, "0")) bCardItem1 = true;
}

void Stg1_20::dressView(int iView) {
    if (iView == 15 && !bCardItem1) showChild("card_nagi1", true);
}

void Stg1_20::setBgCollider(const eng::Args& strArrAgs) {
    if (bSearchMenuOpen) runHotspot(kGateSpots, strArrAgs[0]);
}

// The plan is a static local, so the returned pointer stays valid after the call. Its talks 2, 3
// and 4 are the ones onTalkEnd tests for.
const TopicMenuPlan* Stg1_20::topicMenu() const {
    static const TopicMenuPlan kFlowerSeller{"10", &StgBase::strHanauriTalkStatus, 2, {2, 3, 4}};
    return &kFlowerSeller;
}

bool Stg1_20::onTalkEnd(const std::string& strTalk) {
    if (strTalk == "1") setCharaAllProcess("10", "1");
    if (strTalk == "2" || strTalk == "3" || strTalk == "4") {
        // The marks are counted, not read by position, so the three topics may be heard in any
        // order. With two marks set the stage goes on; the third leads to stage 21.
        if (std::count(strHanauriTalkStatus.begin(), strHanauriTalkStatus.end(), '1') == 3) {
            // The menu must not reopen by itself while the stage is being left.
            bNotCharaTap = true;
            goToResult(21);
        }
    }
    if (strTalk == "5") destroyCard(goCardItem);
    return false;
}

void Stg1_20::ctrlGetCard(const eng::Args& strTargetCardItem) {
    gainCard(strTargetCardItem, kNagiFirstCard, bCardItem1);
}
