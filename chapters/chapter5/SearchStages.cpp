// Chapter 5's search stages 5, 6 and 7: their data first, then the shared body and each stage.
#include "chapters/chapter5/SearchStages.h"

#include <algorithm>

#include "chapters/common/Ch45Dial.h"
#include "chapters/common/Ch45GainClose.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"

using sceneops::playSound;
using sceneops::show;

namespace {

// Stage 5's door lock: wheels "1".."3" are the zoom's own children, ten digits each.
const Ch45Dial kDoorLock{3, 9, "bg_shitai_number", {9, 2, 2, 0}, ""};
const Ch45Card kNaoyaCard{"card_naoya", 4, "2", "card_naoya2", true, 14};
const Ch45Card kHasimotoCard{"card_hasimoto", 7, "2", "card_hasimoto2", true, 6};

// Whichever talk asked, the open door's question leads up (3) or back (4).
const Ch45Answer kDoorAnswers[] = {{0, "3", 10, false}, {0, "4", 9, false}};
// Should a template stand Mio or Daiki here, they keep the laboratory's topics.
const Ch45Talker kLabTalkers[] = {{"02", &StgBase::strNagiTalkStatus, {{{35, 2}}}, 1},
                                  {"03", &StgBase::strMituruTalkStatus, {{{39, 4}, {38, 5}}}, 2}};
const Ch45Reaction kLabReactions[] = {{"02", "item59", 3, Ch45Qa::Keep, true}, {"02", "", 16, Ch45Qa::Keep, false}};

// The true ending has been seen: second cards are offered from then on.
bool trueEndingSeen() {
    PPManager* pp = PPManager::instance();
    return pp && pp->chkStrFlg("sStage5_Comp", 30) == "1";
}

}  // namespace

ENG_DEFINE_COMPONENT(Stg5_5)
void Stg5_5::describe(eng::ClassBuilder<Stg5_5>& b) {
    b.method("setDaiyaruNum", &Stg5_5::setDaiyaruNum);
    b.routine("scDaiyaruLockOpen", &Stg5_5::scDaiyaruLockOpen);
    b.routine("scRadioLockOpen", &Stg5_5::scRadioLockOpen);
}

ENG_DEFINE_COMPONENT(Stg5_6)
void Stg5_6::describe(eng::ClassBuilder<Stg5_6>& b) { b.method("setItemInvestigate", &Stg5_6::setItemInvestigate); }

CH45_DEFINE_STAGE(Stg5_7)

// ---- Stage 5: the mortuary -----------------------------------------------------------------

Ch45Plan Stg5_5::plan() const {
    return {.iView = 13, .music = Ch45Music::Play, .strMusic = "huan", .bGuardedBody = true, .bSearch = true,
            .bHint = true, .bItemBox = true};
}

// The talks that hand out an item leave the speaker and the still on screen: the item's
// zoom follows at once.
void Stg5_5::setEndTalkOption(const eng::Args& strArrArg) {
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    const int n = scriptcell::integer(strArrArg[0]).value_or(0);
    if (handOut(n)) return;
    onTalkEnd(n);
    clearTalkPictures();
}

bool Stg5_5::handOut(int iTalk) {
    if (iTalk == 2 && !bItem63Get) {
        if (PPManager* pp = PPManager::instance()) pp->saveAmazonAndKilnLocal("iItemGeted_63", 1);
        ctrlGetItem(eng::Args{"item63"});
        return true;
    }
    if (iTalk == 4 && !bItem65Get) {
        ctrlGetItem(eng::Args{"item65"});
        return true;
    }
    return false;
}

void Stg5_5::onTalkEnd(int iTalk) {
    if (iTalk == 13) goToResult(5, 6);
    if (iTalk == kNaoyaCard.iTalk) closeCard();
    if (iTalk == 17) gainSeal("010");
}

// The second card, read from the store: offered to a player holding the first one once the
// true ending has been seen.
void Stg5_5::setObjOpteBg13() {
    PPManager* pp = PPManager::instance();
    if (pp && pp->chkStrFlg("sGalleryCard", kNaoyaCard.iIndex) == "1" && trueEndingSeen())
        showChild(kNaoyaCard.strObject, true);
}

void Stg5_5::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    const std::string& name = strArrAgs[0];
    if (name == "tana_Col") {
        talk(bItem63Get ? 16 : 2);
    } else if (name == "sitaibukuro_Col" || name == "sitaibukuro_center_Col") {
        talk(bItem65Get ? 15 : 4);
    } else if (name == "Zm_tobira_Col") {
        if (bDaiyaruLockOpen) return talk(19);
        playSound("zoom");
        setBgZm("Zm_shitaizmlock");
        InitDaiyaruCounter();  // the zoom shows 0 on every wheel: so do the digits
    } else if (name == "logo") {
        talk(7);
    }
}

void Stg5_5::setDaiyaruNum(const eng::Args& strArrArgs) {
    if (!pressDialWheel(*this, kDoorLock, strArrArgs[0])) return;
    startRoutine("scDaiyaruLockOpen");
    InitDaiyaruCounter();
}

eng::Routine Stg5_5::scDaiyaruLockOpen() {
    return openDialLock(*this, [this] {
        bDaiyaruLockOpen = true;
        talk(8);
    });
}

// Every way a zoom leaves zeroes the digits, so a reopened lock starts from what it shows.
void Stg5_5::resetBgZmOpt() { InitDaiyaruCounter(); }
void Stg5_5::closeBgZoomOpt() { InitDaiyaruCounter(); }

eng::Routine Stg5_5::scRadioLockOpen() {
    if (GameManager* gm = GC_GameManager.get()) show(gm->goAllNotActive, true);
    playSound("kati1");
    co_await eng::seconds(1.0);
    destroyZmItem();
    if (std::find(listStrItem.begin(), listStrItem.end(), "item59") != listStrItem.end()) destroyItemUse("item59");
    talk(7);
}

void Stg5_5::setItemGousei(const eng::Args& strArrArgs) { combineSeal(strArrArgs[0], true, 17); }

void Stg5_5::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    const std::string& item = strArrArgs[0];
    if (item == "item62") talk(18);
    if (item == "item63") talk(3);
    if (item == "item65") talk(5);
    rewireGainClose(*this);
}

void Stg5_5::ctrlGetCard(const eng::Args& strArrArgs) {
    if (strArrArgs.size() >= 2) getCard(strArrArgs, kNaoyaCard, bCardItem2);
}

std::span<const Ch45Answer> Stg5_5::answers() const { return kDoorAnswers; }
std::span<const Ch45Talker> Stg5_5::talkers() const { return kLabTalkers; }
std::span<const Ch45Reaction> Stg5_5::reactions() const { return kLabReactions; }

// ---- Stage 6: the watch room ---------------------------------------------------------------

Ch45Plan Stg5_6::plan() const {
    // "no" is no clip: the music before fades out and nothing takes its place.
    return {.iView = 23, .music = Ch45Music::StopThenPlay, .strMusic = "no", .bGuardedBody = true, .bSearch = true,
            .bHint = true, .bItemBox = true};
}

// The second card is offered only to a player who held the first one when the stage began.
void Stg5_6::setSaveData() {
    if (!chkGallaryHaveStatus(kHasimotoCard.iIndex, "1")) bCardItem1 = true;
}

void Stg5_6::setStartBg() {
    Ch45Stage::setStartBg();
    for (const char* part : {"yamato", "Center", "Left", "Right"}) showChild(part, true);
    if (!bCardItem1 && trueEndingSeen()) showChild(kHasimotoCard.strObject, true);
}

void Stg5_6::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    const std::string& name = strArrAgs[0];
    int next = 0;
    if (name == "yamato") next = strSelectItemName == "item54" ? 5 : 2;
    if (name == "center") next = 3;
    if (name == "left" || name == "right") next = 4;
    if (next == 0) return;
    playSound("button");
    talk(next);
}

void Stg5_6::onTalkEnd(int iTalk) {
    if (iTalk == 5) goToResult(5, 7);
    if (iTalk == kHasimotoCard.iTalk) closeCard();
    if (iTalk == 7) gainSeal("001");
}

void Stg5_6::setItemGousei(const eng::Args& strArrArgs) { combineSeal(strArrArgs[0], false, 7); }

void Stg5_6::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "item62") talk(8);
    rewireGainClose(*this);
}

void Stg5_6::ctrlGetCard(const eng::Args& strArrArgs) {
    if (strArrArgs.size() >= 2) getCard(strArrArgs, kHasimotoCard, bCardItem1);
}

// ---- Stage 7: the photograph ---------------------------------------------------------------

Ch45Plan Stg5_7::plan() const { return {.iView = 23, .music = Ch45Music::Play, .strMusic = "suiri2"}; }

void Stg5_7::setObjOpteBg23() { showChild("yamato", true); }

void Stg5_7::onTalkEnd(int iTalk) {
    if (iTalk == 2) setEffect("qrf");
    if (iTalk == 4) ctrlGetItem(eng::Args{"item64"});
    if (iTalk == 5) goToResult(5, 8);
}

void Stg5_7::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "item64") talk(5);
    rewireGainClose(*this);
}
