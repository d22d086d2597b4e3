// Stg4_24: what each hotspot of the prison floor does, and the routines of its devices.
#include "chapters/chapter4/PrisonFloorRoom.h"

#include "chapters/common/Ch45Corridor.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenRotation.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"

using sceneops::comp;
using sceneops::playSound;
using sceneops::show;

namespace {

constexpr int kOfficeLine = 7;  // the office's own title, once its door is open

void enableTweens(const eng::ObjRef& obj) {
    // The tweens are expected to sit on the object already, switched off. Either may be absent,
    // and then just the other one runs.
    if (auto* t = comp<eng::TweenRotation>(obj)) t->setEnabled(true);
    if (auto* t = comp<eng::TweenAlpha>(obj)) t->setEnabled(true);
}

}  // namespace

void Stg4_24::setBgCollider(const eng::Args& strArrAgs) {
    const std::string& name = strArrAgs[0];
    // Comes before everything else, so while the view is locked even the flashlight's parts don't
    // answer.
    if (bBgLock) return;
    // The flashlight's parts answer in its item window however the file was opened.
    if (flashlightSpot(name) || !bSearchMenuOpen) return;
    if (enterCorridorArea(*this, name)) return;
    // A handler returns true when the name is its own, even if the tap had no effect, and the
    // first true ends the search. A name that deviceSpot doesn't know either is ignored.
    if (!viewSpot(name)) deviceSpot(name);
}

bool Stg4_24::viewSpot(const std::string& name) {
    if (name == "soukansitumae_tobira") {
        if (selected("item34")) {
            useSelected();  // before the talk, whose window clears the selection
            talk(2);
            // Kept for later builds of the view: setObjOpteBg8 reads it to leave the door away and
            // the office in sight.
            bTobiraLockOpen = true;
            // The office opens at once, not only when the view is next built.
            showChild("tobira", false);
            showOffice(true);
            setCorridorPlaceLabel(kOfficeLine);
        } else {
            talk(47);
        }
    } else if (name == "soukan_tana") {
        eng::ObjRef open = goBg ? goBg->findChild("soukan_tana/bg_soukan_open") : eng::ObjRef{};
        // Three states: still locked shows the dial, unlocked but shut opens the door, and already
        // open just talks.
        if (!bDaiyaruLockOpen) {
            openZoom("Zm_soukan_tanaLock");
        } else if (open && !open->activeSelf()) {
            playSound("katan");
            showChild("soukan_tana/bg_soukan_open", true);
        } else {
            playSound("button");
            talk(4);
        }
    } else if (name == "bg_soukan_open") {
        playSound("katan");
        // Only the picture is shut. bDaiyaruLockOpen stays set, so the next tap on soukan_tana
        // opens it without the dial.
        showChild("soukan_tana/bg_soukan_open", false);
    } else if (name == "bg_soukan_lever") {
        showChild("soukan_tana/bg_soukan_open/bg_soukan_lever", false);
        removeHeld("item35");
        ctrlGetItem(eng::Args{"item36"});
    } else if (name == "back_tana") {
        talk(4);
    } else if (name == "syouzouga" || name == "soukan_isu" || name == "soukan_tukue") {
        playSound("button");
        talk(name == "syouzouga" ? 5 : name == "soukan_isu" ? 6 : 7);
    } else if (name == "bg_soukan_memo") {
        playSound("button");
        talk(8);
    } else if (name == "gorrel_right") {
        // The talk is chosen before the flag is set, so the first tap gives 43 and later ones 44.
        // The other way round, 43 would never be heard.
        talk(bFirstRightGorrelTap ? 44 : 43);
        bRightGorrelTap = bFirstRightGorrelTap = true;
    } else if (name == "bg_gorrelnai_driver") {
        playSound("button");
        // Talk 13 takes the driver and gives item37 when it ends; talk 12 changes nothing. item1
        // is not used up here.
        talk(selected("item1") ? 13 : 12);
    } else if (name == "ori") {
        // Answers only in the left cell while the driver is still there. Otherwise the tap is
        // swallowed, since the method still returns true.
        if (bLeftGorrelTap && !bItem37Get) talk(42);
    } else if (name == "512") {
        // Tested before the selection, so the cell can't be worked on twice. item40 stays held at
        // this point; sc512Start removes it after its wait.
        if (bTyokuUse) {
            talk(22);
        } else if (selected("item40")) {
            playSound("tyoku");
            startRoutine("sc512Start");
        } else {
            talk(20);
        }
    } else if (name == "gorrelnai_tukue") {
        // Once the drawer has given item39, the desk takes the tap silently.
        if (bItem39Get) return true;
        if (selected("item38")) {
            playSound("keyopen");
            useSelected();
            talk(18);
        } else {
            talk(17);
        }
    } else if (name == "bg_bed_Col") {
        talk(45);
    } else if (name == "bg_denkyu_Col") {
        talk(46);
    } else if (name == "btnPanel") {
        // The panel stays shut until the lever has been pulled, which ties the elevator's pattern
        // to the whole chain for item36.
        if (bLeverMove)
            openZoom("Zm_btnPanel");
        else
            talk(32);
    } else if (name == "leverCol") {
        // The lever takes two taps. With item36 selected the first fits it (lever1, bLever1On);
        // the next, with anything selected, pulls it (lever2, bLeverMove) and frees the panel.
        // With no lever fitted and item36 not selected, talk 33 answers; after the pull, taps do
        // nothing.
        if (bLever1On && !bLeverMove) {
            playSound("uxi-n");
            startQuake(0.02f, 0.5f);
            showChild("ereveter/leverCol/lever1", false);
            showChild("ereveter/lever2", true);
            talk(35);
            bLeverMove = true;
        } else if (selected("item36")) {
            playSound("kati2");
            showChild("ereveter/leverCol/lever1", true);
            useSelected();
            talk(34);
            bLever1On = true;
        } else if (!bLeverMove) {
            talk(33);
        }
    } else if (name == "bg_gorrelnai_box") {
        openZoom("Zm_ironplate");
    } else {
        return false;
    }
    return true;
}

bool Stg4_24::deviceSpot(const std::string& name) {
    if (name == "Zm_eisyaki") {
        // The zoom must be opened first, because zoomChild works on the zoom now on screen. The
        // flags then put back the light and the plates; the other zooms below follow the same
        // order.
        openZoom("Zm_eisyaki");
        zoomChild("itemImg/hikari", bDentiInEisyaki);
        zoomChild("plate1Col/plate1", bPlate1In);
        zoomChild("plate2Col/plate2", bPlate2In);
    } else if (name == "eisyaki_Col") {
        talk(26);
    } else if (name == "Zm_TanaLock") {
        openZoom("Zm_TanaLock");
        if (bDaiyaruLockOpen2) {
            // openZoom has just cleared the counters, so an opened padlock needs its digits drawn
            // by hand. Wheel 1, for example, gets the sprite "bg_ookawa1_zmkaigalock5".
            const char* shown[] = {"5", "1", "2"};
            for (int w = 1; w <= 3; ++w)
                if (auto* s = comp<eng::Sprite>(goZmBg ? goZmBg->findChild("num/" + std::to_string(w)) : eng::ObjRef{}))
                    s->spriteName = std::string("bg_ookawa1_zmkaigalock") + shown[w - 1];
        }
    } else if (name == "Zm_kabenotana") {
        openZoom("Zm_kabenotana");
        // Screws, key and cover that were already removed are hidden again one by one from their
        // flags.
        chkNegiActive();
        if (bItem38Get) zoomChild("smailkey", false);
        if (bKabeFutaOff) zoomChild("bg_gorrelrouka_zmtana_huta", false);
    } else if (name == "Zm_kabe") {
        if (!bDentiInEisyaki) {
            talk(53);  // a bare wall until the projector lights it
            return true;
        }
        openZoom("Zm_kabe");
        zoomChild("kabe1", bPlate1In);
        zoomChild("kabe2", bPlate2In);
    } else if (name == "kabe") {
        // Counts the plates: talk 29 with none, 30 with one, whichever it is, and 31 with both.
        talk(29 + int(bPlate1In) + int(bPlate2In));
    } else if (name == "Zm_wall_Col") {
        openZoom("Zm_Wall");
    } else if (name == "Zm_Wall") {
        talk(38);
    } else if (name == "bg_gorrelrouka_zmtana_huta") {
        if (bNegiAllRemove) {
            // The cover exists twice, in the zoom and on the corridor's shelf, so both are hidden
            // now; the flag repeats it whenever either is built again.
            bKabeFutaOff = true;
            playSound("katan");
            zoomChild("bg_gorrelrouka_zmtana_huta", false);
            showChild("Zm_kabenotana/cover", false);
        } else {
            talk(15);
        }
    } else if (name == "eisyaki_futa_open" && selected("item43") && zoomChildShown("itemImg/futa")) {
        putBattery();  // the battery tapped on the open slot goes in, as on the projector
    } else if (name == "eisyaki_futa_open") {
        playSound("katan");
        // itemImg/futa being shown means the lid is open, and the tap flips it. A battery already
        // inside appears and disappears with it. Placing a battery is tested in the branch above,
        // or that tap would just shut the lid.
        const bool open = !zoomChildShown("itemImg/futa");
        zoomChild("itemImg/futa", open);
        if (bDentiInEisyaki) zoomChild("itemImg/denti", open);
    } else if (name == "eisyaki_futa") {
        if (selected("item43")) {
            putBattery();
        } else {
            talk(bDentiInEisyaki ? 54 : 48);  // once lit it no longer lacks power
        }
    } else if (name == "eisyaki_denti") {
        playSound("katan");
        // With the battery in place a tap on it shuts the lid and hides it from sight. It stays in
        // the projector, since bDentiInEisyaki is not touched.
        if (bDentiInEisyaki) {
            zoomChild("itemImg/futa", false);
            zoomChild("itemImg/denti", false);
        }
    } else if (name == "plate1Col" || name == "plate2Col") {
        plateSlot(name == "plate1Col" ? 1 : 2);
    } else {
        return false;
    }
    return true;
}

void Stg4_24::putBattery() {
    startRoutine("scEisyakiInDenti");
    // The routine doesn't read the selection, so the battery can be used up at once, without
    // waiting for its one second to pass.
    useSelected();
}

// Plates go in and come out freely until both are in; then they stay.
void Stg4_24::plateSlot(int iPlate) {
    if (bPlate1In && bPlate2In) return;
    // A reference, so the assignments below write straight to the member flag of the chosen plate.
    // Any number but 1 means plate 2.
    bool& in = iPlate == 1 ? bPlate1In : bPlate2In;
    const char* item = iPlate == 1 ? "item39" : "item41";
    const std::string child = iPlate == 1 ? "plate1Col/plate1" : "plate2Col/plate2";
    // Each slot accepts its own plate: item41 tapped on an empty slot 1 does nothing. On a filled
    // slot, any other selection, or none, takes the plate out and gives it back as an item.
    if (selected(item)) {
        playSound("katan");
        zoomChild(child, true);
        in = true;
        useSelected();
    } else if (in) {
        ctrlGetItem(eng::Args{item});
        in = false;
        zoomChild(child, false);
    }
}

bool Stg4_24::flashlightSpot(const std::string& name) {
    if (name == "kaityu_nezi") {
        // The screw gives way to item37 alone. With another selection the name still counts as
        // handled, so the tap doesn't reach the view behind the window.
        if (selected("item37")) {
            playSound("nezi");
            startRoutine("scKityudentouNeziRemove");
        }
    } else if (name == "denti") {
        // The flashlight's window is closed before the battery is given, so that item43 doesn't
        // come up on top of it.
        destroyZmItem();
        ctrlGetItem(eng::Args{"item43"});
    } else if (name == "futa_open") {
        if (!bKaityudentouNeziRemove) {
            talk(52);
            return true;
        }
        playSound("katan");
        // The handle is empty if the window was closed and opened again after the screw came out.
        // The battery is shown only while item43 has not been taken.
        if (!goKiatyuDentou) goKiatyuDentou = flashlight();
        MyMethod::ctrlChild(goKiatyuDentou, "open", true);
        if (!bItem43Get) MyMethod::ctrlChild(goKiatyuDentou, "denti", true);
    } else if (name == "kandenti_open") {
        playSound("katan");
        if (goKiatyuDentou) MyMethod::ctrlChild(goKiatyuDentou, "open", false);
    } else {
        return false;
    }
    return true;
}

void Stg4_24::block(bool bOn) {
    // A routine that raises the blocker must lower it, or end in a talk, which lifts it; otherwise
    // the screen stays dead.
    if (GameManager* gm = GC_GameManager.get()) show(gm->goAllNotActive, bOn);
}

// The lookup goes by the exact name of the window's object, so that name must not change. Callers
// check for an empty result.
eng::ObjRef Stg4_24::flashlight() { return eng::world().findByName("ZmItem_item42(Clone)", false); }

void Stg4_24::chkNegiActive() {
    const bool out[] = {bNegi1Remove, bNegi2Remove, bNegi3Remove, bNegi4Remove};
    for (int n = 1; n <= 4; ++n)
        if (out[n - 1]) zoomChild("negi" + std::to_string(n), false);
}

void Stg4_24::setNegiKaiten(const eng::Args& strArrArgs) { startRoutine("scNegiKaiten", strArrArgs[0]); }

// The screw number is taken by value so that the routine owns its text across the wait; a
// reference could outlive the button's arguments.
eng::Routine Stg4_24::scNegiKaiten(std::string strNegi) {
    // Leaves before the blocker goes up, so there is nothing to undo when item37 is not selected.
    if (!selected("item37")) co_return;
    playSound("nezi");
    block(true);
    eng::ObjRef screw = goZmBg ? goZmBg->findChild("negi" + strNegi) : eng::ObjRef{};
    enableTweens(screw);
    bool* flags[] = {&bNegi1Remove, &bNegi2Remove, &bNegi3Remove, &bNegi4Remove};
    // Recorded before the wait, so a shelf zoom built again already lacks this screw. A number
    // outside "1" to "4" sets no flag. With 1, 2 and 3 out, screw 4 makes bNegiAllRemove true and
    // the cover can come off.
    for (int n = 1; n <= 4; ++n)
        if (strNegi == std::to_string(n)) *flags[n - 1] = true;
    bNegiAllRemove = bNegi1Remove && bNegi2Remove && bNegi3Remove && bNegi4Remove;
    co_await eng::seconds(1.0);
    // Without a fade in the template the screw would stay on screen; it is out now.
    show(screw, false);
    if (bNegiAllRemove) playSound("get");
    block(false);
}

// The blocker keeps a second press of the number, or another icon picked, out of the half
// second; the talk lifts it. The pen is used up by name: whatever the file shows selected
// when the wait ends is not what was pressed on the number.
eng::Routine Stg4_24::sc512Start() {
    block(true);
    eng::ObjRef clue = goBg ? goBg->findChild("right/512/bg_gorrelnai_512") : eng::ObjRef{};
    if (auto* t = comp<eng::TweenAlpha>(clue)) t->setEnabled(true);
    show(clue, true);
    co_await eng::seconds(0.5);
    setAfterItemUse("item40");
    talk(21);
    // Opens the way for the padlock: until this is set, setDaiyaruNum2 turns the wheels but
    // refuses the right code. It also brings the clue back each time the cell is entered.
    bTyokuUse = true;
}

eng::Routine Stg4_24::scEisyakiInDenti() {
    playSound("get");
    setEffect("f");
    block(true);
    zoomChild("itemImg/denti", true);
    zoomChild("itemImg/hikari", true);
    // The light is switched on in the corridor as well as in the zoom, and the flag is set before
    // the wait, so a view built from here on is lit and Zm_kabe opens.
    showChild("bg_gorrelrouka_hikari", true);
    bDentiInEisyaki = true;
    co_await eng::seconds(1.0);
    talk(28);
}

eng::Routine Stg4_24::scKityudentouNeziRemove() {
    block(true);
    // Fetched afresh, since the window may have been built again since the last use.
    goKiatyuDentou = flashlight();
    eng::ObjRef screw = goKiatyuDentou ? goKiatyuDentou->findChild("nezi") : eng::ObjRef{};
    enableTweens(screw);
    co_await eng::seconds(1.0);
    show(screw, false);
    block(false);
    // Set last, so the lid refuses with talk 52 until the screw is really gone. No talk ends this
    // routine, which is why it lowers the blocker itself.
    bKaityudentouNeziRemove = true;
}
