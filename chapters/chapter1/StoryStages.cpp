// Chapter 1 story stages. The table holds each stage's start view, music, exit talk and the
// children its view hooks toggle; the classes below add what a table row cannot say.
#include "chapters/chapter1/StoryStages.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "stage/ChildWidgets.h"
#include "stage/SceneOps.h"

namespace {

constexpr const char* kSwordStand = "1/bg_room_nihonto";
// A dress entry names the view it applies to, which need not be the start view: 1_7 starts in view
// 19 and still hides the sword stand whenever view 3 is dressed.
const ViewDress kNoSword{3, kSwordStand, false};
const ViewDress kSeniors[] = {{2, "bg_syokudou_senpai1", true}, {2, "bg_syokudou_senpai2", true}};
// Swaps the halves of view 3, "1" off and "2" on, and puts the futon into the half that is shown.
const ViewDress kNagiAsleep[] = {{3, "1", false}, {3, "2", true}, {3, "2/nagi_futon", true}};

// Exit talks are not always reached by talk alone: in 1_8 talk 2 is opened by
// destroyZmItemTalkOpt, and in 1_14 talk 7 by scKubituriEffect. Row 0 names no music because the
// prologue sets its own after the notice.
const Ch1Plan kStoryPlans[] = {
    {.iStage = 0, .iView = 50, .exitTalks = {5}},
    {.iStage = 2, .iView = 3, .strMusic = "normal", .exitTalks = {2}, .dress = {kNoSword}},
    {.iStage = 4, .iView = 1, .strMusic = "normal", .exitTalks = {1}, .dress = {kNoSword}},
    {.iStage = 5, .iView = 18, .strMusic = "tansaku1", .exitTalks = {3}, .dress = {kNoSword}},
    {.iStage = 7, .iView = 19, .strMusic = "suiri2", .exitTalks = {4},
     .dress = {kNoSword, {19, "1/kaiga/bg_ookawa1_kaiga", true}}},
    {.iStage = 8, .iView = 4, .strMusic = "normal", .exitTalks = {2}, .dress = {kNoSword}},
    {.iStage = 10, .iView = 2, .strMusic = "normal", .exitTalks = {1}, .dress = {kSeniors[0], kSeniors[1]}},
    {.iStage = 11, .iView = 2, .strMusic = "no", .exitTalks = {5}, .dress = {kSeniors[0], kSeniors[1]}},
    {.iStage = 12, .iView = 3, .strMusic = "normal", .exitTalks = {1}, .dress = {kSeniors[0], kSeniors[1]}},
    {.iStage = 13, .iView = 3, .strMusic = "normal", .exitTalks = {4}},
    {.iStage = 14, .iView = 3, .strMusic = "no", .exitTalks = {7}},
    {.iStage = 15, .iView = 5, .strMusic = "kintyou", .exitTalks = {2}},
    {.iStage = 16, .iView = 8, .strMusic = "normal", .exitTalks = {2}},
    {.iStage = 22, .iView = 1, .strMusic = "normal", .exitTalks = {2}, .bGuardedBody = true,
     .dress = {kNagiAsleep[0], kNagiAsleep[1], kNagiAsleep[2]}},
    {.iStage = 24, .iView = 3, .strMusic = "suiri2", .exitTalks = {1}, .bGuardedBody = true},
};

// The night room's furniture that takes the night colour, in this order.
const char* const kNightObjects[] = {"1/naoya_futon", "1/mekuru_cut",           "2/bg_room_mituru",
                                     "2/mituru_futon", "2/mituru_futon/hasami", "2/card_mituru1",
                                     "2/match",        "1/naoya"};

}  // namespace

const Ch1Plan& storyPlan(int iStage) { return findPlan(kStoryPlans, iStage); }

ENG_DEFINE_COMPONENT(Stg1_0)
ENG_DEFINE_COMPONENT(Stg1_2)
ENG_DEFINE_COMPONENT(Stg1_4)
ENG_DEFINE_COMPONENT(Stg1_5)
ENG_DEFINE_COMPONENT(Stg1_7)
ENG_DEFINE_COMPONENT(Stg1_8)
ENG_DEFINE_COMPONENT(Stg1_10)
ENG_DEFINE_COMPONENT(Stg1_11)
ENG_DEFINE_COMPONENT(Stg1_12)
ENG_DEFINE_COMPONENT(Stg1_13)
ENG_DEFINE_COMPONENT(Stg1_14)
ENG_DEFINE_COMPONENT(Stg1_15)
ENG_DEFINE_COMPONENT(Stg1_16)
ENG_DEFINE_COMPONENT(Stg1_22)
ENG_DEFINE_COMPONENT(Stg1_24)

void Stg1_2::describe(eng::ClassBuilder<Stg1_2>&) {}
void Stg1_4::describe(eng::ClassBuilder<Stg1_4>&) {}
void Stg1_5::describe(eng::ClassBuilder<Stg1_5>&) {}
void Stg1_7::describe(eng::ClassBuilder<Stg1_7>&) {}
void Stg1_10::describe(eng::ClassBuilder<Stg1_10>&) {}
void Stg1_11::describe(eng::ClassBuilder<Stg1_11>&) {}
void Stg1_12::describe(eng::ClassBuilder<Stg1_12>&) {}
void Stg1_13::describe(eng::ClassBuilder<Stg1_13>&) {}
void Stg1_16::describe(eng::ClassBuilder<Stg1_16>&) {}
void Stg1_22::describe(eng::ClassBuilder<Stg1_22>&) {}
void Stg1_24::describe(eng::ClassBuilder<Stg1_24>&) {}

// ---- 1_0 prologue ------------------------------------------------------------------------

void Stg1_0::describe(eng::ClassBuilder<Stg1_0>& b) {
    b.routine("scFirstAction", &Stg1_0::scFirstAction);
    b.routine("scStartHelp", &Stg1_0::scStartHelp);
}

// The background is set up first; talk 1 is left to the routine, which holds it back until the
// notice has had its time.
void Stg1_0::StartStg() {
    setStartBg();
    startRoutine("scFirstAction");
}

eng::Routine Stg1_0::scFirstAction() {
    // The notice covers the screen (and swallows taps) until it removes itself.
    setMiddleObj("Common/Attention");
    // The wait must last as long as the notice stays up. If it were shorter, the music and talk 1
    // would start behind a screen that still swallows taps.
    co_await eng::seconds(9.0);
    setBGM("kowai");
    talk(1);
}

void Stg1_0::setNextTalkOpt(const eng::Args& strArrArgs) {
    // At row 3 of talk 1 the "te" child of the current still is switched on.
    if (rowIs(strArrArgs, "1", "3")) sceneops::show(childwidgets::child(goStill, "te"), true);
}

void Stg1_0::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    sceneops::playSound("button");
    // While the menu is open any hotspot gives the button sound, but just "Tukue" leads to a talk,
    // and it is the opening talk again.
    if (strArrAgs[0] == "Tukue") talk(1);
}

void Stg1_0::leaveStage() {
    Chapter1Stage::leaveStage();
    // The prologue opens stage 1 at once, before the route's own writes.
    PPManager* pp = PPManager::instance();
    AppManager* app = AppManager::instance();
    // If a manager is missing, the progress writes are skipped, but the base class has already
    // done its part of leaving.
    if (!pp || !app) return;
    const int stage = app->iChallengeStgNum;
    // Example: with iChallengeStgNum at 0, entry 0 is marked complete and open, and entry 1 is
    // opened so that the next stage can be chosen.
    pp->upDateStringPrefs("sStage1_Comp", stage, 0, '1');
    pp->upDateStringPrefs("sStage1_Lock_Open", stage, 0, '1');
    pp->upDateStringPrefs("sStage1_Lock_Open", stage + 1, 0, '1');
}

eng::Routine Stg1_0::scStartHelp() {
    setBottomObj("Common/BlackFadeOut");
    // Gives the black fade two seconds before the music is cut and the help page comes up over it.
    co_await eng::seconds(2.0);
    AppManager* app = AppManager::instance();
    if (AudioManager* audio = AudioManager::instance(); audio && app) audio->_Stop({app->strBGMName});
    sceneops::playSound("pera");
    setMiddleObj("Common/help1", goHelp);
}

// ---- 1_8 item stage ----------------------------------------------------------------------

void Stg1_8::describe(eng::ClassBuilder<Stg1_8>&) {}

bool Stg1_8::onTalkEnd(const std::string& strTalk) {
    // First half of the item's path: the end of talk 1 gives item9, and destroyZmItemTalkOpt for
    // that item then opens talk 2, the stage's exit talk. If item9 were renamed in one place only,
    // the stage could not reach its exit this way.
    if (strTalk == "1") {
        ctrlGetItem(eng::Args{"item9"});
        setButtonColorGray();
    }
    return false;
}

void Stg1_8::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "item9") talk(2);
    // Done for any item, not just item9, and after the talk has been opened.
    rebindItemClose();
}

// ---- 1_14 cutscene -----------------------------------------------------------------------

void Stg1_14::describe(eng::ClassBuilder<Stg1_14>& b) {
    b.field("gokubituri", &Stg1_14::gokubituri);
    b.routine("scKubituriEffect", &Stg1_14::scKubituriEffect);
}

// Registers both sounds before they are needed, because scKubituriEffect later plays them by name
// alone. Each takes its volume from the matching setting, music for "kubituri" and effects for
// "heart".
void Stg1_14::afterView() {
    AudioManager* audio = AudioManager::instance();
    AppManager* app = AppManager::instance();
    if (!audio || !app) return;
    // "heart" was registered from the script as a one-shot; the first registration stands.
    audio->_SetData("kubituri", enumSoundType::BGM, false, app->fBGMVolme, true);
    audio->_SetData("heart", enumSoundType::SE, false, app->fSEVolme, true);
}

bool Stg1_14::onTalkEnd(const std::string& strTalk) {
    // Talk 6 does not lead to talk 7 directly: the routine puts the still in between and opens
    // talk 7 itself.
    if (strTalk == "6") startRoutine("scKubituriEffect");
    return false;
}

// Sound and still come together, "heart" joins after one second, and talk 7 follows ten seconds
// later, so input is off for about eleven seconds. The audio manager is fetched anew after the
// wait and may be missing, in which case the scene runs on without sound.
eng::Routine Stg1_14::scKubituriEffect() {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("kubituri");
    setAllNotActive(true);
    setMiddleObj("Still/still_46", gokubituri);
    co_await eng::seconds(1.0);
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("heart");
    co_await eng::seconds(10.0);
    talk(7);
}

void Stg1_14::leaveStageOpt() {
    // "kubituri" loops and is not the stage's named music, so the route's fade misses it.
    if (AudioManager* audio = AudioManager::instance()) audio->_Stop(std::vector<std::string>{"kubituri"});
}

// ---- 1_15 night room ---------------------------------------------------------------------

void Stg1_15::describe(eng::ClassBuilder<Stg1_15>& b) { b.field("goFadeOutDepthLow", &Stg1_15::goFadeOutDepthLow); }

// The fade begins at row 9 of talk 1 and is kept in a member, because scAutoFadeMoveTalkOpt has to
// remove it at a later point.
void Stg1_15::setNextTalkOpt(const eng::Args& strArrArgs) {
    if (!rowIs(strArrArgs, "1", "9")) return;
    // A second pass over the row must not leave an orphaned fade on screen.
    MyMethod::setDestroyObj(goFadeOutDepthLow);
    setBottomObj("Common/FadeOutDepthLow", goFadeOutDepthLow);
}

void Stg1_15::scAutoFadeMoveTalkOpt(int iEndTalkNum) {
    // The fade stays up until the call for talk 2, this stage's exit talk; other talk numbers
    // leave it alone. Resetting the reference afterwards makes a repeated call stop at this test.
    if (iEndTalkNum != 2 || !goFadeOutDepthLow) return;
    MyMethod::setDestroyObj(goFadeOutDepthLow);
    goFadeOutDepthLow.reset();
}

void Stg1_15::dressView(int iView) {
    if (iView != 5) return;
    showChild("1/naoya", true);
    // The halves "1" and "2" are coloured through changeNight, while the objects in kNightObjects
    // are passed one by one to changeNightObj. A new piece of furniture that needs the second
    // treatment has to be added to that list.
    MyMethod::changeNight(true, childwidgets::child(goBg, "1"));
    MyMethod::changeNight(true, childwidgets::child(goBg, "2"));
    for (const char* path : kNightObjects) MyMethod::changeNightObj(childwidgets::child(goBg, path));
    // Pick-ups hidden for now take the night colour too, for when they show.
    for (const eng::ObjRef& item : eng::world().findAllWithTag("Item", true)) MyMethod::changeNightObj(item);
}
