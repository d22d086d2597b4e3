// Digit dials: the wheel press shared by every dial of chapters 4 and 5.
#include "chapters/common/Ch45Dial.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/SceneOps.h"

namespace {

// Wheel w uses index w - 1 in both arrays, so their order must agree. The members belong to the
// stage, so its dials share them.
constexpr std::array<int StgBase::*, 4> kDigits = {&StgBase::iDaiyaruCounterOne, &StgBase::iDaiyaruCounterTwo,
                                                   &StgBase::iDaiyaruCounterThree, &StgBase::iDaiyaruCounterFour};
constexpr std::array<bool StgBase::*, 4> kTouched = {&StgBase::bDaiyaruOne, &StgBase::bDaiyaruTwo,
                                                     &StgBase::bDaiyaruThree, &StgBase::bDaiyaruFour};

int wheelOf(const Ch45Dial& dial, const std::string& s) {
    // On a three-wheel dial "1" to "3" pass and "4" gives 0, meaning no wheel.
    if (s.size() != 1 || s[0] < '1' || s[0] > '0' + dial.iWheels) return 0;
    return s[0] - '0';
}

}  // namespace

int dialDigit(const StgBase& stage, int iWheel) {
    return iWheel >= 1 && iWheel <= 4 ? stage.*kDigits[std::size_t(iWheel - 1)] : 0;
}

void showDialDigit(StgBase& stage, const Ch45Dial& dial, int iWheel, int iDigit) {
    // Without an open zoom only the drawing is skipped; the stored digit is unaffected.
    if (!stage.goZmBg) return;
    eng::ObjRef num = stage.goZmBg->findChild(dial.strChild + std::to_string(iWheel));
    if (auto* sprite = sceneops::comp<eng::Sprite>(num))
        sprite->spriteName = dial.strPrefix + std::to_string(std::clamp(iDigit, 0, dial.iHighest));
}

bool pressDialWheel(StgBase& stage, const Ch45Dial& dial, const std::string& strWheel) {
    sceneops::playSound("button");
    if (const int w = wheelOf(dial, strWheel)) {
        // A reference, so the step below changes the stage's own counter. With a highest digit of
        // 9, 8 becomes 9 and 9 becomes 0.
        int& digit = stage.*kDigits[std::size_t(w - 1)];
        digit = digit >= dial.iHighest ? 0 : digit + 1;
        showDialDigit(stage, dial, w, digit);
        stage.*kTouched[std::size_t(w - 1)] = true;
    }
    // A wheel already on its right digit, such as 0, still fails until it has been pressed.
    for (int w = 1; w <= dial.iWheels; ++w) {
        const std::size_t i = std::size_t(w - 1);
        if (!(stage.*kTouched[i]) || stage.*kDigits[i] != dial.answer[i]) return false;
    }
    return true;
}

void clearDialTouched(StgBase& stage) {
    for (bool StgBase::*t : kTouched) stage.*t = false;
}

// The routine keeps a reference to the stage across the wait, so the stage must outlive it; opened
// is held by value.
eng::Routine openDialLock(StgBase& stage, std::function<void()> opened) {
    stage.setAllNotActive(true);
    sceneops::playSound("keyopen");
    stage.setEffect("f");
    co_await eng::seconds(0.5);
    stage.resetBgZm(eng::Args{"SoundOff"});
    if (opened) opened();
    clearDialTouched(stage);
}
