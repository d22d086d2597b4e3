// The three locks of the first building, each played in a background zoom: the cabinet's
// three-digit dial, the radio's three knobs (45 degrees a press) and the key box's four-wheel
// padlock. They share the stage's digit counters, knob angles and turned marks; each press
// turns one wheel or knob and tests the lock, and a right setting starts its opening routine.
#include <array>
#include <string>
#include <utility>

#include "chapters/chapter2/BuildingLocks.h"
#include "chapters/chapter2/FirstBuilding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenRotation.h"
#include "stage/ChildWidgets.h"
#include "stage/SceneOps.h"

using sceneops::playSound;
using sceneops::show;

namespace {

constexpr std::array<int, 3> kDialCode = {1, 2, 5};
constexpr std::array<float, 3> kRadioAngles = {-45, -135, 90};
constexpr std::array<int, 4> kPadlockCode = {1, 3, 2, 0};
constexpr float kSolvedNeedle = -59;

void setRotation(const eng::ObjRef& obj, float degrees) {
    if (obj) obj->localEuler = {0, 0, degrees};
}

// The dial and the padlock: the pressed wheel of the first `count` goes one digit on (0 after
// 9), shows it (the child at `prefix` + wheel, picture `picture` + digit) and is marked turned.
// Returns the digits of those wheels.
template <std::size_t N>
std::array<int, N> turnWheel(StgBase& s, const std::string& pressed, const std::string& prefix,
                             const std::string& picture) {
    const std::array<std::pair<int*, bool*>, 4> wheels = {{{&s.iDaiyaruCounterOne, &s.bDaiyaruOne},
                                                          {&s.iDaiyaruCounterTwo, &s.bDaiyaruTwo},
                                                          {&s.iDaiyaruCounterThree, &s.bDaiyaruThree},
                                                          {&s.iDaiyaruCounterFour, &s.bDaiyaruFour}}};
    std::array<int, N> digits{};
    for (std::size_t k = 0; k < N; ++k) {
        const std::string wheel = std::to_string(k + 1);
        auto [digit, turned] = wheels[k];
        if (pressed == wheel) {
            *digit = (*digit + 1) % 10;
            childwidgets::setSprite(s.goZmBg, prefix + wheel, picture + std::to_string(*digit));
            *turned = true;
        }
        digits[k] = *digit;
    }
    return digits;
}

}  // namespace

namespace buildinglocks {

bool turnDial(StgBase& s, const std::string& wheel) {
    playSound("button");
    const auto digits = turnWheel<3>(s, wheel, "num/", "bg_kanrinin_lock_");
    return s.bDaiyaruOne && s.bDaiyaruTwo && s.bDaiyaruThree && digits == kDialCode;
}

bool turnRadio(StgBase& s, const std::string& knob) {
    playSound("button");
    const std::array<std::pair<float*, bool*>, 3> knobs = {{{&s.fDaiyaruRotateOne, &s.bDaiyaruOne},
                                                           {&s.fDaiyaruRotateTwo, &s.bDaiyaruTwo},
                                                           {&s.fDaiyaruRotateThree, &s.bDaiyaruThree}}};
    for (std::size_t k = 0; k < knobs.size(); ++k) {
        const std::string name = std::to_string(k + 1);
        if (knob != name) continue;
        auto [angle, turned] = knobs[k];
        // Eight positions round the dial: -180 is written as 180.
        *angle -= 45;
        if (*angle == -180) *angle = 180;
        setRotation(childwidgets::child(s.goZmBg, "Zm_radioImg/btn" + name), *angle);
        *turned = true;
    }
    const std::array<float, 3> angles = {s.fDaiyaruRotateOne, s.fDaiyaruRotateTwo, s.fDaiyaruRotateThree};
    return s.bDaiyaruOne && s.bDaiyaruTwo && s.bDaiyaruThree && angles == kRadioAngles;
}

// The fourth wheel's 0 needs no press: the third or the fourth mark serves.
bool turnPadlock(StgBase& s, const std::string& wheel) {
    playSound("button");
    const auto digits = turnWheel<4>(s, wheel, "", "bg_kanrinin_nankinzyo");
    return s.bDaiyaruOne && s.bDaiyaruTwo && (s.bDaiyaruThree || s.bDaiyaruFour) && digits == kPadlockCode;
}

}  // namespace buildinglocks

// ---- Opening the zooms ---------------------------------------------------------------------

void Stg2_1::openDialZoom() {
    playSound("zoom");
    setBgZm("Zm_3ketaLock");
    InitDaiyaruCounter();
}

void Stg2_1::openRadioZoom() {
    playSound("zoom");
    setBgZm("Zm_radio");
    if (bRadioLockOpen) setRedioTrueAfter();
    InitRotate();
}

void Stg2_1::openKeyBox() {
    playSound("zoom");
    setBgZm("Zm_KeyBox");
}

void Stg2_1::openPadlock() {
    resetBgZm(eng::Args{"SoundOff"});
    playSound("zoom");
    setBgZm("Zm_nankin");
}

// Every lock opens the same way: input held, the sound of the lock and a flash.
void Stg2_1::beginOpening() {
    setAllNotActive(true);
    playSound("keyopen");
    setEffect("f");
}

// ---- The dial ------------------------------------------------------------------------------

void Stg2_1::setDaiyaruNum(const eng::Args& strArrArgs) {
    if (buildinglocks::turnDial(*this, strArrArgs[0])) {
        startRoutine("scDaiyaruLockOpen");
        InitDaiyaruCounter();
    }
}

eng::Routine Stg2_1::scDaiyaruLockOpen() {
    beginOpening();
    co_await eng::seconds(0.5);
    resetBgZm(eng::Args{"SoundOff"});
    showInView("hikido", true);
    showInView("3ketaLock", false);
    bDaiyaruLockOpen = true;
    openTalk(11);
    bDaiyaruThree = bDaiyaruTwo = bDaiyaruOne = false;
}

// ---- The radio -----------------------------------------------------------------------------

void Stg2_1::setRadioBtn(const eng::Args& strArrArgs) {
    if (buildinglocks::turnRadio(*this, strArrArgs[0])) startRoutine("scRadioLockOpen");
}

eng::Routine Stg2_1::scRadioLockOpen() {
    beginOpening();
    co_await eng::seconds(0.5);
    if (auto* needle = sceneops::comp<eng::TweenRotation>(childwidgets::child(goZmBg, "Zm_radioImg/hari")))
        needle->setEnabled(true);
    co_await eng::seconds(3.5);
    resetBgZm(eng::Args{"SoundOff"});
    bRadioLockOpen = true;
    openTalk(41);
}

// The solved radio shows its knobs and needle where the solution left them.
void Stg2_1::setRedioTrueAfter() {
    for (std::size_t k = 0; k < kRadioAngles.size(); ++k)
        setRotation(childwidgets::child(goZmBg, "Zm_radioImg/btn" + std::to_string(k + 1)), kRadioAngles[k]);
    setRotation(childwidgets::child(goZmBg, "Zm_radioImg/hari"), kSolvedNeedle);
}

// ---- The padlock ---------------------------------------------------------------------------

void Stg2_1::setDaiyaru2Num(const eng::Args& strArrArgs) {
    if (buildinglocks::turnPadlock(*this, strArrArgs[0])) {
        startRoutine("scDaiyaru2LockOpen");
        InitDaiyaruCounter();
    }
}

eng::Routine Stg2_1::scDaiyaru2LockOpen() {
    beginOpening();
    co_await eng::seconds(0.5);
    resetBgZm(eng::Args{"SoundOff"});
    setBgZm("Zm_KeyBox");
    show(childwidgets::child(goZmBg, "Zm_KeyBoxImg"), true);
    show(childwidgets::child(goZmBg, "futa"), false);
    show(childwidgets::child(goZmBg, "kagi"), false);
    co_await eng::seconds(1.5);
    resetBgZm(eng::Args{"SoundOff"});
    openTalk(23);
}
