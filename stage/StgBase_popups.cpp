// Pop-ups, help, hints and header tickets.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the pop-ups
eng::Routine StgBase::scCloseHelpPopUp(float fTime) {
    (void)fTime;
    co_return;
}
// defined with the pop-ups
eng::Routine StgBase::scShowTitle(float fInterval, std::string strStgTitleNum) {
    (void)fInterval;
    (void)strStgTitleNum;
    co_return;
}
// defined with the pop-ups
void StgBase::setTicket() {}
// defined with the pop-ups
void StgBase::setTicketStock() {}
