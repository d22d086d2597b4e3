// Gallery cards, dials and clock hands: the card status read at stage start with its check
// and analytics event, the resets of the dial digits and hand angles, the two hand buttons of
// the clock zoom with the chapter-5 solution, and the handkerchief that unfolds.
#include <string>

#include <nlohmann/json.hpp>

#include "core/AppManager.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/Platform.h"
#include "engine/services/PrefStore.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::show;

namespace {

// The save string holds one character per card, and the card number is its index.
const char* const kCardKey = "sGalleryCard";
// Degrees turned per press, so 24 presses make a full turn. Angles that start at 0 stay whole
// multiples of 15, which a float holds exactly; the == tests on angles below depend on that.
constexpr float kHandStep = 15;

bool playing(int iChapter, int iStage) {
    AppManager* app = AppManager::instance();
    return app && app->iChallengeChapter == iChapter && app->iChallengeStgNum == iStage;
}

// One step backwards; -180 is written 180, so the angle stays in (-180, 180].
float turned(float fAngle) {
    // From -165 the subtraction gives -180, which becomes 180, and the next press gives 165.
    // Starting at 0, -90 is reached on the 6th press and 120 on the 16th.
    const float f = fAngle - kHandStep;
    return f == -180 ? 180 : f;
}

}  // namespace

void StgBase::describeCards(eng::ClassBuilder<StgBase>& b) {
    b.method("setTyousinBtn", &StgBase::setTyousinBtn);
    b.method("setTansinBtn", &StgBase::setTansinBtn);
    b.method("openHankati", &StgBase::openHankati);
}

// ---- Gallery cards ---------------------------------------------------------------------

void StgBase::setGallaryStatus() {
    // Creates the status string on first use, one '0' for each of nine cards, then loads it into
    // strGalleryStatus, which chkGallaryHaveStatus reads.
    const eng::PrefStore& prefs = saveStore();
    if (!prefs.hasKey(kCardKey)) {
        if (PPManager* pp = PPManager::instance())
            pp->setPP(kCardKey, std::string("000000000"));
        else
            eng::Log::write("cards: no save-data store; sGalleryCard not created");
    }
    strGalleryStatus = prefs.getString(kCardKey, "");
}

bool StgBase::chkGallaryHaveStatus(int iTargetCardNum, const std::string& strCardKind) const {
    // The negative test has to come before the cast, because a negative number cast to size_t
    // becomes huge. An empty status puts every number out of range, so the answer is then false.
    if (iTargetCardNum < 0 || std::size_t(iTargetCardNum) >= strGalleryStatus.size()) return false;
    // Compares a single character, so a strCardKind that is empty or longer than one character
    // does not match.
    return std::string(1, strGalleryStatus[std::size_t(iTargetCardNum)]) == strCardKind;
}

// Reads the store again instead of using strGalleryStatus, so it does not depend on
// setGallaryStatus having run. A missing key, a number out of range or a level of '0' ends without
// an event.
void StgBase::sGalleryCardGeted(const std::string& strTargetCharaName, int iCharaNum) {
    const eng::PrefStore& prefs = saveStore();
    if (!prefs.hasKey(kCardKey)) return;
    const std::string status = prefs.getString(kCardKey, "");
    if (iCharaNum < 0 || std::size_t(iCharaNum) >= status.size()) return;
    const char c = status[std::size_t(iCharaNum)];
    if (c == '0') return;
    // The subtraction of '0' below gives a level only for digits, for example '3' becomes 3, so
    // other characters are logged and dropped here.
    if (c < '0' || c > '9')
        return eng::Log::write(std::string("cards: card level '") + c + "' is not a digit; no event");
    const eng::AnalyticsLog* analytics = eng::platform().analytics;
    if (!analytics) return eng::Log::write("cards: no analytics log for " + strTargetCharaName);
    analytics->event(strTargetCharaName, nlohmann::json{{"card_" + strTargetCharaName, c - '0'}});
}

// ---- Dials and hands -------------------------------------------------------------------

void StgBase::InitDaiyaruCounter() {
    iDaiyaruCounterOne = 0;
    iDaiyaruCounterTwo = 0;
    iDaiyaruCounterThree = 0;
    iDaiyaruCounterFour = 0;
}

// Clears the stored angles only; no hand object is turned here.
void StgBase::InitRotate() {
    fDaiyaruRotateOne = 0;
    fDaiyaruRotateTwo = 0;
    fDaiyaruRotateThree = 0;
}

// fAngle refers to the member that stores this hand's angle, so the turn is kept between presses.
// The angle advances even when the hand object is not found.
void StgBase::turnHand(float& fAngle, const std::string& strHandPath) {
    sceneops::playSound("button");
    fAngle = turned(fAngle);
    if (eng::ObjRef hand = childwidgets::child(zmItemObject(), strHandPath))
        hand->localEuler = {0, 0, fAngle};
    else
        eng::Log::write("cards: no open zoom with " + strHandPath);
    // Checked after each press of either hand, so the order in which the two are set does not
    // matter.
    const bool bRadioStage = playing(5, 4) || playing(5, 5) || playing(5, 6);
    if (bRadioStage && fDaiyaruRotateOne == -90 && fDaiyaruRotateTwo == 120) {
        startRoutine("scRadioLockOpen");
        // With the angles back at 0, the solution has to be set again from the start before the
        // routine can be started again.
        InitRotate();
    }
}

void StgBase::setTyousinBtn() { turnHand(fDaiyaruRotateOne, "hariBtn/hari1"); }

void StgBase::setTansinBtn() { turnHand(fDaiyaruRotateTwo, "hariBtn/hari2"); }

// ---- Handkerchief ----------------------------------------------------------------------

void StgBase::openHankati() {
    sceneops::playSound("nuno");
    const eng::ObjRef zoom = zmItemObject();
    // Read before the sprite is swapped, since the same value picks the new sprite and decides
    // whether the matches show. Any sprite other than "item_hankati" turns into "item_hankati".
    const bool bUnfolded = childwidgets::spriteName(zoom, "item") == "item_hankati";
    childwidgets::setSprite(zoom, "item", bUnfolded ? "item_hankati2" : "item_hankati");
    // In chapter 2, stage 3, "matchbou" appears with "item_hankati2" and is hidden again on the
    // way back, until bItem26Get is set.
    if (playing(2, 3) && !bItem26Get) show(childwidgets::child(zoom, "matchbou"), bUnfolded);
}
