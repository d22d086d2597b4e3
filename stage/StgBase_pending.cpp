// Placeholder bodies of steps that the talk engine and the routes call and whose areas are
// not built yet (footer, effects, gauge, questions, items). Each moves, with its declaration,
// to its area when that area is built.
#include "stage/StgBase.h"

// defined with the footer
void StgBase::setButtonColorGray() {}
// defined with the footer
void StgBase::setButtonColorDefult() {}
// defined with the footer
void StgBase::initTeijiFileBar() {}
// defined with the footer
void StgBase::closeFooterMenu(const eng::Args& strArrArgs) { (void)strArrArgs; }
// defined with the footer
void StgBase::setEndFooterMenu(const std::string& strFadeTime, const std::string& strQuestion,
                               const std::string& strDicNum) {
    (void)strFadeTime;
    (void)strQuestion;
    (void)strDicNum;
}
// defined with the effects
void StgBase::setEffect(const std::string& strEffect) { (void)strEffect; }
// defined with the effects
void StgBase::chkKaisou(const std::string& strEffect) { (void)strEffect; }
// defined with the effects
void StgBase::chkKaisou() {}
// defined with the effects
void StgBase::chkQuake(const std::string& strEffect) { (void)strEffect; }
// defined with the gauge
void StgBase::setPowerValue(const std::string& strValue) { (void)strValue; }
// defined with the gauge
bool StgBase::setChkEndType() { return false; }
// defined with the gauge
void StgBase::allKaifukuJinmon() {}
// defined with the gauge
void StgBase::setSavePower() {}
// defined with the gauge (its effect comes first there): 2 s, then the result route
eng::Routine StgBase::scChkKaifuku(int iChapter, int iNextStg) {
    co_await eng::seconds(2);
    startRoutine(scGoToResult(iChapter, iNextStg), "scGoToResult");
}
// defined with the questions
void StgBase::chkQuestion(const std::string& strQuestion, const std::string& strText, const std::string& strDicNum) {
    (void)strQuestion;
    (void)strText;
    (void)strDicNum;
}
// defined with the questions
void StgBase::chkTeijiQuestion(const std::string& strPrompt) { (void)strPrompt; }
// defined with the items
void StgBase::destroyZmItem() {}
