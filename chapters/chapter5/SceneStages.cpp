// Chapter 5's talk-only and bad-end stages.
#include "chapters/chapter5/SceneStages.h"

#include <algorithm>

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"

namespace {

using M = Ch45Music;
using X = Ch5Exit;

// view, music, name, view 21 box, view 4 night, hidden child (talk, row, name),
// exit talk, route, target, ending
const StageTable<Ch5Scene> kScenes = {
    {"Stg5_0", {12, M::None, "", nullptr, false, 0, 0, nullptr, 2, X::Result, 1, ""}},
    {"Stg5_2", {11, M::Play, "suiri2", nullptr, true, 0, 0, nullptr, 3, X::Panel, 0, "10"}},
    {"Stg5_8", {23, M::None, "", nullptr, false, 1, 27, "yamato", 1, X::Result, 9, ""}},
    {"Stg5_16", {23, M::Play, "suiri2", nullptr, false, 0, 0, nullptr, 2, X::Panel, 0, "11"}},
    {"Stg5_17", {23, M::None, "", nullptr, false, 0, 0, nullptr, 1, X::Result, 18, ""}},
    {"Stg5_18", {23, M::Play, "kintyou", nullptr, false, 0, 0, nullptr, 2, X::Result, 19, ""}},
    {"Stg5_19", {23, M::Play, "kowai", nullptr, false, 0, 0, nullptr, 1, X::Result, 20, ""}},
    {"Stg5_20", {23, M::Play, "kowai", "box1", false, 0, 0, nullptr, 5, X::Result, 21, ""}},
    {"Stg5_22", {21, M::None, "", "box2", false, 0, 0, nullptr, 1, X::Result, 23, ""}},
    // "no" is never registered, so its play request leaves these two silent.
    {"Stg5_24", {21, M::Play, "no", "box2", false, 0, 0, nullptr, 1, X::Panel, 0, "12"}},
    {"Stg5_25", {21, M::None, "", "box2", false, 0, 0, nullptr, 7, X::Result, 26, ""}},
    {"Stg5_26", {21, M::Play, "gogogo", "box2", true, 1, 10, "ori", 3, X::Ending, 27, ""}},
    {"Stg5_27", {50, M::Play, "no", nullptr, false, 0, 0, nullptr, 6, X::Panel, 0, "13"}},
    {"Stg5_28", {21, M::Play, "kintyou", "box2", false, 0, 0, nullptr, 5, X::Result, 29, ""}},
    {"Stg5_29", {21, M::Play, "kanashi", "box2", true, 1, 9, "ori", 3, X::Ending, 30, ""}},
};

}  // namespace

// The classes at the end share this body and differ in the table entry that row() returns. Plan
// and presets read it when the stage is set up, onRow and onTalkEnd read it as the script plays,
// and leave() ends the stage, so a new stage without effects of its own needs only a table row.
ENG_DEFINE_COMPONENT(Ch5SceneStage)
void Ch5SceneStage::describe(eng::ClassBuilder<Ch5SceneStage>& b) { (void)b; }

Ch45Plan Ch5SceneStage::plan() const {
    const Ch5Scene& s = row();
    Ch45Plan p;
    p.iView = s.iView;
    p.music = s.music;
    p.strMusic = s.strMusic;
    // The bad ends keep the full body of a character standing in the view.
    p.bGuardedBody = s.exit == Ch5Exit::Panel;
    return p;
}

// Stages 2, 26 and 29 set the flag though they start in views 11 and 21, so the tint shows only
// once view 4 itself is built.
void Ch5SceneStage::setObjOpteBg4() {
    if (row().bNightView4) MyMethod::changeNight(true, goBg);
}

// A null box leaves "tyoku" alone as well. Stage 20 starts in view 23 but still names "box1",
// ready for when view 21 is built.
void Ch5SceneStage::setObjOpteBg21() {
    const Ch5Scene& s = row();
    if (!s.strBox) return;
    showChild("tyoku", true);
    showChild(s.strBox, true);
}

// What talk 1 takes out of the view (Sara, the cell door) stands in it from the start: the
// view templates keep them hidden for the stages that do not show them.
void Ch5SceneStage::setPresets() {
    if (const char* child = row().strHideChild) showChild(child, true);
}

// Takes back what setPresets showed: stage 8 hides "yamato" at talk 1, row 27. An override that
// doesn't call this loses the hiding, which is harmless only while its table row names no child.
void Ch5SceneStage::onRow(int iTalk, int iRow) {
    const Ch5Scene& s = row();
    if (s.strHideChild && iTalk == s.iHideTalk && iRow == s.iHideRow) showChild(s.strHideChild, false);
}

void Ch5SceneStage::onTalkEnd(int iTalk) {
    const Ch5Scene& s = row();
    // The zero test keeps a row with no exit talk from leaving on a talk numbered 0.
    if (s.iExitTalk && iTalk == s.iExitTalk) leave();
}

// Result and Ending use iTarget and ignore strEnding; Panel does the reverse. Stage 25 thus goes
// to 26 through the result route, while stage 16 closes on panel "11".
void Ch5SceneStage::leave() {
    const Ch5Scene& s = row();
    switch (s.exit) {
        case Ch5Exit::Result: return goToResult(5, s.iTarget);
        case Ch5Exit::Ending: return goToEnding(5, s.iTarget);
        case Ch5Exit::Panel: return makeEnding(s.strEnding);
    }
}

// ---- Stages with something of their own ---------------------------------------------------

DEFINE_TABLE_STAGE(Stg5_0, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_8, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_17, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_19, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_20, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_22, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_25, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_26, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_27, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_28, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_18, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_29, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_16, row, kScenes)
DEFINE_TABLE_STAGE(Stg5_2, row, kScenes, b.field("goFadeTmp", &Stg5_2::goFadeTmp))
DEFINE_TABLE_STAGE(Stg5_24, row, kScenes, b.field("goRedObj", &Stg5_24::goRedObj))

void Stg5_18::onRow(int iTalk, int iRow) {
    if (iTalk != 1 || iRow != 3) return;
    auto it = std::find(listStrItem.begin(), listStrItem.end(), "item1");
    // Erasing the end iterator is undefined, so a player without "item1" passes through unchanged.
    if (it != listStrItem.end()) listStrItem.erase(it);
}

void Stg5_29::scAutoFadeMoveTalkOpt(int iEndTalkNum) {
    // The status test keeps a quake already running from being started a second time.
    if (iEndTalkNum == 2 && !bQuakeStatus) earthQuake(true, true, "sq");
}

void Stg5_29::leave() {
    // The shaking must stop before the base body takes the exit route to stage 30.
    stopQuake();
    Ch5SceneStage::leave();
}

void Stg5_2::onRow(int iTalk, int iRow) {
    if (iTalk == 3 && iRow == 3) placeRowFade("Common/RedFadeOut", goFadeTmp);
}

void Stg5_16::onRow(int iTalk, int iRow) {
    // Without a still on screen there is nothing to fade, and the row plays on.
    if (iTalk != 2 || iRow != 8 || !goStill) return;
    if (auto* tween = goStill->getComponent<eng::TweenAlpha>()) {
        // Set before the tween starts, so the whole reverse run takes three seconds.
        tween->duration = 3.0f;
        tween->playReverse();
    }
}

void Stg5_24::onRow(int iTalk, int iRow) {
    if (iTalk != 1) return;
    // The handle kept in goRedObj is what lets row 17 remove the overlay placed at row 12; row 21
    // then fills it anew.
    if (iRow == 12 || iRow == 21) placeRowFade("Common/RedFadeOut", goRedObj);
    if (iRow == 17) MyMethod::setDestroyObj(goRedObj);
}
