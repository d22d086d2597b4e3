/*
 * Runs the archive stage by laying state-dependent rules over the table-driven behaviour of
 * Ch23Stage. A tap goes first to the zoom rules, then to the two fading books, and what is left
 * falls to the skeleton and the plan's spots. The mirror and the scrap are tracked by flags, from
 * which a zoom's contents are restored when it opens, so the flags and the visible children must
 * change together. Solving the padlock starts a routine that opens talk 17, the talk the plan's
 * exit waits for.
 */
#include "chapters/chapter2/ArchiveRoom.h"

#include <map>

#include "chapters/common/Ch23Table.h"
#include "chapters/common/Ch45Dial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::playSound;
using sceneops::show;

namespace {

using namespace ch23;

// Some talk numbers here are tied to code below: 17 is opened by scDaiyaruLockOpen and leads to
// stage 23, and 18 appears both as the card's talk and as the end that drops the card. Change such
// a number in both places.
const PlanTable kArchivePlans = {
    {"Stg2_22",
     {.iView = 7,
      .strMusic = "tansaku1",
      .bGuardedBody = true,
      .bSearch = true,
      .bMove = true,
      .bHint = true,
      .exits = {{.talk = 17, .route = Route::Result, .stage = 23}},
      .ends = {{1, Do::Stand, "ended"}, {18, Do::DropCard}},
      .chara = {.id = "02",
                .status = &StgBase::strNagiTalkStatus,
                .topics = {{20, 16}, {21, 17}},
                .right = {{.entry = "item29", .talk = 3}},
                .wrong = {{.entry = "", .talk = 4}}},
      .answers = {.guarded = true,
                  .list = {{.n = "1", .talk = 9}, {.n = "2", .talk = 8}, {.n = "3", .talk = 6}, {.n = "4", .talk = 7}}},
      .card = {.name = "card_hasimoto",
               .kind = "1",
               .index = 7,
               .flag = &StgBase::bCardItem1,
               .hideInZoom = "card_hasimoto1",
               .talk = 18},
      .spots = {{"hondana_oku", 5}, {"hondana_left", 10}, {"hondana_right", 10}, {"fumidai", 12}}}},
};

// The herb book's padlock: three wheels named "1".."3" in its zoom, code 5-1-2.
const Ch45Dial kBookPadlock{3, 9, "bg_kanrinin_nankinzyo", {5, 1, 2, 0}, ""};

// Hotspots that open a zoom and nothing more.
const char* const kPlainZooms[][2] = {
    {"Zm_yakusouzukan", "Zm_yakusouzukan"},
    {"zukan_lock", "Zm_nankin3keta"},
    {"hiraganahyou", "Zm_hiraganahyou"},
};

}  // namespace

ENG_DEFINE_COMPONENT(Stg2_22)

void Stg2_22::describe(eng::ClassBuilder<Stg2_22>& b) {
    describeAnswers(b);
    b.field("strFourQuestion", &Stg2_22::strFourQuestion);
    b.field("bKagamiSettiOn", &Stg2_22::bKagamiSettiOn);
    b.field("bShihenUse", &Stg2_22::bShihenUse);
    b.field("bFirstItem29Get", &Stg2_22::bFirstItem29Get);
    b.field("bYakusouZukanFirstTalk", &Stg2_22::bYakusouZukanFirstTalk);
    b.method("setMovePossible", &Stg2_22::setMovePossible);
    b.method("setSaveData", &Stg2_22::setSaveData);
    // The registered name differs from the member it runs: "setPlace" calls the inherited
    // setStartBg.
    b.method("setPlace", &Stg2_22::setStartBg);
    b.method("setDaiyaruNum", &Stg2_22::setDaiyaruNum);
    b.routine("scDaiyaruLockOpen", &Stg2_22::scDaiyaruLockOpen);
    b.routine("sc_tapAlpaDestroy", &Stg2_22::sc_tapAlpaDestroy);
}
STAGE_ROW(Stg2_22, plan, kArchivePlans)

// ---- Start and views -----------------------------------------------------------------------

void Stg2_22::afterView() {
    // The two leading marks belong to the plan's two topics, which therefore count as heard from
    // the start.
    strNagiTalkStatus = "1100";
    setMovePossible();
    setSaveData();
}

void Stg2_22::setMovePossible() {
    dicStrMovePossiblePlace.Add(3, "tika3_330");
    dicStrMovePossiblePlace.Add(7, "tika5_syoko");
}

// Hashimoto's first card counts as found when the player already owns it.
void Stg2_22::setSaveData() { bCardItem1 = !chkGallaryHaveStatus(7, "0"); }

// Nagi stands again whenever the archive is built after its first showing.
void Stg2_22::dressViewOwn(int iView) {
    if (iView != 7) return;
    // On the first showing this is skipped, and the plan's end row for talk 1 makes Nagi stand
    // instead.
    if (bFirstShowPlaceBg07) setCharaAllProcess("02", "");
    show(viewChild("hiragana"), true);
}

// ---- Hotspots ------------------------------------------------------------------------------

void Stg2_22::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    const std::string& spot = strArrAgs[0];
    // A true result means the tap is used up; without this return the skeleton would handle the
    // same tap a second time.
    if (tapZoomSpot(spot)) return;
    if (spot == "book1" || spot == "book2") {
        playSound("nuno");
        startRoutine("sc_tapAlpaDestroy", viewChild(spot));
        return;
    }
    Ch23Stage::setBgCollider(strArrAgs);
}

// Returns false just for names it has no rule for. "fumidai", for example, matches nothing here,
// is not a book either, and so reaches the plan's row with talk 12.
bool Stg2_22::tapZoomSpot(const std::string& spot) {
    for (const auto& z : kPlainZooms)
        if (spot == z[0]) {
            openZoom(z[1]);
            return true;
        }
    if (spot == "Zm_hondana") {
        openZoom(spot);
        // The zoom has to be opened before its children are switched, because showInZoom searches
        // inside goZmBg. The mirror is shown again until the scrap has been gained.
        if (bKagamiSettiOn && !bItem29Get) showInZoom("kagamiCol/kagami", true);
    } else if (spot == "Zm_riyouannai") {
        openZoom(spot);
        if (bShihenUse) showInZoom("shihen", true);
        if (!bCardItem1) showInZoom("card_hasimoto1", true);
    } else if (spot == "kagamiCol") {
        tapMirrorSlot();
    } else if (spot == "riyouannai") {
        tapGuide();
    } else if (spot == "shihen") {
        takeScrap();
    } else if (spot == "yakusouzukan") {
        // The flag is read before it is set, so the first tap opens talk 15 and later ones talk
        // 16.
        openTalk(bYakusouZukanFirstTalk ? 16 : 15);
        bYakusouZukanFirstTalk = true;
    } else {
        return false;
    }
    return true;
}

void Stg2_22::openZoom(const std::string& name) {
    playSound("zoom");
    setBgZm(name);
}

void Stg2_22::showInZoom(const std::string& path, bool on) { show(childwidgets::child(goZmBg, path), on); }

// The mirror is set into the slot but stays in the file.
void Stg2_22::tapMirrorSlot() {
    // Talk 11 answers both a tap without the mirror selected and a tap on a slot that is already
    // filled, so the mirror is set once.
    if (strSelectItemName != "item28" || bKagamiSettiOn) {
        openTalk(11);
        return;
    }
    playSound("get");
    showInZoom("kagamiCol/kagami", true);
    if (GameManager* gm = GC_GameManager.get()) gm->bItemSelect = false;
    strSelectItemName.clear();
    setItemBox();
    bKagamiSettiOn = true;
}

// The scrap laid on the guide leaves the file; the question follows after a pause.
void Stg2_22::tapGuide() {
    if (strSelectItemName != "item29") {
        openTalk(13);
        return;
    }
    bShihenUse = true;
    showInZoom("shihen", true);
    playSound("get");
    startRoutine("scWaitTalk", 14);
    // Removes each entry with this name and does nothing if there is none. The selection is
    // cleared as well before setItemBox runs, so the box is not set up around an item that has
    // left the list.
    std::erase(listStrItem, std::string("item29"));
    if (GameManager* gm = GC_GameManager.get()) gm->bItemSelect = false;
    strSelectItemName.clear();
    setItemBox();
}

// Taken back from the guide: once only until it is laid there again, however fast the taps
// come (a second tap may land on the guide under the gain's zoom).
void Stg2_22::takeScrap() {
    if (!bShihenUse) return;
    // Set before the gain because destroyZmItemTalkOpt reads it when the gained item's zoom
    // closes, to tell a scrap from the guide from one found at the bookshelf.
    bFirstItem29Get = true;
    ctrlGetItem(eng::Args{"item29"});
    bShihenUse = false;
}

void Stg2_22::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "item29") {
        resetBgZm(eng::Args{"SoundOff"});
        // The scrap's first gain, from the bookshelf, leads to talk 19. Once it has been taken
        // back from the guide, talk 22 is used.
        if (bFirstItem29Get) {
            openTalk(22);
            return;
        }
        openTalk(19);
    }
    rewireZoomClose();
}

// ---- The question and the padlock ----------------------------------------------------------

void Stg2_22::setQuestionOpt() {
    // Bounded by the string's length as well as by 4, so a short status is not read past its end.
    // With "0100" the tick at "Ans2/chk" is shown.
    for (std::size_t n = 1; n <= 4 && n <= strFourQuestion.size(); ++n)
        if (strFourQuestion[n - 1] == '1')
            show(childwidgets::child(goQuestionMenu, "Ans" + std::to_string(n) + "/chk"), true);
}

void Stg2_22::answerTaken(const std::string& n) {
    // Accepts a single digit from 1 to 4 and leaves the status alone otherwise. Subtracting '0'
    // turns the character '3' into the number 3.
    if (n.size() == 1 && n[0] >= '1' && n[0] <= '4') strFourQuestion = setStatusChage(strFourQuestion, n[0] - '0');
}

void Stg2_22::setDaiyaruNum(const eng::Args& strArrArgs) {
    // A press that does not complete 5-1-2 ends here. On the right code the counters are reset
    // after the comparison has been made, so the reset cannot spoil the result.
    if (pressDialWheel(*this, kBookPadlock, strArrArgs[0])) {
        startRoutine("scDaiyaruLockOpen");
        InitDaiyaruCounter();
    }
}

// The lambda holds the stage's this pointer, so the stage must outlive the routine. The lock is
// marked open before talk 17 starts the way out.
eng::Routine Stg2_22::scDaiyaruLockOpen() {
    return openDialLock(*this, [this] {
        bDaiyaruLockOpen = true;
        openTalk(17);
    });
}

// Hides the object after the fade and does not destroy it, whatever the name suggests. Input is
// switched off for the 1.1 seconds and must be switched on again at the end, or the stage would
// stay blocked. An object without a tween is hidden after the same wait.
eng::Routine Stg2_22::sc_tapAlpaDestroy(eng::ObjRef obj) {
    setAllNotActive(true);
    if (auto* tween = sceneops::comp<eng::TweenAlpha>(obj)) tween->setEnabled(true);
    co_await eng::seconds(1.1);
    show(obj, false);
    setAllNotActive(false);
}
