// Stg5_23: the battle (start-up, the blows, the two right items and the ways out).
#include "chapters/chapter5/BattleStage.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;
using sceneops::show;

namespace {

constexpr double kHitEvery = 1.5;  // seconds between automatic blows
const Ch45Talker kHana[] = {{"08", &StgBase::strHasimotoTalkStatus, {{{32, 2}, {33, 3}}}, 2}};

}  // namespace

ENG_DEFINE_COMPONENT(Stg5_23)

void Stg5_23::describe(eng::ClassBuilder<Stg5_23>& b) {
    b.method("damageOnAttack", &Stg5_23::damageOnAttack);
    b.routine("sc_DamageOnAttack", &Stg5_23::sc_DamageOnAttack);
    b.routine("sc_ban", &Stg5_23::sc_ban);
}

// ---- Start-up -----------------------------------------------------------------------------

Ch45Plan Stg5_23::plan() const {
    return {.iView = 21, .music = Ch45Music::StopThenPlay, .strMusic = "kintyou", .bGuardedBody = true,
            .bSearch = true, .bFooterBack = true, .bItemBox = true};
}

// Runs right after the music: the battle's music and the looped gunfire.
void Stg5_23::setSaveData() {
    AudioManager* audio = AudioManager::instance();
    const AppManager* app = AppManager::instance();
    if (!audio) return;
    audio->_SetData("battle", enumSoundType::BGM, false, app ? app->fBGMVolme : 1.0f, true);
    audio->_SetData("happou", enumSoundType::SE, false, app ? app->fSEVolme : 1.0f, true);
}

void Stg5_23::setObjOpteBg21() {
    showChild("tyoku", true);
    showChild("box2", true);
}

// The gunfire loops: it goes with the stage, whichever way the stage is left.
void Stg5_23::leaveStageOpt() {
    if (AudioManager* audio = AudioManager::instance()) audio->_Stop(std::vector<std::string>{"happou"});
}

// ---- The battle ---------------------------------------------------------------------------

void Stg5_23::onTalkEnd(int iTalk) {
    if (iTalk == 1) startBattle();
}

// The file opens when the talk closes, without its close button (the presenting mode).
void Stg5_23::startBattle() {
    bFileModeTalking = true;
    bTeijiPart = true;
    GameManager* gm = GC_GameManager.get();
    if (gm) show(gm->goFooter, false);
    strSelectItemName.clear();
    AppManager* app = AppManager::instance();
    if (AudioManager* audio = AudioManager::instance(); audio && app) {
        audio->_StopEffect2(app->strBGMName, 2.0f);
        audio->_Play("battle");
        app->strBGMName = "battle";
    }
    MyMethod::setObj("Common/ButtleNagi", "Bottom");
    damageOnAttack();
}

void Stg5_23::damageOnAttack() {
    ++iDamageNo;
    if (iDamageNo >= kLastHit) {
        lastHit();
        return;
    }
    startRoutine("sc_DamageOnAttack", iDamageNo);
    if (!bItemChoice) invoke("damageOnAttack", kHitEvery);
}

// The fifth blow ends the battle. Its route starts first: starting a route stops the stage's
// routines, and this blow's slash and blood still show while the screen fades.
void Stg5_23::lastHit() {
    bNotCharaTap = true;
    goToResult(5, 25);
    startRoutine("sc_DamageOnAttack", iDamageNo);
}

// A wrong item is one more blow; once five are counted it ends the battle at once, unseen.
void Stg5_23::damageOnAttackItemChoice() {
    if (iDamageNo >= kLastHit) {
        bNotCharaTap = true;
        goToResult(5, 25);
        return;
    }
    ++iDamageNo;
    startRoutine("sc_DamageOnAttack", iDamageNo);
}

eng::Routine Stg5_23::sc_DamageOnAttack(int iHit) {
    if (iHit == 1) co_await eng::seconds(1.0);
    setEffect("qrf");
    playSound("damage");
    MyMethod::setObj(iHit == 1 || iHit == 3 ? "Common/Slash1" : "Common/Slash2", "Middle");
    co_await eng::seconds(0.2);
    if (iHit <= kLastHit) MyMethod::setObj("Common/Blood" + std::to_string(iHit), "Middle");
}

// ---- Presenting ---------------------------------------------------------------------------

bool Stg5_23::setItemToChara(const eng::Args& strArrArgs) {
    if (strArrArgs[0] != "02") return false;
    if (strSelectItemName == "item66") {
        setEffect("qrf");
        playSound("happou");
        rightItem("item66", "Common/RedFadeOut", goRedObj);
        return true;
    }
    if (strSelectItemName == "item28") {
        rightItem("item28", "Common/WhiteFadeOut_S", goWhiteObj);
        return true;
    }
    return false;
}

// The blows stop where they are: the next one is cancelled and none is armed again.
void Stg5_23::rightItem(const char* strItem, const char* strOverlay, eng::ObjRef& goOverlay) {
    cancelInvoke();
    setAllNotActive(true);
    bItemChoice = true;
    bNotCharaTap = true;
    MyMethod::setObj(strOverlay, "Middle", goOverlay);
    if (goOverlay) {
        if (auto* sprite = goOverlay->getComponent<eng::Sprite>()) sprite->depth = 90;
        goOverlay->localPosition = eng::Vec3{0, 555, 0};
        if (auto* tween = goOverlay->getComponent<eng::TweenAlpha>()) tween->duration = 3.0f;
    }
    startRoutine("sc_ban", std::string(strItem));
}

void Stg5_23::setItemWrongTalk(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "02") damageOnAttackItemChoice();
}

eng::Routine Stg5_23::sc_ban(std::string strItem) {
    co_await eng::seconds(3.0);
    if (strItem == "item66")
        goToEnding(5, 24);
    else
        goToResult(5, 28);
}

std::span<const Ch45Talker> Stg5_23::talkers() const { return kHana; }
