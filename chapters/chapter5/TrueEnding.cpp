// The true ending's timed routine and its way into the epilogue.
#include "chapters/chapter5/TrueEnding.h"

#include "chapters/chapter5/ClosingFade.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "stage/ChildWidgets.h"
#include "stage/ScriptCell.h"

namespace {

// Both bounds are inclusive and index the common text table, so 26 - 7 + 1 = 20 lines are shown.
// Moving either one also means checking kStills and the thresholds in the fade helpers.
constexpr int kFirstLine = 7;
constexpr int kLastLine = 26;

struct EndStill {
    int iShownWith;   // the line that brings it
    int iGoneAfter;   // the line at whose end it fades out
    const char* strName;
};

const EndStill kStills[] = {
    {7, 8, "endstill_01"},   {9, 10, "endstill_02"},  {11, 13, "endstill_03"},
    {14, 15, "endstill_04"}, {16, 17, "endstill_05"}, {18, 19, "endstill_06"},
    {20, 21, "endstill_07"}, {22, 23, "endstill_08"}, {25, 25, "endstill_09"},
};

const char* stillShownWith(int iLine) {
    for (const EndStill& s : kStills)
        if (s.iShownWith == iLine) return s.strName;
    return nullptr;
}

bool stillGoesAfter(int iLine) {
    for (const EndStill& s : kStills)
        if (s.iGoneAfter == iLine) return true;
    return false;
}

// The last three lines fade in slowly; 24 and 25 fade out at the usual speed.
float fadeInSeconds(int iLine) { return iLine >= 24 ? 3.0f : 1.0f; }
float fadeOutSeconds(int iLine) { return iLine == kLastLine ? 3.0f : 1.0f; }

}  // namespace

ENG_DEFINE_COMPONENT(Stg5_30)

void Stg5_30::describe(eng::ClassBuilder<Stg5_30>& b) {
    b.field("goTrueEndPanel", &Stg5_30::goTrueEndPanel);
    b.field("goStaffRoll", &Stg5_30::goStaffRoll);
    b.field("goText", &Stg5_30::goText);
    b.field("goFadeInOut3", &Stg5_30::goFadeInOut3);
    b.field("bstillDestroy", &Stg5_30::bstillDestroy);
    b.field("goBlackFadeOut", &Stg5_30::goBlackFadeOut);
    b.routine("sc_PopupTrueEndPanel", &Stg5_30::sc_PopupTrueEndPanel);
    b.routine("scGoToNextEnding", &Stg5_30::scGoToNextEnding);
}

Ch45Plan Stg5_30::plan() const {
    Ch45Plan p;
    p.iView = 50;
    p.music = Ch45Music::Play;  // "no": recorded, plays nothing, stops nothing
    p.strMusic = "no";
    p.bGuardedBody = true;
    return p;
}

// The ending track is registered at start-up so that sc_PopupTrueEndPanel can later play it by
// name alone.
void Stg5_30::StartStg() {
    setAudio();
    registerEndingMusic();
    startSteps();
    startOpening();
}

// The ending music plays once, at the player's effect volume, and is never recorded as the
// current music.
void Stg5_30::registerEndingMusic() {
    AudioManager* audio = AudioManager::instance();
    AppManager* app = AppManager::instance();
    if (audio) audio->_SetData("endingtrue", enumSoundType::BGM, false, app ? app->fSEVolme : 0.0f, false);
}

// The script chains talks 1 to 3 itself, so only the end of talk 4 needs a step here.
void Stg5_30::onTalkEnd(int iTalk) {
    if (iTalk == 4) startRoutine(sc_PopupTrueEndPanel(), "sc_PopupTrueEndPanel");
}

// Must run before showLine and the tween steps, which do nothing while these references are empty.
// The tween sits on "Text", the parent of the label, so one tween fades whatever line the label
// holds.
void Stg5_30::placeTextPanel() {
    MyMethod::setObj("Common/TrueEndPanel", "Middle", goTrueEndPanel);
    goText = goTrueEndPanel ? goTrueEndPanel->findChild("Text") : eng::ObjRef{};
    twaText = eng::CompRef<eng::TweenAlpha>(goText ? goText->getComponent<eng::TweenAlpha>() : nullptr);
    eng::ObjRef label = goText ? goText->findChild("Label") : eng::ObjRef{};
    uilText = eng::CompRef<eng::Label>(label ? label->getComponent<eng::Label>() : nullptr);
}

void Stg5_30::showLine(int iLine) {
    if (eng::Label* label = uilText.get()) label->text = childwidgets::commonLine(iLine);
}

// Only starts the fade; the still object remains until the loop in sc_PopupTrueEndPanel destroys
// it a second later.
void Stg5_30::fadeStill() {
    if (auto* tween = goStill ? goStill->getComponent<eng::TweenAlpha>() : nullptr) tween->playReverse();
}

eng::Routine Stg5_30::sc_PopupTrueEndPanel() {
    AppManager* app = AppManager::instance();
    AudioManager* audio = AudioManager::instance();
    if (app && audio && audio->isPlaySound(app->strBGMName)) audio->_StopEffect(app->strBGMName, 2.0f);
    setAllNotActive(true);
    MyMethod::setObj("Common/FadeInOut3", "Middle");
    co_await eng::seconds(3.0);

    placeTextPanel();
    co_await eng::seconds(3.0);

    if (audio) audio->_Play("endingtrue");
    co_await eng::seconds(6.0);

    // The first line fades with the tween the panel's template gives it.
    if (auto* tween = twaText.get()) {
        tween->resetToBeginning();
        tween->playForward();
    }
    showLine(kFirstLine);
    setStill(stillShownWith(kFirstLine));
    co_await eng::seconds(5.0);
    if (auto* tween = twaText.get()) tween->playReverse();
    co_await eng::seconds(1.0);

    co_await eng::seconds(1.0);
    for (int i = kFirstLine + 1; i <= kLastLine; ++i) {
        showLine(i);
        // Cleared in the same step as the text swap, so the new line cannot flash at full strength
        // before its fade-in.
        if (auto* panel = goText ? goText->getComponent<eng::Panel>() : nullptr) panel->alpha = 0;
        if (auto* tween = twaText.get()) {
            tween->duration = fadeInSeconds(i);
            tween->playForward();
        }
        if (const char* still = stillShownWith(i)) setStill(still);
        co_await eng::seconds(i == kLastLine ? 6.0 : 4.9);

        if (auto* tween = twaText.get()) {
            tween->duration = fadeOutSeconds(i);
            tween->playReverse();
        }
        if (stillGoesAfter(i)) bstillDestroy = true;
        if (bstillDestroy) fadeStill();
        if (i == kLastLine) {
            co_await eng::seconds(3.0);
            break;
        }
        co_await eng::seconds(1.0);
        if (bstillDestroy) {
            bstillDestroy = false;
            MyMethod::setDestroyObj(goStill);
        }
        co_await eng::seconds(1.0);
    }
    MyMethod::setObj("Common/FadeInOut3", "Middle", goFadeInOut3);
    co_await eng::seconds(3.0);

    // goText, twaText and uilText all belong to this panel, so nothing after this point may rely
    // on them.
    MyMethod::setDestroyObj(goTrueEndPanel);
    MyMethod::setObj("Common/StaffRoll", "Middle", goStaffRoll);
    eng::ObjRef scroll = goStaffRoll ? goStaffRoll->findChild("ScrollPanel") : eng::ObjRef{};
    auto* roll = scroll ? scroll->getComponent<eng::TweenPosition>() : nullptr;
    // The wait follows the scroll tween's own duration, so a longer roll needs no change here. If
    // the tween is missing the wait is zero and the logo opens at once.
    co_await eng::seconds(roll ? roll->duration : 0.0);

    eng::ObjRef logo = scroll ? scroll->findChild("Logo") : eng::ObjRef{};
    // The logo becomes pressable only after the roll has run its length, and just before the input
    // blocker lifts.
    if (auto* collider = logo ? logo->getComponent<eng::BoxCollider>() : nullptr) collider->setEnabled(true);
    setAllNotActive(false);
}

// Unlike the ending route, this way on keeps the ending flag and the gauges as they are. It is
// the stage's one way out like any route: a second tap on the logo, or the menu's exit, while
// it fades finds the stage already leaving, and the blocker keeps the logo from being pressed.
eng::Routine Stg5_30::scGoToNextEnding(eng::Args strArrArgs) {
    if (!beginLeaving("scGoToNextEnding", runningRoutine())) co_return;
    setAllNotActive(true);
    const int chapter = scriptcell::integer(strArrArgs[0]).value_or(0);
    const int stage = scriptcell::integer(strArrArgs[1]).value_or(0);
    AppManager* app = AppManager::instance();
    if (PPManager* pp = PPManager::instance()) {
        pp->setPP("iPlayingGameContinue", 0);
        pp->setPP("sNextChapter", std::to_string(chapter));
        pp->setPP("sNextStg", std::to_string(stage));
        // This takes the chapter and stage held by AppManager, not the destination passed in the
        // arguments.
        if (app) setStgLockOpenSave(app->iChallengeChapter, app->iNextStgNum);
        pp->setPP("sPlayingGameChapter", std::to_string(chapter));
        pp->setPP("sPlayingGameStg", std::to_string(stage));
    }
    placeClosingFade(goBlackFadeOut);
    AudioManager* audio = AudioManager::instance();
    if (app && audio) audio->_StopEffect(app->strBGMName, 2.0f);
    // Long enough for the 2-second music fade to finish before the scene changes.
    co_await eng::seconds(3.0);
    if (app) {
        app->strLoadScene = "Game";
        app->setMoveScene("Load");
    }
}
