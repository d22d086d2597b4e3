// The question stages of chapter 4.
#include "chapters/chapter4/QuestionStages.h"

#include "core/PPManager.h"

namespace {

// Stage 12: answered while the question is still on screen.
const Ch45Answer kAnswers12[] = {
    {0, "3", 3, true},
    {0, "4", 2, false},
};

// Stage 21: by the asking talk. Talk 1's right answer leads to talk 4 instead of 3 when all
// three trust marks are set (Stg4_21::answerTalk).
const Ch45Answer kAnswers21[] = {
    {1, "3", 3, true},
    {1, "4", 2, false},
    {4, "3", 5, true},
    {4, "4", 6, false},
};

constexpr int kFullTrust = 3;

}  // namespace

CH45_DEFINE_STAGE(Stg4_12)
CH45_DEFINE_STAGE(Stg4_21)

// ---- Stg4_12 ------------------------------------------------------------------------------

Ch45Plan Stg4_12::plan() const {
    return {.iView = 7, .music = Ch45Music::StopThenPlay, .strMusic = "kowai", .bGuardedBody = true};
}

std::span<const Ch45Answer> Stg4_12::answers() const { return kAnswers12; }

void Stg4_12::onTalkEnd(int iTalk) {
    if (iTalk == 4) goToResultAfterAnswer(4, 13);
}

// ---- Stg4_21 ------------------------------------------------------------------------------

Ch45Plan Stg4_21::plan() const { return {.iView = 3, .music = Ch45Music::Play, .strMusic = "kintyou"}; }

std::span<const Ch45Answer> Stg4_21::answers() const { return kAnswers21; }

int Stg4_21::answerTalk(const std::string& strAnswer) {
    const int next = Ch45Stage::answerTalk(strAnswer);
    PPManager* pp = PPManager::instance();
    if (next == 0 || !pp) return next;
    if (strDicNumQuestion == "1" && strAnswer == "3" && pp->checkStrAryData("sFuwaShinrai", '1') == kFullTrust)
        return 4;
    if (strDicNumQuestion == "4") pp->saveAmazonAndKilnLocal("iTegamiSansei", strAnswer == "3" ? 1 : 0);
    return next;
}

void Stg4_21::onTalkEnd(int iTalk) {
    if (iTalk == 2) goToEnding(4, 22);
    if (iTalk == 9) goToResult(4, 23);
}
