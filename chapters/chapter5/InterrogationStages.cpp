// The interrogation run of chapter 5.
#include "chapters/chapter5/InterrogationStages.h"

#include <algorithm>

#include "stage/ScriptCell.h"

namespace {

using M = Ch45Music;

const Ch5Present kDoor[] = {{"char7", 0, 0, 3, true}, {"", 1, 2, 2, false}};
const Ch5Present kStudy[] = {{"item64", 1, 2, 3, true}, {"item65", 3, 4, 5, true},
                             {"", 1, 2, 2, false},       {"", 3, 4, 4, false}};
const Ch5Present kLetter[] = {{"", 2, 0, 3, false}};  // nothing shown here is right
const Ch5Present kMap[] = {{"item63", 1, 2, 3, true}, {"", 1, 2, 2, false}};
const Ch5Present kSeal[] = {{"item62", 1, 2, 3, true}, {"", 1, 2, 2, false}};

// music, name, presenting talks, presentations, exit talk, next stage
const StageTable<Ch5Run> kRun = {
    {"Stg5_9", {M::StopThenPlay, "normal", {}, {}, 0, 0}},
    {"Stg5_10", {M::StopThenPlay, "zinmon", {1, 2}, kDoor, 3, 11}},
    {"Stg5_11", {M::StopThenPlay, "zinmon", {}, {}, 5, 12}},
    {"Stg5_12", {M::StopThenPlay, "zinmon", {1, 2, 3, 4}, kStudy, 5, 13}},
    {"Stg5_13", {M::Silence, "", {2}, kLetter, 4, 14}},
    // "no" is never registered: the music before fades out and nothing follows it.
    {"Stg5_14", {M::StopThenPlay, "no", {1, 2}, kMap, 3, 15}},
    // Past the bad end to stage 17.
    {"Stg5_15", {M::StopThenPlay, "zinmon", {1}, kSeal, 3, 17}},
};

const Ch45Answer kWhereAnswers[] = {{1, "3", 2, false}, {1, "4", 3, true}, {3, "3", 5, true}, {3, "4", 4, false}};
const Ch45Answer kWhyAnswers[] = {{0, "1", 5, true}, {0, "2", 4, false}, {0, "3", 2, false}, {0, "4", 3, false}};

bool held(const std::vector<std::string>& items, const char* name) {
    return std::find(items.begin(), items.end(), name) != items.end();
}

}  // namespace

ENG_DEFINE_COMPONENT(Ch5RunStage)
void Ch5RunStage::describe(eng::ClassBuilder<Ch5RunStage>& b) { (void)b; }

Ch45Plan Ch5RunStage::plan() const {
    const Ch5Run& r = row();
    Ch45Plan p;
    p.iView = 23;
    p.music = r.music;
    p.strMusic = r.strMusic;
    p.bGuardedBody = true;
    p.bHint = true;
    p.bGauge = true;
    return p;
}

void Ch5RunStage::onTalkEnd(int iTalk) {
    const Ch5Run& r = row();
    if (std::find(std::begin(r.iPresenting), std::end(r.iPresenting), iTalk) != std::end(r.iPresenting))
        setTeijiFileMenu("08", std::to_string(iTalk));
    if (r.iExitTalk && iTalk == r.iExitTalk) goToResultAfterAnswer(5, r.iNext);
}

const Ch5Present* Ch5RunStage::presentFor(const eng::Args& strArrArgs, bool bRight) const {
    const auto with = scriptcell::integer(strArrArgs[1]).value_or(-1);
    for (const Ch5Present& p : row().presents) {
        if (p.bRight != bRight) continue;
        if (*p.strEntry != '\0' && strSelectItemName != p.strEntry) continue;
        if (p.iWith1 == 0 || with == p.iWith1 || with == p.iWith2) return &p;
    }
    return nullptr;
}

bool Ch5RunStage::setItemToChara(const eng::Args& strArrArgs) {
    const Ch5Present* p = presentFor(strArrArgs, true);
    if (!p) return false;
    talk(p->iTalk);
    bQuestionAns = true;
    rightPresented();
    return true;
}

void Ch5RunStage::setItemWrongTalk(const eng::Args& strArrArgs) {
    if (const Ch5Present* p = presentFor(strArrArgs, false)) talk(p->iTalk);
}

// ---- Stages with exits or answers of their own ----------------------------------------------

DEFINE_TABLE_STAGE(Stg5_9, row, kRun)
DEFINE_TABLE_STAGE(Stg5_10, row, kRun)
DEFINE_TABLE_STAGE(Stg5_11, row, kRun)
DEFINE_TABLE_STAGE(Stg5_12, row, kRun)
DEFINE_TABLE_STAGE(Stg5_13, row, kRun)
DEFINE_TABLE_STAGE(Stg5_14, row, kRun)
DEFINE_TABLE_STAGE(Stg5_15, row, kRun)

std::span<const Ch45Answer> Stg5_9::answers() const { return kWhereAnswers; }

// The wrong answers' talks end the run; the second right answer's talk leads on. The gauge is
// saved right after the route has started, so after the bad end's refill stage 9 keeps the
// gauge of this moment.
void Stg5_9::onTalkEnd(int iTalk) {
    if (iTalk == 2 || iTalk == 4) {
        goToEnding(5, 16);
        setSavePower();
    } else if (iTalk == 5) {
        goToResult(5, 10);
        setSavePower();
    }
}

// The question asked by talk 5 (none in our script) would open nothing.
int Stg5_11::answerTalk(const std::string& strAnswer) {
    if (strDicNumQuestion == "5") return 0;
    for (const Ch45Answer& a : kWhyAnswers) {
        if (strAnswer != a.strAnswer) continue;
        if (a.bRight) bQuestionAns = true;
        return a.iTalk;
    }
    return 0;
}

void Stg5_13::openingAction() { talk(held(listStrItem, "item62") ? 1 : 5); }

int Stg5_13::answerTalk(const std::string& strAnswer) {
    if (strDicNumQuestion != "1" && strDicNumQuestion != "3") return 0;
    if (strAnswer == "3") {
        bPowerValueLock = true;  // talk 2 ends without its gauge change
        return 2;
    }
    if (strAnswer == "4") {
        bNotCharaTap = true;
        bCharaStandBg = false;
        bQuestionAns = true;
        return 4;
    }
    return 0;
}

void Stg5_13::onTalkEnd(int iTalk) {
    Ch5RunStage::onTalkEnd(iTalk);
    if (iTalk == 5) goToEnding(5, 16);  // no gauge is saved
}
