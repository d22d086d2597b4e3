// Footer menu, search, file and menu.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the footer
void StgBase::setMoveButtonColorDefult() {}
// defined with the footer
void StgBase::setFileButtonColorDefult() {}
// defined with the footer
void StgBase::setFileButtonColorGray() {}
