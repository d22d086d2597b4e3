// Placeholder bodies of steps that the talk engine and the routes call and whose areas are
// not built yet (footer, questions, items). Each moves, with its declaration,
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
