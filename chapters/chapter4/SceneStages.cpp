// The scene stages of chapter 4.
#include "chapters/chapter4/SceneStages.h"

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr Ch45Music Play = Ch45Music::Play;

// view, music, name, exit talk, next stage
const StageTable<Ch4Scene> kScenes = {
    {"Stg4_0", {1, Play, "kowai", 4, 1}},
    {"Stg4_2", {21, Play, "suiri2", 3, 3}},
    {"Stg4_3", {21, Play, "suiri2", 3, 4}},
    {"Stg4_5", {2, Play, "normal", 3, 6}},
    {"Stg4_6", {1, Play, "kowai", 4, 7}},
    {"Stg4_10", {7, Play, "kowai", 1, 11}},
    {"Stg4_11", {7, Play, "kowai", 1, 12}},
    {"Stg4_14", {1, Play, "normal", 1, 15}},
    {"Stg4_15", {1, Play, "normal", 2, 16}},
    {"Stg4_16", {3, Play, "normal", 1, 17}},
    {"Stg4_17", {50, Play, "kanashi", 2, 18}},
    {"Stg4_18", {3, Ch45Music::None, "", 2, 19}},
    {"Stg4_19", {1, Play, "suiri2", 2, 20}},
    {"Stg4_20", {1, Play, "suiri2", 2, 21}},
    {"Stg4_27", {50, Ch45Music::Silence, "", 2, 28}},
    {"Stg4_31", {50, Play, "suiri2", 2, 32}},
    {"Stg4_33", {50, Play, "suiri2", 2, 34}},
};

}  // namespace

CH45_DEFINE_STAGE(Ch4SceneStage)
DEFINE_TABLE_STAGE(Stg4_0, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_2, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_3, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_5, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_6, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_10, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_11, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_14, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_15, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_16, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_17, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_18, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_19, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_20, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_27, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_31, row, kScenes)
DEFINE_TABLE_STAGE(Stg4_33, row, kScenes)

Ch45Plan Ch4SceneStage::plan() const {
    // Only the view and the music come from the row. The other plan fields, such as the search,
    // hint and item box switches that the puzzle stages turn on, keep their defaults, so a scene
    // that needs one has to override plan() itself.
    const Ch4Scene& r = row();
    return {.iView = r.iView, .music = r.music, .strMusic = r.strMusic};
}

void Ch4SceneStage::onTalkEnd(int iTalk) {
    const Ch4Scene& r = row();
    // The first test keeps a row whose exit talk is 0 from leaving when a talk 0 ends. With
    // Stg4_0's row {1, Play, "kowai", 4, 1}, the end of talk 4 calls goToResult(4, 1), while talks
    // 1 to 3 end here without effect. Stages that override onTalkEnd must still call this version,
    // or they lose their exit.
    if (r.iExitTalk && iTalk == r.iExitTalk) goToResult(4, r.iNext);
}

// ---- Stg4_2 -------------------------------------------------------------------------------

void Stg4_2::setObjOpteBg21() {
    showChild("ori", true);
    showChild("box1", true);
}

void Stg4_2::onTalkEnd(int iTalk) {
    // Talk 1 only hands over the item. Talk 2 waits for the zoom to close, and the base call below
    // does nothing until talk 3, the exit talk in this stage's row.
    if (iTalk == 1) ctrlGetItem(eng::Args{"item32"});
    Ch4SceneStage::onTalkEnd(iTalk);
}

// The zoom's close button goes back to the menu the talk was opened from.
void Stg4_2::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    // Callers must pass the item's name as the first argument. Closing another item's zoom starts
    // no talk, but the close button is rewired in both cases.
    if (strArrArgs[0] == "item32") talk(2);
    rewireItemClose();
}

// ---- Stg4_3 -------------------------------------------------------------------------------

void Stg4_3::setStartBg() {
    // The base version runs first, so whatever state it leaves "ori" in, the door ends up shown.
    Ch4SceneStage::setStartBg();
    showChild("ori", true);
}

void Stg4_3::setObjOpteBg21() {
    showChild("ori", true);
    showChild("box1", true);
}

// ---- Stg4_5 -------------------------------------------------------------------------------

void Stg4_5::setObjOpteBg2() {
    // The count is a member, so it outlives each rebuild of the view. The first build makes it 1
    // and shows only the first picture; from the second build on it is 2 or more and both are
    // shown.
    ++iBg2Count;
    showChild("bg_syokudou_senpai1", true);
    if (iBg2Count >= 2) showChild("bg_syokudou_senpai2", true);
}

void Stg4_5::setObjOpteBg1() {
    // This works the other way round from view 2: at count 1 "bg_senpai" stays shown, while from
    // count 2 on it is switched on and straight off again, so it ends up hidden.
    ++iBg1Count;
    showChild("bg_senpai", true);
    if (iBg1Count >= 2) showChild("bg_senpai", false);
}

// ---- Stg4_17 ------------------------------------------------------------------------------

void Stg4_17::onRow(int iTalk, int iRow) {
    // The row fires whether or not the still is up, hence both tests. If the still is missing or
    // inactive at row 15, the hand is skipped and nothing here tries again.
    if (iTalk == 1 && iRow == 15 && goStill && goStill->activeInHierarchy()) MyMethod::ctrlChild(goStill, "te", true);
}

// ---- Stg4_31 ------------------------------------------------------------------------------

void Stg4_31::setObjOpteBg50() {
    // View 50 can be built more than once, but only the first build adds the film. A second one
    // would take over goKaisouEffect and leave the first with no handle for onTalkEnd to destroy,
    // and a rebuild after talk 1 must not bring the film back.
    ++iCreateNo;
    if (iCreateNo == 1) setBottomObj("Effect/OldfilmEffectGameAsyu", goKaisouEffect);
}

void Stg4_31::onTalkEnd(int iTalk) {
    if (iTalk == 1) MyMethod::setDestroyObj(goKaisouEffect);
    Ch4SceneStage::onTalkEnd(iTalk);
}

// ---- Stg4_33 ------------------------------------------------------------------------------

void Stg4_33::onRow(int iTalk, int iRow) {
    // The handle filled here is what the end of talk 1 uses to take the fade away, so both places
    // must use goWhiteFade.
    if (iTalk == 1 && iRow == 13) MyMethod::setObj("Common/WhiteFadeOut", "Middle", goWhiteFade);
}

void Stg4_33::onTalkEnd(int iTalk) {
    // The fade goes at talk 1, one talk before the exit: the row's exit talk is 2, which the base
    // call turns into the route to stage 34.
    if (iTalk == 1) MyMethod::setDestroyObj(goWhiteFade);
    Ch4SceneStage::onTalkEnd(iTalk);
}
