// Chapter 1 search stages: each stage's plan and its hotspot table. Hotspots act only while
// the Search menu is open; a name missing from the table does nothing, not even a sound.
#include "chapters/chapter1/SearchStages.h"

#include "core/MyMethod.h"
#include "engine/scene/Log.h"
#include "stage/SceneOps.h"

namespace {

// In 1_19 the answers are crossed compared with the question stages: button "3" opens talk 3 and
// button "4" talk 2. Those are also the two talks tiyoTalk can return, so either route ends in the
// same onTalkEnd branch.
const Ch1Plan kSearchPlans[] = {
    {.iStage = 1, .iView = 8, .strMusic = "normal", .exitTalks = {10}, .bSearch = true},
    {.iStage = 9, .iView = 2, .strMusic = "normal", .exitTalks = {5}, .bSearch = true,
     .dress = {{2, "bg_syokudou_senpai1", true}, {2, "bg_syokudou_senpai2", true}}},
    {.iStage = 18, .iView = 17, .strMusic = "tansaku1", .exitTalks = {4}, .bSearch = true,
     .dress = {{17, "bg_hyoutan_tiyo", true}}},
    {.iStage = 19, .iView = 17, .strMusic = "no", .exitTalks = {7}, .bSearch = true,
     .answers = {{"3", 3}, {"4", 2}}},
};

// A row gives the spot's name, its sound and the talk to open. Rows with talk 0 open none and
// carry an action in the fourth field instead.
const std::vector<Hotspot> kRoomSpots = {
    {"bg_room_nihonto", "button", 7},   {"tukue_tetu", "button", 5},       {"bed_tetu", "button", 4},
    {"tokei_tetu", "button", 6},        {"tukue_nagi", "button", 9},       {"bed_nagi", "button", 8},
    {"Zm_hikidasiA", "zoom", 0, "zoom"}, {"Zm_hikidasiB", "zoom", 0, "zoom"},
    {"Zm_hikidasi_open", "katan", 0, "+Zm_hikidasi"}, {"Zm_hikidasi_close", "katan", 0, "-Zm_hikidasi"},
};
// Talks 2 and 3 of the two seniors are the ones Stg1_9::onTalkEnd waits for, so renumbering them
// here means changing that test too.
const std::vector<Hotspot> kHallSpots = {
    {"bg_syokudou_senpai1", "button", 2}, {"bg_syokudou_senpai2", "button", 3},
    {"lefttobira", "button", 6},          {"syokudouTukue", "button", 7}, {"counter", "button", 8},
};
const std::vector<Hotspot> kPondSpots18 = {
    {"bg_hyoutan_rotensyou", "button", 4}, {"asakusajyuunikai", "button", 5},
    {"bigtree", "button", 6},              {"ike", "button", 7},
};
// Same spots as in 1_18, but with an empty sound name and, apart from the first, other talks.
const std::vector<Hotspot> kPondSpots19 = {
    {"bg_hyoutan_rotensyou", "", 4}, {"asakusajyuunikai", "", 8}, {"bigtree", "", 9}, {"ike", "", 10},
};

// Talk 11 belongs together with the "11" branch of Stg1_1::onTalkEnd, which removes the card
// object when that talk is over.
constexpr CardGain kTetsuCard{"card_tetsu", "1", 0, "1/card_tetsu1", 11, ""};

// Tiyo at the pond: her first talk once, her second on every later tap.
int tiyoTalk(bool& bFirst) {
    // The flag means "already talked to", despite its name. It is taken by reference, so the first
    // call flips the stage's own member and returns 2; each later call finds it true and returns
    // 3.
    if (bFirst) return 3;
    bFirst = true;
    return 2;
}

}  // namespace

const Ch1Plan& searchPlan(int iStage) { return findPlan(kSearchPlans, iStage); }

ENG_DEFINE_COMPONENT(Stg1_1)
ENG_DEFINE_COMPONENT(Stg1_9)
ENG_DEFINE_COMPONENT(Stg1_18)
ENG_DEFINE_COMPONENT(Stg1_19)

// ---- 1_1 the dormitory room --------------------------------------------------------------

void Stg1_1::describe(eng::ClassBuilder<Stg1_1>& b) {
    b.method("setStartBg", &Stg1_1::setStartBg);
    // destroyZmItemTalkOpt starts the routine by this exact string, so the two must stay the same.
    b.routine("scNihontouGet", &Stg1_1::scNihontouGet);
}

void Stg1_1::setSaveData() {
    // Any status of gallery entry 0 other than "0" counts as the card being owned. The flag is
    // only raised here, never lowered, so a card gained during the stage stays gained.
    if (!chkGallaryHaveStatus(0, "0")) bCardItem1 = true;
}

void Stg1_1::dressView(int iView) {
    if (iView != 3) return;
    showChild("1/bg_room_nihonto", true);
    if (!bCardItem1) showChild("1/card_tetsu1", true);
}

void Stg1_1::changeViewOpt() {
    // Shows the card again on a view change, but just in the room named "tetu" and while it has
    // not been taken.
    if (iNowBg == 3 && !bCardItem1 && strRoomName == "tetu") showChild("1/card_tetsu1", true);
}

void Stg1_1::setBgCollider(const eng::Args& strArrAgs) {
    if (bSearchMenuOpen) runHotspot(kRoomSpots, strArrAgs[0]);
}

// Getting the sword is a chain across three methods: tapping bg_room_nihonto opens talk 7, the end
// of talk 7 gives item1 here, and destroyZmItemTalkOpt for item1 starts scNihontouGet.
bool Stg1_1::onTalkEnd(const std::string& strTalk) {
    if (strTalk == "3") {
        sceneops::playSound("pera");
        setMiddleObj("Common/help2", goHelp);
    } else if (strTalk == "7") {
        ctrlGetItem(eng::Args{"item1"});
    } else if (strTalk == "11") {
        // The reference is reset after the destroy so that the stage does not keep pointing at a
        // removed object.
        MyMethod::setDestroyObj(goCardItem);
        goCardItem.reset();
    }
    return false;
}

void Stg1_1::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    if (strArrArgs[0] == "item1") startRoutine("scNihontouGet");
    rebindItemClose();
}

void Stg1_1::ctrlGetCard(const eng::Args& strTargetCardItem) { gainCard(strTargetCardItem, kTetsuCard, bCardItem1); }

// ---- 1_9 the dining hall -----------------------------------------------------------------

void Stg1_9::describe(eng::ClassBuilder<Stg1_9>& b) {
    b.field("bTalkSenpai1", &Stg1_9::bTalkSenpai1);
    b.field("bTalkSenpai2", &Stg1_9::bTalkSenpai2);
}

void Stg1_9::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    const std::string& name = strArrAgs[0];
    // The flags are raised at the tap, before the talk runs, so that onTalkEnd already sees the
    // senior whose talk is just ending.
    if (name == "bg_syokudou_senpai1") bTalkSenpai1 = true;
    if (name == "bg_syokudou_senpai2") bTalkSenpai2 = true;
    runHotspot(kHallSpots, name);
}

bool Stg1_9::onTalkEnd(const std::string& strTalk) {
    // Example: after the first senior, talk 2 ends with one flag set and nothing follows; after
    // the second, talk 3 ends with both set and talk 4 starts. The flags are never cleared here,
    // so hearing either senior again brings talk 4 back.
    if ((strTalk == "2" || strTalk == "3") && bTalkSenpai1 && bTalkSenpai2) {
        // Both seniors heard: their summing-up follows at once, over the same picture.
        talk(4);
        return true;
    }
    return false;
}

// ---- 1_18 the gourd pond -----------------------------------------------------------------

void Stg1_18::describe(eng::ClassBuilder<Stg1_18>& b) { b.field("bFirstTiyoTalk", &Stg1_18::bFirstTiyoTalk); }

void Stg1_18::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    // Tiyo is handled before the table because her talk depends on a flag, which a fixed row
    // cannot express. Her sound therefore has to be played here as well.
    if (strArrAgs[0] == "bg_hyoutan_tiyo") {
        sceneops::playSound("button");
        talk(tiyoTalk(bFirstTiyoTalk));
        return;
    }
    runHotspot(kPondSpots18, strArrAgs[0]);
}

void Stg1_18::setNextTalkOpt(const eng::Args& strArrArgs) {
    // Her picture is taken away at row 2 of talk 2; onTalkEnd puts it back, so she can be tapped
    // again for talk 3.
    if (rowIs(strArrArgs, "2", "2")) showChild("bg_hyoutan_tiyo", false);
}

bool Stg1_18::onTalkEnd(const std::string& strTalk) {
    if (strTalk == "2") {
        showChild("bg_hyoutan_tiyo", true);
        showChild("bg_hyoutan_rotensyou", true);
    }
    return false;
}

// ---- 1_19 the gourd pond again -----------------------------------------------------------

void Stg1_19::describe(eng::ClassBuilder<Stg1_19>& b) { b.field("bFirstTiyoTalk", &Stg1_19::bFirstTiyoTalk); }

void Stg1_19::setBgCollider(const eng::Args& strArrAgs) {
    if (!bSearchMenuOpen) return;
    if (strArrAgs[0] == "bg_hyoutan_tiyo") {
        // No sound here, in keeping with the empty sound names in kPondSpots19.
        talk(tiyoTalk(bFirstTiyoTalk));
        return;
    }
    runHotspot(kPondSpots19, strArrAgs[0]);
}

bool Stg1_19::onTalkEnd(const std::string& strTalk) {
    if (strTalk == "2" || strTalk == "3") showChild("bg_hyoutan_rotensyou", true);
    if (strTalk == "4") talk(5);
    return false;
}
