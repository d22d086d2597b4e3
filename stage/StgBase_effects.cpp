// Talk effects and earthquake: the effect codes of script column 5 (flashes, camera shake,
// panels, the gauge's settling codes), the flashback film switched at talk-end fades, and the
// earthquake (shaking background, rumble, falling rubble).
#include <string>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/TweenPosition.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

namespace {

// Shake amplitudes are written in the units of a layout whose screen is two units high; the
// interface camera moves in virtual pixels, half the 959-pixel screen height per unit.
constexpr float kPixelsPerShakeUnit = 959.0f / 2.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kDefaultShake = 0.02f;

const char* const kRumble = "jinari";

eng::ObjRef middleLayer(GameManager* gm) { return gm ? gm->goMiddleObj : eng::ObjRef{}; }

// Column 5 of the first row of talk 1; "" when the script has no such row.
std::string firstEffectOf(const MyCSV::Grid& rows) {
    if (rows.empty() || rows[0].size() <= 5) return {};
    return std::string(rows[0][5]);
}

}  // namespace

// ---- Effect codes --------------------------------------------------------------------------

void StgBase::setEffect(const std::string& strEffect) {
    const std::string& e = strEffect;
    if (e.empty()) return;
    if (e == "v" || e == "qv" || e == "qfv" || e == "qrfv" || e == "rfv") startVibe();
    if (e == "q" || e == "qf" || e == "qrf" || e == "qv") startQuake();
    if (e == "f" || e == "qf" || e == "qfv") startFlash("FlashOne");
    if (e == "rf" || e == "qrf" || e == "qrfv" || e == "rfv") startFlash("RedFlashOne");
    if (e == "qfv" || e == "qrfv") startQuake();  // after the flash, for these two
    if (e == "sk") bkaisouStartFlg = true;
    if (e == "ek") bKaisouEndFlg = true;
    if (e == "swk") bkaisouAsyuStartFlg = true;
    if (e == "ewk") bKaisouAsyuEndFlg = true;
    if (e == "miss") setEffectMiss();
    if (e == "good") setEffectGood(true);
    if (e == "good2") setEffectGood(false);
    if (e == "ban") sceneops::placeUnder("Common/Ban", middleLayer(GC_GameManager.get()));
    if (e == "sq") earthQuake(true, false, "");
    if (e == "sqs") earthQuake(true, true, "");
    if (e == "eq" || e == "eqs") earthQuake(false, false, "");
}

void StgBase::startFlash(const std::string& strFlashName) {
    goEffect = sceneops::placeUnder("Effect/" + strFlashName, middleLayer(GC_GameManager.get()));
}

void StgBase::startQuake() { startQuake(kDefaultShake, 0); }

void StgBase::startQuake(float fAmplitude, float fInterval) {
    (void)fInterval;
    eng::CameraShake::shake(eng::world().find("Camera"), eng::Vec3{fAmplitude * kPixelsPerShakeUnit, 0, 0},
                            kShakeSeconds);
}

// The game never vibrates the device; the setting is read and nothing else happens.
void StgBase::startVibe() { (void)saveStore().getInt("iVibeMode"); }

// ---- Flashback film ------------------------------------------------------------------------

void StgBase::chkKaisou(const std::string& strEffect) {
    if (strEffect == "sk") {
        bkaisouStartFlg = true;
        bKaisouEndFlg = false;
    } else if (strEffect == "ek") {
        bKaisouEndFlg = true;
        bkaisouStartFlg = false;
    } else if (strEffect == "swk") {
        bkaisouAsyuStartFlg = true;
        bKaisouAsyuEndFlg = false;
    } else if (strEffect == "ewk") {
        bKaisouAsyuEndFlg = true;
        bkaisouAsyuStartFlg = false;
    }
}

// One armed change per talk-end fade, the variant's end first.
void StgBase::chkKaisou() {
    if (bKaisouAsyuEndFlg) {
        bKaisouAsyuEndFlg = false;
        setKaisouEnd();
    } else if (bkaisouAsyuStartFlg) {
        bkaisouAsyuStartFlg = false;
        setKaisouAsyuStart();
    } else if (bKaisouEndFlg) {
        bKaisouEndFlg = false;
        setKaisouEnd();
    } else if (bkaisouStartFlg) {
        bkaisouStartFlg = false;
        setKaisouStart();
    }
}

void StgBase::setKaisouStart() {
    if (!goKaisouEffect) setBottomObj("Effect/OldfilmEffectGame", goKaisouEffect);
}

void StgBase::setKaisouAsyuStart() {
    if (!goKaisouEffect) setBottomObj("Effect/OldfilmEffectGameAsyu", goKaisouEffect);
}

void StgBase::setKaisouEnd() {
    eng::world().destroy(goKaisouEffect);
    goKaisouEffect.reset();
}

void StgBase::chkKaisouText() {
    const std::string effect = firstEffectOf(talkRows(1));
    if (effect == "sk") setKaisouStart();
    if (effect == "swk") setKaisouAsyuStart();
}

// ---- Earthquake ----------------------------------------------------------------------------

void StgBase::earthQuake(bool bOn, bool bSound, const std::string& strStatus) {
    (void)strStatus;
    if (!goBg) return;
    // One tween per view: kept across quakes, set up again only on a view built since.
    eng::TweenPosition* tween = twTmp.get();
    if (!tween || tween->gameObject() != goBg) setUpQuake();
    if (bOn)
        quakeOn(bSound);
    else
        quakeOff();
}

void StgBase::setUpQuake() {
    AppManager* app = AppManager::instance();
    if (AudioManager* audio = AudioManager::instance())
        audio->_SetData(kRumble, enumSoundType::SE, false, app ? app->fSEVolme : 1.0f, true);
    auto* tween = goBg->addComponent<eng::TweenPosition>();
    tween->setEnabled(false);
    tween->style = eng::Tween::Style::PingPong;
    twTmp = eng::CompRef<eng::TweenPosition>(tween);
    vQuakeHomePos = goBg->localPosition;
    vQuakeHomeScale = goBg->localScale;
}

// The re-arming delayed call of the original design reached nothing (its only member takes
// arguments), so it is not issued.
// The view shakes 3 pixels to either side of its own place (the views do not all sit at the
// same height), slightly enlarged so that its edges stay off screen.
void StgBase::quakeOn(bool bSound) {
    eng::TweenPosition* tween = twTmp.get();
    bQuakeStatus = true;
    tween->from = vQuakeHomePos + eng::Vec3{-3, 0, 0};
    tween->to = vQuakeHomePos + eng::Vec3{3, 0, 0};
    tween->duration = 0.01f;
    tween->resetToBeginning();
    tween->setEnabled(true);
    goBg->localScale = eng::Vec3{vQuakeHomeScale.x * 1.01f, vQuakeHomeScale.y, vQuakeHomeScale.z};
    if (!goGareki) goGareki = sceneops::placeUnder("Common/Gareki", GC_GameManager ? GC_GameManager->goTopObj : eng::ObjRef{});
    if (bSound) sceneops::playSound(kRumble);
}

// The view goes back to its own place and size; its tween stays for the next quake.
void StgBase::quakeOff() {
    bQuakeStatus = false;
    if (eng::TweenPosition* tween = twTmp.get()) {
        tween->setEnabled(false);
        if (eng::GameObject* view = tween->gameObject().get()) {
            view->localPosition = vQuakeHomePos;
            view->localScale = vQuakeHomeScale;
        }
    }
    AudioManager* audio = AudioManager::instance();
    if (audio && audio->isPlaySound(kRumble)) audio->_StopEffect(kRumble, 2.0f);
    eng::world().destroy(goGareki);
    goGareki.reset();
}

void StgBase::chkQuakeText() {
    const std::string effect = firstEffectOf(talkRows(1));
    if (effect == "sq") earthQuake(true, false, "");
    if (effect == "sqs") earthQuake(true, true, "");
}

void StgBase::chkQuake(const std::string& strEffect) {
    if (!bQuakeStatus || (strEffect != "eq_auto" && strEffect != "eqs_auto")) return;
    bQuakeStatus = false;
    earthQuake(false, false, "");
}
