#pragma once
// A stage class for the question, pop-up and card tests: answers questions in the common form
// of a stage's answer routine, takes cards as a stage that hides them does, and notes what
// the base's hooks receive.
#include <string>
#include <vector>

#include "stage/StgBase.h"

class AskProbeStage : public StgBase {
    ENG_COMPONENT(AskProbeStage, StgBase)
public:
    std::string strRightAnswer = "3";  // the button number of the right answer
    std::vector<std::string> answers;  // answers acted on (past the guard)
    std::vector<std::string> scratchAtQuestionOpt;  // names of goTmp..goTmp4 ("" for none)
    std::vector<std::string> wrongModeCalls;
    int iNextHelpOpt = 0;
    int iClosePopUpOpt = 0;
    int iRadioLockOpen = 0;

    // The common form: sound, the pressed button's tween, one second behind the blocker, then
    // the menu closes and the answer counts only while the label still shows the question.
    eng::Routine setQuestionAns(eng::Args strArrArgs);
    eng::Routine scRadioLockOpen();
    void setQuestionOpt() override;
    void ctrlNextHelpOpt() override { ++iNextHelpOpt; }
    void closePopUpOpt() override { ++iClosePopUpOpt; }
    void setWrongModeTrue() override;
    void setWrongModeWrong() override;
    void setWrongModeAns() override;
    void setWrongModeReset() override { wrongModeCalls.push_back("reset"); }
    // [card name, level]: the card pop-up, the new-card mark, the level at the character's index
    // and the analytics event, for the nine gallery characters.
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;
    // What a pointing stage does to put up its panel.
    void openPointing(const std::string& strPanel);
};
