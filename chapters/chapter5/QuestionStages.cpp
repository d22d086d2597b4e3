// Chapter 5's question stages.
#include "chapters/chapter5/QuestionStages.h"

namespace {

// Stage 3's answers: "2" and "3" are wrong, "4" is right.
const Ch45Answer kNoteAnswers[] = {{0, "2", 2, false}, {0, "3", 3, false}, {0, "4", 4, true}};

Ch45Plan laboratory() {
    Ch45Plan p;
    p.iView = 11;
    return p;
}

}  // namespace

CH45_DEFINE_STAGE(Stg5_1)
CH45_DEFINE_STAGE(Stg5_3)

Ch45Plan Stg5_1::plan() const { return laboratory(); }

// Both answers leave at once, after the menu and the talk window have gone: no talk opens.
int Stg5_1::answerTalk(const std::string& strAnswer) {
    if (!questionStillShown()) return 0;
    if (strAnswer == "3") goToEnding(5, 2);
    if (strAnswer == "4") goToResult(5, 3);
    return 0;
}

Ch45Plan Stg5_3::plan() const { return laboratory(); }

std::span<const Ch45Answer> Stg5_3::answers() const { return kNoteAnswers; }

void Stg5_3::onTalkEnd(int iTalk) {
    if (iTalk == 2 || iTalk == 3) goToEnding(5, 2);
    if (iTalk == 4) goToResult(5, 4);
}
