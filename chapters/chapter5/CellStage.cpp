// Stg5_21: the cell with the box dial, the plate and the gun.
#include "chapters/chapter5/CellStage.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;

namespace {

// Runs the cell's hotspots, its two zooms and the way out. setBgCollider turns a tap into a talk
// or a zoom, and onTalkEnd carries the story on from each talk's end. The box is a fixed chain:
// the first tap opens talk 2, its end slides the box, a later tap opens the dial, and the right
// symbols start sc_BoxOpen. Talk 6 then gives item66, and closing its zoom leads through talks 7
// and 8 to stage 22. The plate stands apart and changes only its own ring angles.
constexpr const char* kBox = "right/bgRightRow/bg_gorrelnai_box";
constexpr const char* kSymbol = "bg_gorrelnai_zmironplate";  // + 0..11, the symbols of the iron plate
constexpr int kHighestSymbol = 11;
constexpr int kAnswerLeft = 6, kAnswerCenter = 3, kAnswerRight = 5;

const Ch45Card kKusamaCard{"card_kusama", 6, "1", "right/bgRightRow/card_kusama1", false, 10};
const Ch45Talker kSara[] = {{"04", &StgBase::strYamatoTalkStatus, {{{40, 15}, {41, 16}}}, 2}};
const Ch45Reaction kShownToSara[] = {{"04", "", 17, Ch45Qa::Keep, false}};

}  // namespace

ENG_DEFINE_COMPONENT(Stg5_21)

void Stg5_21::describe(eng::ClassBuilder<Stg5_21>& b) {
    // startRoutine finds sc_moveBox, sc_BoxOpen and sc_DialTouch by these strings, so a name
    // changed here must change at those calls too.
    b.method("setBoxDialNo", &Stg5_21::setBoxDialNo);
    b.method("dialMove", &Stg5_21::dialMove);
    b.routine("sc_moveBox", &Stg5_21::sc_moveBox);
    b.routine("sc_BoxOpen", &Stg5_21::sc_BoxOpen);
    b.routine("sc_DialTouch", &Stg5_21::sc_DialTouch);
}

// ---- Start-up and the view -------------------------------------------------------------------

Ch45Plan Stg5_21::plan() const {
    return {.iView = 9, .music = Ch45Music::StopThenPlay, .strMusic = "tansaku2", .bGuardedBody = true,
            .bSearch = true, .bFooterBack = true, .bHint = true, .bItemBox = true};
}

// Runs right after the music: the card already owned, and the wheels' and rings' click.
void Stg5_21::setSaveData() {
    // When the check for status "0" fails, the card counts as owned, and setObjOpteBg9 then keeps
    // it out of the cell.
    if (!chkGallaryHaveStatus(kKusamaCard.iIndex, "0")) bCardItem1 = true;
    if (AudioManager* audio = AudioManager::instance()) {
        const float volume = AppManager::instance() ? AppManager::instance()->fSEVolme : 1.0f;
        audio->_SetData("kati1", enumSoundType::SE, false, volume, false);
    }
}

// Only the right cell: the corridor's hotspots and the other sub-areas stay hidden. The box
// and the wall's hotspots belong to this stage alone, so the template keeps them hidden.
void Stg5_21::setObjOpteBg9() {
    for (const char* p : {"rouka", "Zm_kabenotana", "right/bgRightRow/Zm_TanaLock", "left", "ereveter"})
        showChild(p, false);
    for (const char* p : {"right/bgRightRow", "right/bgRightRow/Zm_wall", "right/512", "right/512/bg_gorrelnai_512", kBox})
        showChild(p, true);
    showChild(kKusamaCard.strObject, !bCardItem1);
}

// ---- Hotspots --------------------------------------------------------------------------------

void Stg5_21::setBgCollider(const eng::Args& strArrAgs) {
    // Taps are dropped while the box slides, from the end of talk 6 until item66's zoom is closed,
    // and whenever the search menu is not open.
    if (bGunGeted || bNotTap || !bSearchMenuOpen) return;
    const std::string& name = strArrAgs[0];
    if (name == "bg_gorrelnai_box") {
        if (bCorrectBox) return;
        playSound("button");
        // Until the slide has finished, a tap gives only talk 2, whose end starts sc_moveBox. The
        // dial cannot be reached before that.
        if (!bMoveBox) return talk(2);
        // The zoom has to be open first, because setInitBoxDialNo looks for the wheels under
        // goZmBg.
        setBgZm("Zm_BoxDial");
        setInitBoxDialNo();
    } else if (name == "plate") {
        playSound("button");
        setBgZm("Zm_Plate");
        setParamHandle();
        if (!bFirstTalkPlate) {
            bFirstTalkPlate = true;
            talk(4);
        }
    } else if (name == "Zm_wall_Col") {
        playSound("zoom");
        setBgZm("Zm_Wall");
    } else if (name == "bg_bed_Col" || name == "bg_denkyu_Col") {
        talk(name == "bg_bed_Col" ? 11 : 13);
    } else if (name == "gorrelnai_tukue" || name == "Zm_Wall" || name == "512") {
        playSound("button");
        talk(name == "gorrelnai_tukue" ? 14 : name == "Zm_Wall" ? 5 : 12);
    }
}

// ---- The box ---------------------------------------------------------------------------------

eng::Routine Stg5_21::sc_moveBox() {
    bNotTap = true;
    co_await eng::seconds(0.1);
    setAllNotActive(true);
    playSound("gako");
    eng::ObjRef box = goBg ? goBg->findChild(kBox) : eng::ObjRef{};
    // The wait below is a fixed 3 s and does not follow the tween's own end, so a longer slide
    // would still be moving when talk 3 opens.
    if (auto* slide = comp<eng::TweenPosition>(box)) slide->setEnabled(true);
    co_await eng::seconds(3.0);
    setAllNotActive(true);
    talk(3);
    // From here a tap on the box opens the dial instead of talk 2 and another slide.
    bMoveBox = true;
    bNotTap = false;
}

// Looks the wheels up again at each opening and keeps their sprites for setBoxDialNo. The numbers
// live in the stage, so a wheel left at 6 comes back as "bg_gorrelnai_zmironplate6". A sprite that
// is not found is skipped.
void Stg5_21::setInitBoxDialNo() {
    eng::CompRef<eng::Sprite>* sprites[] = {&uisLeftBoxDial, &uisCenterBoxDial, &uisRightBoxDial};
    const char* paths[] = {"Btn/Left", "Btn/Center", "Btn/Right"};
    const int numbers[] = {iLeftNo, iCenterNo, iRightNo};
    for (int i = 0; i < 3; ++i) {
        eng::ObjRef wheel = goZmBg ? goZmBg->findChild(paths[i]) : eng::ObjRef{};
        *sprites[i] = eng::CompRef<eng::Sprite>(comp<eng::Sprite>(wheel));
        if (eng::Sprite* s = sprites[i]->get()) s->spriteName = kSymbol + std::to_string(numbers[i]);
    }
}

// Steps one wheel forward and tests the combination. An unknown wheel name still clicks but moves
// nothing, and a wheel without a sprite still counts.
void Stg5_21::setBoxDialNo(const eng::Args& strArrArgs) {
    if (bCorrectBox) return;
    playSound("kati1");
    const std::string& wheel = strArrArgs[0];
    int* number = wheel == "Left" ? &iLeftNo : wheel == "Center" ? &iCenterNo : wheel == "Right" ? &iRightNo : nullptr;
    eng::Sprite* sprite = wheel == "Left"     ? uisLeftBoxDial.get()
                          : wheel == "Center" ? uisCenterBoxDial.get()
                          : wheel == "Right"  ? uisRightBoxDial.get()
                                              : nullptr;
    if (number) {
        // From the highest symbol (or any value out of range) the wheel comes round to 0.
        *number = *number >= kHighestSymbol || *number < 0 ? 0 : *number + 1;
        if (sprite) sprite->spriteName = kSymbol + std::to_string(*number);
    }
    // Tested after every press, with no confirming button. From 0, 0, 0 the shortest way is 6 + 3
    // + 5 = 14 presses. Wheels turn one way only, so going from 7 back to 6 takes eleven.
    if (iLeftNo == kAnswerLeft && iCenterNo == kAnswerCenter && iRightNo == kAnswerRight) {
        // Set before the routine starts, so a further press returns at the top and cannot start
        // the opening twice.
        bCorrectBox = true;
        startRoutine("sc_BoxOpen");
    }
}

eng::Routine Stg5_21::sc_BoxOpen() {
    setAllNotActive(true);
    setEffect("f");
    playSound("keyopen");
    co_await eng::seconds(1.0);
    // The zoom closes before the box's "open" child is shown, and the second wait leaves the open
    // box in view before talk 6.
    resetBgZm(eng::Args{"SoundOff"});
    showChild(std::string(kBox) + "/open", true);
    co_await eng::seconds(1.0);
    talk(6);
    setAllNotActive(false);
}

// ---- The plate -------------------------------------------------------------------------------

void Stg5_21::setParamHandle() {
    if (!goZmBg) return;
    goDial_In = goZmBg->findChild("Zm_Dial_In");
    goDial_Out = goZmBg->findChild("Zm_Dial_Out");
    twrDial_In = eng::CompRef<eng::TweenRotation>(comp<eng::TweenRotation>(goDial_In));
    twrDial_Out = eng::CompRef<eng::TweenRotation>(comp<eng::TweenRotation>(goDial_Out));
    // Puts the ring back at its stored angle, which is also where turnRing starts the next turn
    // from.
    if (goDial_In) goDial_In->localEuler = {0, 0, fNowDial_InPos};
    if (goDial_Out) goDial_Out->localEuler = {0, 0, fNowDial_OutPos};
}

// The name picks both ring and direction: "Left" adds 30 degrees and "Right" takes 30 away. An
// unknown name turns nothing but still clicks and starts the one-second wait.
void Stg5_21::dialMove(const eng::Args& strArrArgs) {
    playSound("kati1");
    const std::string& ring = strArrArgs[0];
    if (ring == "Left_In") turnRing(goDial_In, twrDial_In, fNowDial_InPos, fLeftRotateAdd);
    if (ring == "Right_In") turnRing(goDial_In, twrDial_In, fNowDial_InPos, fRightRotateAdd);
    if (ring == "Left_Out") turnRing(goDial_Out, twrDial_Out, fNowDial_OutPos, fLeftRotateAdd);
    if (ring == "Right_Out") turnRing(goDial_Out, twrDial_Out, fNowDial_OutPos, fRightRotateAdd);
    startRoutine("sc_DialTouch");
}

// The turn starts from the angle the ring shows, read before the reset puts the tween's old
// start back on screen.
void Stg5_21::turnRing(eng::ObjRef& goRing, eng::CompRef<eng::TweenRotation>& twr, float& fNowPos, float fStep) {
    eng::TweenRotation* tween = twr.get();
    if (!goRing || !tween) return;
    const float now = goRing->localEuler.z;
    tween->from = {0, 0, now};
    tween->to = {0, 0, now + fStep};
    tween->resetToBeginning();
    tween->playForward();
    // The end angle is stored at the press, not when the turn is over, so a plate closed in
    // mid-turn reopens at the finished angle. Two "Left" presses from 0 store 30, then 60; nothing
    // here wraps at 360.
    fNowPos = tween->to.z;
}

// A ring cannot be pressed again while it turns.
eng::Routine Stg5_21::sc_DialTouch() {
    // Without this pause, a press caught at 12 degrees would start there and end at 42, off the
    // 30-degree steps.
    setAllNotActive(true);
    co_await eng::seconds(1.0);
    setAllNotActive(false);
}

// ---- Talks, the gun, the card ----------------------------------------------------------------

void Stg5_21::onTalkEnd(int iTalk) {
    switch (iTalk) {
        case 1: startRoutineWith("scFadeAfterStand", std::string("0.7b"), std::string("04")); break;
        case 2:
            bTalkingFlg = false;
            bCharaNoStand = false;
            startRoutine("sc_moveBox");
            break;
        case 6:
            // Raised before the item is given, so hotspots stay shut until destroyZmItemTalkOpt
            // lowers it.
            bGunGeted = true;
            ctrlGetItem(eng::Args{"item66"});
            break;
        case 7:
            bGunGeted = false;
            talk(8);
            break;
        case 8: goToResult(5, 22); break;
        case 10:
            MyMethod::setDestroyObj(goCardItem);
            goCardItem.reset();
            break;
        default: break;
    }
}

void Stg5_21::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    // Closing item66's zoom is what moves the story on: talk 7, then talk 8, then stage 22. Any
    // other item only has its close button rewired below.
    if (strArrArgs[0] == "item66") {
        bGunGeted = false;
        talk(7);
    }
    rewireItemClose();
}

void Stg5_21::ctrlGetCard(const eng::Args& strArrArgs) {
    // A call with fewer than two arguments is ignored.
    if (strArrArgs.size() >= 2) getCard(strArrArgs, kKusamaCard, bCardItem1);
}

std::span<const Ch45Talker> Stg5_21::talkers() const { return kSara; }
std::span<const Ch45Reaction> Stg5_21::reactions() const { return kShownToSara; }
