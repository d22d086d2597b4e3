// Stg4_9: the free afternoon before the archive (views, hotspots, books, card, talk ends).
#include "chapters/chapter4/ExplorationHub.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;

namespace {

// Every topic counts as heard from the start (the presets), so the badge never shows here.
const Ch45Talker kTalkers[] = {
    {"02", &StgBase::strNagiTalkStatus, {{{25, 37}, {26, 38}}}, 2},
    {"06", &StgBase::strChiyoTalkStatus, {{{27, 41}, {28, 42}, {29, 43}}}, 3},
    {"10", &StgBase::strHanauriTalkStatus, {{{30, 44}, {31, 45}}}, 2},
};

// Every selection is answered; a character not listed here says nothing.
const Ch45Reaction kReactions[] = {
    {"02", "item32", 2, Ch45Qa::Keep, true}, {"02", "item25", 3, Ch45Qa::Keep, true},
    {"02", "item28", 3, Ch45Qa::Keep, true}, {"02", "", 4, Ch45Qa::Keep, true},
    {"06", "item24", 5, Ch45Qa::Keep, true}, {"06", "item32", 6, Ch45Qa::Keep, true},
    {"06", "", 7, Ch45Qa::Keep, true},       {"10", "", 46, Ch45Qa::Keep, true},
};

// The talk hotspots of all eight views; the books are handled apart.
const Ch45Hotspot kHotspots[] = {
    {"genkan", 12},        {"hori", 13},          {"kabe", 14},          {"hondana_oku", 15},
    {"hondana_left", 20},  {"hondana_right", 20}, {"Zm_hondana", 21},    {"fumidai", 22},
    {"Zm_riyouannai", 23}, {"lefttobira", 28},    {"syokudouTukue", 29}, {"counter", 30},
    {"hidaridoor", 31},    {"migidoor", 31},      {"sensouji", 32},      {"tree", 33},
    {"asakusajyuunikai", 34}, {"bigtree", 35},    {"ike", 36},           {"bg_hyoutan_rotensyou", 47},
};

// The shelf's four-answer question (talk 15) and Mio's two-answer one (talk 38).
const Ch45Answer kAnswers[] = {
    {15, "1", 19, false}, {15, "2", 18, false}, {15, "3", 16, false}, {15, "4", 17, false},
    {38, "3", 39, false}, {38, "4", 40, false},
};

// Shared by the card's row and the ownership test in setSaveData(), so both ask about the same
// gallery entry.
constexpr int kCardIndex = 2;
const Ch45Card kCard = {"card_yamato", kCardIndex, "1", "card_yamato1", false, 48};

// Positions in strBookTouch, counted from 1.
constexpr int kBook2Position = 1;
constexpr int kBook1Position = 2;
// These positions are also what touched() takes; it subtracts 1 to index the string, so 0 or
// anything above 3 would read outside the three flags.
constexpr int kHerbBookPosition = 3;

}  // namespace

ENG_DEFINE_COMPONENT(Stg4_9)

void Stg4_9::describe(eng::ClassBuilder<Stg4_9>& b) { b.routine("sc_tapAlpaDestroy", &Stg4_9::sc_tapAlpaDestroy); }

// ---- Start-up -----------------------------------------------------------------------------

Ch45Plan Stg4_9::plan() const {
    return {.iView = 15, .music = Ch45Music::StopThenPlay, .strMusic = "normal", .bGuardedBody = true,
            .bSearch = true, .bMove = true, .bFooterBack = true, .bItemBox = true};
}

std::span<const Ch45Talker> Stg4_9::talkers() const { return kTalkers; }
std::span<const Ch45Reaction> Stg4_9::reactions() const { return kReactions; }
std::span<const Ch45Hotspot> Stg4_9::hotspots() const { return kHotspots; }
std::span<const Ch45Answer> Stg4_9::answers() const { return kAnswers; }

// Runs right after the music: the falling books' thud, and the card already owned.
void Stg4_9::setSaveData() {
    if (AudioManager* audio = AudioManager::instance()) {
        const float volume = AppManager::instance() ? AppManager::instance()->fSEVolme : 1.0f;
        // dropBook() plays this sound by name, so it is set up here before any book can be tapped.
        // Without an AppManager the volume falls back to 1.0.
        audio->_SetData("dosa", enumSoundType::SE, false, volume, false);
    }
    // Any gallery status other than "0" counts as owned, and setObjOpteBg1() then keeps the card
    // out of the entrance.
    if (!chkGallaryHaveStatus(kCardIndex, "0")) bCardItem1 = true;
}

void Stg4_9::setPresets() {
    // The leading ones match the topic counts in kTalkers: three topics for "06" give "1110", two
    // each for "02" and "10" give "1100".
    strChiyoTalkStatus = "1110";
    strNagiTalkStatus = "1100";
    strHanauriTalkStatus = "1100";
    setMovePossible();
}

// The order of the move menu's buttons.
void Stg4_9::setMovePossible() {
    // The keys are view numbers and do not rise in step with the menu. The order of these calls is
    // what counts, so sorting them by key would rearrange the buttons.
    dicStrMovePossiblePlace.Add(3, "tika3_330");
    dicStrMovePossiblePlace.Add(1, "tika1_genkan");
    dicStrMovePossiblePlace.Add(2, "tika2_syokudou");
    dicStrMovePossiblePlace.Add(4, "tika3_rouka");
    dicStrMovePossiblePlace.Add(7, "tika5_syoko");
    dicStrMovePossiblePlace.Add(16, "asakusadera");
    dicStrMovePossiblePlace.Add(17, "hyoutan");
    dicStrMovePossiblePlace.Add(15, "asakusajyuunikai");
}

// ---- Views --------------------------------------------------------------------------------

void Stg4_9::setObjOpteBg1() { showChild("card_yamato1", !bCardItem1); }

void Stg4_9::setObjOpteBg3() { setCharaAllProcess("02", ""); }

void Stg4_9::setObjOpteBg4() {
    // The talk belongs to the first visit only; the flag is read here and not set, and the same
    // holds for view 7 below.
    if (!bFirstShowPlaceBg04) startRoutine("scMoveTalk", 9);
}

void Stg4_9::setObjOpteBg7() {
    // A rebuilt view would show its books again, so strBookTouch, which outlives the view, decides
    // which ones stay hidden.
    if (touched(kHerbBookPosition)) showChild("book", false);
    if (touched(kBook1Position)) showChild("book1", false);
    if (touched(kBook2Position)) showChild("book2", false);
    if (!bFirstShowPlaceBg07) startRoutine("scMoveTalk", 10);
}

void Stg4_9::setObjOpteBg16() { setCharaAllProcess("06", ""); }

void Stg4_9::setObjOpteBg17() {
    showChild("bg_hyoutan_rotensyou", true);
    setCharaAllProcess("10", "");
}

// ---- Hotspots and books -------------------------------------------------------------------

void Stg4_9::setBgCollider(const eng::Args& strArrAgs) {
    // The lock is tested before the books and before the base class, so once the herb book is
    // taken no hotspot of any kind answers.
    if (bBgTapLock || !bSearchMenuOpen) return;
    const std::string& name = strArrAgs[0];
    if (name == "book1") return dropBook(name, kBook1Position);
    if (name == "book2") return dropBook(name, kBook2Position);
    if (name == "Zm_yakusouzukan") return takeHerbBook();
    // Whatever is not a book goes to the base class, which gets its talk hotspots from hotspots().
    Ch45TopicStage::setBgCollider(strArrAgs);
}

void Stg4_9::dropBook(const std::string& strBook, int iPosition) {
    playSound("dosa");
    // Dropping "book1" first turns "000" into "010"; "book2" after it gives "110". The mark is
    // made before the fade starts, so a view rebuilt in the middle of the fade still hides the
    // book.
    strBookTouch = setStatusChage(strBookTouch, iPosition);
    playSound("button");
    if (goBg)
        if (eng::ObjRef book = goBg->findChild(strBook)) startRoutine("sc_tapAlpaDestroy", book);
}

eng::Routine Stg4_9::sc_tapAlpaDestroy(eng::ObjRef goTarget) {
    setAllNotActive(true);
    if (auto* tween = comp<eng::TweenAlpha>(goTarget)) {
        // The tween is rewound before it is enabled, so the fade runs from its beginning whatever
        // state it was left in.
        tween->resetToBeginning();
        tween->setEnabled(true);
    }
    co_await eng::seconds(1.1);
    // The book may have gone during the wait, so the reference is tested again. The blocker is
    // lifted in either case, or the stage would stay deaf to input.
    if (goTarget) goTarget->setActive(false);
    setAllNotActive(false);
}

void Stg4_9::takeHerbBook() {
    // Nothing in this class clears the lock again: from here the only way on is to close the zoom,
    // hear talk 11 and go to stage 10.
    bBgTapLock = true;
    strBookTouch = setStatusChage(strBookTouch, kHerbBookPosition);
    ctrlGetItem(eng::Args{"item33"});
    // The zoom is asked for only after ctrlGetItem(), which brings it up; its detail button is
    // then hidden for this item.
    if (eng::ObjRef zoom = zmItemObject())
        if (eng::ObjRef detail = zoom->findChild("detailBtn")) detail->setActive(false);
    showChild("book", false);
}

// Closing the herb book's zoom brings talk 11, the way out.
void Stg4_9::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "item33") {
        resetBgZm(eng::Args{"SoundOff"});
        talk(11);
    }
    // Done for every item, not just the herb book, so it must stay outside the test above.
    rewireItemClose();
}

// The flag handed over is the one setObjOpteBg1() reads, which keeps a taken card from coming back
// when the entrance is rebuilt.
void Stg4_9::ctrlGetCard(const eng::Args& strArrArgs) { getCard(strArrArgs, kCard, bCardItem1); }

// ---- Talk ends ----------------------------------------------------------------------------

void Stg4_9::onTalkEnd(int iTalk) {
    if (iTalk == 11) {
        // Characters stop taking taps before the stage change is requested, so none can open a
        // topic menu on the way out.
        bNotCharaTap = true;
        goToResult(4, 10);
    } else if (iTalk == 48) {
        // Talk 48 is the talk named in kCard. The reference is cleared after the destroy, so the
        // member no longer points at the removed card.
        eng::world().destroy(goCardItem);
        goCardItem.reset();
    }
}
