// Interrogation gauge: two fills in the header, the shown one (lowered as soon as a drop is
// reserved) and the logic one (lowered when the drop is confirmed; it decides the loss), the
// drop reserved at a talk end and settled by "good" or "miss", the loss, and the gauge carried
// from stage to stage of an interrogation run through the store.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/AppManager.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/ScriptCell.h"
#include "stage/StgBase.h"

using sceneops::comp;
using sceneops::show;

namespace {

// An interrogation run: its chapter, its stages, and where its loss leads.
struct JinmonRun {
    int chapter, first, last, badEndStage;
};
constexpr JinmonRun kRuns[] = {{2, 24, 30, 32}, {3, 18, 24, 25}, {5, 9, 15, 16}};

const JinmonRun* runOf(int chapter) {
    for (const auto& run : kRuns)
        if (run.chapter == chapter) return &run;
    return nullptr;
}

int chapterPlayed() {
    AppManager* app = AppManager::instance();
    return app ? app->iChallengeChapter : 0;
}
int stagePlayed() {
    AppManager* app = AppManager::instance();
    return app ? app->iChallengeStgNum : 0;
}

std::string jinmonKey(int chapter, int stage) {
    return "fJINMON_" + std::to_string(chapter) + "_" + std::to_string(stage);
}

float clamp01(float f) { return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }

float fillOf(const eng::ObjRef& gauge) {
    eng::Sprite* s = comp<eng::Sprite>(gauge);
    return s ? s->fillAmount() : 0.0f;
}
void setFill(const eng::ObjRef& gauge, float f) {
    if (eng::Sprite* s = comp<eng::Sprite>(gauge)) s->setFillAmount(clamp01(f));
}

}  // namespace

void StgBase::describeGauge(eng::ClassBuilder<StgBase>& b) {
    b.routine("scChkPower", &StgBase::scChkPower);
    b.routine("scChkKaifuku", &StgBase::scChkKaifuku);
}

// ---- Rounding ------------------------------------------------------------------------------

float StgBase::setMarumeProccese(float fValue) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(fValue));
    if (std::string(text).size() <= 3) return fValue;
    return setValueRounding(fValue);
}

// Two decimal places, halves to the even neighbour (the default rounding mode).
float StgBase::setValueRounding(float fValue) { return float(std::nearbyint(double(fValue) * 100.0) / 100.0); }

// ---- Run index and saved gauges ------------------------------------------------------------

void StgBase::setJINMONStatus(int iChapter) {
    AppManager* app = AppManager::instance();
    if (!app) return;
    const int status = ctrlJINMONStatus();
    if (iChapter == 2) app->iChallengeJINMON2 = status;
    if (iChapter == 3) app->iChallengeJINMON3 = status;
    if (iChapter == 5) app->iChallengeJINMON5 = status;
}

int StgBase::ctrlJINMONStatus() {
    const JinmonRun* run = runOf(chapterPlayed());
    if (!run) return 0;
    const int s = stagePlayed();
    if (s < run->first) return 1;
    if (s > run->last) return run->last - run->first + 1;
    return s - run->first + 1;
}

std::string StgBase::setPrefsJINMON() { return jinmonKey(chapterPlayed(), stagePlayed()); }

void StgBase::setPowerGauge() {
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->goTopObj) {
        eng::Log::write("gauge: no top layer holder; the gauge stays hidden");
        return;
    }
    show(gm->goTopObj->findChild("Header/PowerGauge"), true);
    const float saved = saveStore().getFloat(jinmonKey(chapterPlayed(), stagePlayed() - 1));
    if (saved == 0.0f) return;
    setFill(gm->goEXPhide, saved);
    setFill(gm->goEXP, saved);
}

void StgBase::setSavePower() {
    GameManager* gm = GC_GameManager.get();
    PPManager* pp = PPManager::instance();
    if (!gm || !pp) return;
    pp->setPP(setPrefsJINMON(), setMarumeProccese(fillOf(gm->goEXP)));
}

// Saved at once, in one transaction: the refill of a lost or finished run must survive a
// quit during the route's fade, or the next run would start from the drained gauge.
void StgBase::allKaifukuJinmon() {
    const int chapter = chapterPlayed();
    AppManager* app = AppManager::instance();
    if (!app || !runOf(chapter)) return;
    const int n = chapter == 2 ? app->iChallengeJINMON2 : chapter == 3 ? app->iChallengeJINMON3 : app->iChallengeJINMON5;
    eng::PrefStore& prefs = saveStore();
    for (int i = 0; i < n; ++i) prefs.setFloat(jinmonKey(chapter, stagePlayed() - i), 1.0f);
    prefs.save();
}

// ---- Talk-end step, reservation and the loss -----------------------------------------------

void StgBase::setPowerValue(const std::string& strValue) {
    if (bPowerValueLock) {
        bPowerValueLock = false;
        return;
    }
    if (strValue.empty()) return;
    // A cell that is not a number is treated as empty: settling the earlier drop without a
    // new one to reserve would leave the gauge between two states.
    if (!scriptcell::decimal(strValue)) {
        eng::Log::write("gauge: change \"" + strValue + "\" is not a number; ignored");
        return;
    }
    if (bPowerDownReserve) {
        if (bQuestionAns) {
            setEffect("good");
            if (bWrongModeQuestion || bTeijiPart) setPowerDownReserve(strValue);
            bQuestionAns = false;
            return;
        }
        setEffect("miss");
    }
    setPowerDownReserve(strValue);
}

void StgBase::setPowerDownReserve(const std::string& strValue) {
    // A reservation that is not a number could never be settled.
    const auto delta = scriptcell::decimal(strValue);
    if (!delta) {
        eng::Log::write("gauge: change \"" + strValue + "\" is not a number; nothing reserved");
        return;
    }
    strDamagePowerCommon = strValue;
    if (GameManager* gm = GC_GameManager.get()) setFill(gm->goEXP, setMarumeProccese(fillOf(gm->goEXP) - *delta));
    bPowerDownReserve = true;
    setChkPower();
    if (!bGameOver) return;
    if (!bEndTypeFlg && setChkEndType()) return;
    if (!bChkPower) startRoutine("scChkPower");
}

bool StgBase::chkGaugeLossOnTap() {
    if (!bGameOver) return false;
    if (!bEndTypeFlg && setChkEndType()) {
        bGameOver = false;
        return true;
    }
    // Without a losing talk or a bad end to go to (chapter 1 after its losing talk, a stage
    // outside a run) the tap goes on: holding it would leave the talk stuck for good.
    if (!runOf(chapterPlayed())) return false;
    bGameOver = false;
    if (!bChkPower) startRoutine("scChkPower");
    return true;
}

void StgBase::setChkPower() {
    GameManager* gm = GC_GameManager.get();
    if (bGameOver || !gm) return;
    if (setMarumeProccese(fillOf(gm->goEXPhide)) != 0.0f) return;
    bGameOver = true;
    setMenuButtonColorGray();
}

bool StgBase::setChkEndType() {
    bFileModeTalking = false;
    resetAllTalk();
    const int chapter = chapterPlayed();
    int talk = 0;
    if (chapter == 1) talk = 7;
    if (chapter == 3 && stagePlayed() == 4) talk = 4;
    if (!talk) return false;
    ctrlTalk(talk, 0, true, true);
    bEndTypeFlg = true;
    return true;
}

// Chapters without a bad end (1 after its losing talk, 4 without a gauge) do nothing here:
// blocking input and hiding the talk window would leave the stage stuck.
eng::Routine StgBase::scChkPower() {
    const JinmonRun* run = runOf(chapterPlayed());
    if (!run) co_return;
    if (!beginLeaving("scChkPower", runningRoutine())) co_return;
    bFileModeTalking = false;
    setAllNotActive(true);
    if (GameManager* gm = GC_GameManager.get()) show(gm->goTalkCommon, false);
    co_await eng::seconds(1);
    bChkPower = true;
    handOverLeaving({"scGoToEnding"});
    startRoutineWith("scGoToEnding", run->chapter, run->badEndStage);
}

eng::Routine StgBase::scChkKaifuku(int iChapter, int iNextStg) {
    if (!beginLeaving("scChkKaifuku", runningRoutine())) co_return;
    setEffect(bGood2Effect ? "good2" : "good");
    co_await eng::seconds(2);
    handOverLeaving({"scGoToResult"});
    startRoutineWith("scGoToResult", iChapter, iNextStg);
}

// ---- Settling a reserved drop (effect codes "good", "good2", "miss") -----------------------
// With nothing reserved there is no amount to apply: both gauges stay as they are.

bool StgBase::reservedDrop(float& fDrop) const {
    if (!bPowerDownReserve) return false;
    const auto drop = scriptcell::decimal(strDamagePowerCommon);
    if (!drop) return false;
    fDrop = *drop;
    return true;
}

void StgBase::setEffectGood(bool bPanel) {
    float drop = 0;
    if (!reservedDrop(drop)) return;
    GameManager* gm = GC_GameManager.get();
    if (bPanel) sceneops::placeUnder("Common/Good", gm ? gm->goMiddleObj : eng::ObjRef{});
    if (gm) setFill(gm->goEXP, setMarumeProccese(fillOf(gm->goEXP) + drop));
    bPowerDownReserve = false;
    strDamagePowerCommon.clear();
}

void StgBase::setEffectMiss() {
    float drop = 0;
    if (!reservedDrop(drop)) return;
    GameManager* gm = GC_GameManager.get();
    sceneops::placeUnder("Common/Miss", gm ? gm->goMiddleObj : eng::ObjRef{});
    if (gm) setFill(gm->goEXPhide, setMarumeProccese(fillOf(gm->goEXPhide) - drop));
    bPowerDownReserve = false;
    strDamagePowerCommon.clear();
    startQuake();
    setChkPower();
    startVibe();
}
