// The ending stages of chapter 4.
#include "chapters/chapter4/EndingStages.h"

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// One row per ending stage. plan(), onRow() and onTalkEnd() all look up the same row, so a further
// ending needs a row here and a class whose stageNo() matches it.
struct EndingRow {
    int iStage;
    int iView;
    Ch45Music music;
    const char* strMusic;
    int iLastTalk;  // its end opens the panel
    const char* strEnding;
    int iFadeTalk;  // row fade: talk, row and template; talk 0 for none
    int iFadeRow;
    const char* strFade;
};

const EndingRow kEndings[] = {
    {22, 3, Ch45Music::Play, "normal", 4, "06", 4, 12, "Common/RedFadeOut"},
    {30, 50, Ch45Music::None, "", 5, "07", 5, 7, "Common/RedFadeOut"},
    {35, 9, Ch45Music::Play, "gogogo", 2, "08", 2, 13, "Common/BlackFadeOut"},
    {36, 9, Ch45Music::Play, "gogogo", 7, "09", 0, 0, ""},
};

const EndingRow* rowOf(int iStage) {
    for (const EndingRow& r : kEndings)
        if (r.iStage == iStage) return &r;
    // Null also covers the base class, whose stage number -1 has no row: it gets an empty plan, no
    // fade and no panel.
    return nullptr;
}

}  // namespace

CH45_DEFINE_STAGE(Ch4EndingStage)
ENG_DEFINE_COMPONENT(Stg4_22)
CH45_DEFINE_STAGE(Stg4_30)
CH45_DEFINE_STAGE(Stg4_35)
CH45_DEFINE_STAGE(Stg4_36)

void Stg4_22::describe(eng::ClassBuilder<Stg4_22>& b) { b.routine("sc_DestroyFade", &Stg4_22::sc_DestroyFade); }

// ---- Shared -------------------------------------------------------------------------------

Ch45Plan Ch4EndingStage::plan() const {
    const EndingRow* r = rowOf(stageNo());
    if (!r) return {};
    return {.iView = r->iView, .music = r->music, .strMusic = r->strMusic, .bGuardedBody = true};
}

void Ch4EndingStage::onRow(int iTalk, int iRow) {
    const EndingRow* r = rowOf(stageNo());
    eng::ObjRef* holder = rowFadeHolder();
    // Stage 36 places no fade, as its row names talk 0 and the class supplies no holder. In stage
    // 22, row 12 of talk 4 fills goRedObj, which alongPanel() tests later.
    if (r && holder && r->iFadeTalk == iTalk && r->iFadeRow == iRow) placeRowFade(r->strFade, *holder);
}

void Ch4EndingStage::onTalkEnd(int iTalk) {
    const EndingRow* r = rowOf(stageNo());
    if (!r || iTalk != r->iLastTalk) return;
    beforePanel();
    makeEnding(r->strEnding);
    alongPanel();
}

// ---- Stg4_22 ------------------------------------------------------------------------------

// The first build is the day view; every later one is the same room at night.
void Stg4_22::setObjOpteBg3() {
    ++iBg3No;
    // The count is 1 on the first build, which leaves here, and 2 on the second, which turns to
    // night. It is raised before the goBg test, so a build without a view counts too.
    if (iBg3No < 2 || !goBg) return;
    MyMethod::changeNight(true, goBg->findChild("1"));
    showChild("1/LightEffect", false);
    for (const eng::ObjRef& item : eng::world().findAllWithTag("BgItem", true)) MyMethod::changeNightObj(item);
}

void Stg4_22::alongPanel() {
    if (goRedObj) startRoutine("sc_DestroyFade");
}

eng::Routine Stg4_22::sc_DestroyFade() {
    co_await eng::seconds(2.0);
    MyMethod::setDestroyObj(goRedObj);
}

// ---- Stg4_36 ------------------------------------------------------------------------------

void Stg4_36::setObjOpteBg4() { MyMethod::changeNight(true, goBg); }

void Stg4_36::scAutoFadeMoveTalkOpt(int iEndTalkNum) {
    // bQuakeStatus keeps a jump to talk 3 or 4 from starting another quake on top of the one from
    // talk 2.
    if (iEndTalkNum >= 2 && iEndTalkNum <= 4 && !bQuakeStatus) earthQuake(true, true, "sq");
}

void Stg4_36::onTalkEnd(int iTalk) {
    if (iTalk == 3) MyMethod::setDestroyObj(goGareki);
    // The shared handler must still run for each talk: it is what opens panel "09" when talk 7
    // ends.
    Ch4EndingStage::onTalkEnd(iTalk);
}
