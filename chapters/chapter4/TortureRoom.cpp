// Stg4_25: the torture-room escape room (start, views, talk ends, items, card).
#include "chapters/chapter4/TortureRoom.h"

#include "chapters/common/Ch45GainClose.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/SceneOps.h"

using sceneops::playSound;
using sceneops::show;

namespace {

// The path lies below the drawer that drawer() opens and shuts, and drawer() decides when the card
// shows. The last value, 26, matches the talk whose end destroys goCardItem.
const Ch45Card kCard{"card_yamato", 2, "2", "Zm_sankaku_righthikidasi/bg_goumon_open2/card_yamato2", true, 26};

const Ch45Talker kNagi[] = {{"02", &StgBase::strNagiTalkStatus, {{{37, 3}}}, 1}};
const Ch45Reaction kPresented[] = {{"02", "item44", 27, Ch45Qa::Keep, true}, {"02", "", 28, Ch45Qa::Keep, false}};

// The talk that follows the closing of a gained item's zoom.
struct GainTalk {
    const char* strItem;
    int iTalk;
};
// Among these talks only 25 leaves the stage: closing item50's zoom starts it, and its end calls
// goToResult(4, 26).
constexpr GainTalk kGainTalks[] = {{"item44", 6},  {"item45", 12}, {"item46", 15}, {"item47", 19},
                                   {"item48", 23}, {"item49", 24}, {"item50", 25}};

}  // namespace

ENG_DEFINE_COMPONENT(Stg4_25)

void Stg4_25::describe(eng::ClassBuilder<Stg4_25>& b) {
    // Routines are started by these strings, for example startRoutine("scLeverOpen"), so a renamed
    // one has to change here and at its call.
    b.routine("ctrlLever", &Stg4_25::ctrlLever);
    b.method("setSoundGimik", &Stg4_25::setSoundGimik);
    b.method("setNegiKaiten", &Stg4_25::setNegiKaiten);
    b.routine("scLeverOpen", &Stg4_25::scLeverOpen);
    b.routine("scHikidasiOpen", &Stg4_25::scHikidasiOpen);
    b.routine("scOpenSankakuMokuba", &Stg4_25::scOpenSankakuMokuba);
    b.routine("scNegiKaiten", &Stg4_25::scNegiKaiten);
}

// ---- Start-up and views -------------------------------------------------------------------

// No music of its own: the room is heard through its devices.
Ch45Plan Stg4_25::plan() const {
    return {.iView = 9, .music = Ch45Music::Silence, .strMusic = "", .bSearch = true,
            .bHint = true, .bItemBox = true};
}

// Runs right after the music: the room's own effect sounds, the record's one looping.
void Stg4_25::setSaveData() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    const float volume = AppManager::instance() ? AppManager::instance()->fSEVolme : 1.0f;
    // Only "record" gets true as its last argument. A looping sound does not end by itself, which
    // is why resetBgZmOpt and leaveStageOpt both stop it.
    for (const char* se : {"nezi", "karakara", "record", "kati2", "kati3", "hikidashi"})
        audio->_SetData(se, enumSoundType::SE, false, volume, std::string(se) == "record");
}

// The stage opens at the elevator the player has just ridden down.
void Stg4_25::setObjOpteBg9() {
    for (const char* p : {"ereveter/bgEreveter", "ereveter/lever2", "ereveter/btnPanelRight"}) showChild(p, true);
}

void Stg4_25::setObjOpteBg10() {
    showChild("bg_goumon_doll", true);
    showChild("Zm_ono_Col/bg_goumon_ono", true);
}

// ---- Zooms --------------------------------------------------------------------------------

void Stg4_25::openZoom(const std::string& strZoom) {
    // The sound belongs to a zoom the player opens; scLeverOpen calls setBgZm directly and so
    // switches zooms without it.
    playSound("zoom");
    setBgZm(strZoom);
}

// Returns an empty reference when no zoom is open or the part is missing, and logs only the second
// case. Callers have to test the result, as placeHeight does.
eng::ObjRef Stg4_25::zoomPart(const std::string& strPath) const {
    eng::ObjRef part = goZmBg ? goZmBg->findChild(strPath) : eng::ObjRef{};
    if (goZmBg && !part) eng::Log::write("Stg4_25.zoomPart: no \"" + strPath + "\" below " + goZmBg->name());
    return part;
}

void Stg4_25::zoomChild(const std::string& strPath, bool bOn) {
    if (goZmBg) MyMethod::ctrlChild(goZmBg, strPath, bOn);
}

// Leaving a zoom silences the record and forgets the sound buttons pressed in it.
void Stg4_25::resetBgZmOpt() {
    AudioManager* audio = AudioManager::instance();
    if (audio && audio->isPlaySound("record")) audio->_Stop(std::vector<std::string>{"record"});
    // A half-entered code does not survive: after "132" and a closed zoom, pressing 3 and 1 gives
    // "31", not the "13231" that opens the horse.
    strSoundGimik.clear();
}

void Stg4_25::leaveStageOpt() {
    if (AudioManager* audio = AudioManager::instance()) audio->_Stop(std::vector<std::string>{"record"});
}

// A plain switch, not a count: one block(false) undoes any number of block(true) calls. ctrlLever
// and scNegiKaiten can lift it themselves, while scHikidasiOpen and scOpenSankakuMokuba leave it
// on and end in a talk.
void Stg4_25::block(bool bOn) {
    if (GameManager* gm = GC_GameManager.get()) show(gm->goAllNotActive, bOn);
}

// ---- Talk ends ----------------------------------------------------------------------------

void Stg4_25::onTalkEnd(int iTalk) {
    // Several devices hand over their item through a talk. Tapping the doll with item1 selected
    // starts talk 5, its end gives item44, and closing that item's zoom starts talk 6 through
    // destroyZmItemTalkOpt.
    switch (iTalk) {
        case 2: startRoutineWith("scFadeAfterStand", std::string("1.0b"), std::string("02")); break;
        case 5:
            ctrlGetItem(eng::Args{"item44"});
            showChild("bg_goumon_doll", false);
            break;
        case 14:
            showChild("Zm_sankaku_righthikidasi/bg_goumon_open2/bg_goumon_open2_record", false);
            ctrlGetItem(eng::Args{"item46"});
            break;
        case 18: ctrlGetItem(eng::Args{"item47"}); break;
        case 22:
            ctrlGetItem(eng::Args{"item48"});
            // The axe is drawn twice, in its zoom and in the room behind it, so both pictures have
            // to go. zoomChild does nothing if the zoom is already closed.
            zoomChild("ono", false);
            showChild("Zm_ono_Col/bg_goumon_ono", false);
            break;
        case 25: goToResult(4, 26); break;
        case 26: MyMethod::setDestroyObj(goCardItem); break;
        default: break;
    }
}

// ---- Items --------------------------------------------------------------------------------

// One item selected and the other zoomed, in either order.
bool Stg4_25::pair(const std::string& strZoomed, const char* a, const char* b) const {
    return (strZoomed == a && selected(b)) || (strZoomed == b && selected(a));
}

void Stg4_25::setItemGousei(const eng::Args& strArrArgs) {
    if (strSelectItemName.empty()) return;
    if (pair(strArrArgs[0], "item48", "item44"))
        combineAxeAndDoll();
    else if (pair(strArrArgs[0], "item1", "item44"))
        talk(7);
}

// The order matters: both used items lose their icons, the open item zoom and their entries in
// listStrItem before item49 is gained. The remaining icons are then removed by tag and setItemBox
// sets the box up afresh.
void Stg4_25::combineAxeAndDoll() {
    playSound("damage");
    setEffect("f");
    eng::world().destroy(eng::world().findByName("item48icon(Clone)", true));
    eng::world().destroy(eng::world().findByName("item44icon(Clone)", true));
    if (ItemManager* im = GC_ItemManager.get()) {
        MyMethod::setDestroyObj(im->goZmItem);
        im->goZmItem.reset();
    }
    std::erase(listStrItem, std::string("item48"));
    std::erase(listStrItem, std::string("item44"));
    // With the item zoom gone, neither selection flag may stay on.
    if (GameManager* gm = GC_GameManager.get()) gm->bZmItemSelect = gm->bItemSelect = false;
    ctrlGetItem(eng::Args{"item49"});
    MyMethod::setDestroyTag("ItemIcon");
    setItemBox();
}

// Only item49 can be split. It is removed before item50 is gained, and the talk after item50's
// zoom leads out of the stage.
void Stg4_25::setItemBunri(const eng::Args& strArrArgs) {
    if (strArrArgs[0] != "item49") return;
    destroyZmItem();
    eng::world().destroy(eng::world().findByName("item49icon(Clone)", true));
    std::erase(listStrItem, std::string("item49"));
    ctrlGetItem(eng::Args{"item50"});
}

void Stg4_25::setItemUse(const eng::Args& strArrArgs) {
    // The argument here is the bare number "44", whereas setItemGousei and setItemBunri compare
    // full names such as "item49". The answer is the same talk 7 as for pairing item1 with item44.
    if (strArrArgs[0] == "44" && selected("item1")) talk(7);
}

// An item zoom opened over the wooden-key zoom hides that zoom until the item zoom closes.
void Stg4_25::showWoodKeyZoom(bool bOn) {
    // Other zooms are left alone. The name has to include "(Clone)", as it is compared whole.
    if (!goZmBg || goZmBg->name() != "Zm_woodKey(Clone)") return;
    show(goZmBg, bOn);
    if (GameManager* gm = GC_GameManager.get()) show(gm->goZmBgCancel, bOn);
}

void Stg4_25::setSecondClickSameItem() { showWoodKeyZoom(false); }

// Undoes setSecondClickSameItem; without it the wooden-key zoom would stay hidden while goZmBg
// still held it.
void Stg4_25::destroyZmItemOpt() { showWoodKeyZoom(true); }

void Stg4_25::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    // Each item occurs once in the table, so at most one talk starts: "item46" gives talk 15, and
    // an item outside the table gives none. rewireGainClose runs in either case.
    for (const GainTalk& g : kGainTalks)
        if (strArrArgs[0] == g.strItem) talk(g.iTalk);
    rewireGainClose(*this);
}

// ---- Gallery card -------------------------------------------------------------------------

void Stg4_25::ctrlGetCard(const eng::Args& strArrArgs) {
    // Calls with fewer than two arguments are ignored. bCardItem2 is also the flag drawer() reads
    // before it shows the card.
    if (strArrArgs.size() >= 2) getCard(strArrArgs, kCard, bCardItem2);
}

std::span<const Ch45Talker> Stg4_25::talkers() const { return kNagi; }
std::span<const Ch45Reaction> Stg4_25::reactions() const { return kPresented; }
