// Views and backgrounds: the view templates, stills, the three layers.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the views
void StgBase::setObjBaseBgOf(int iBgNo) { (void)iBgNo; }
// defined with the views
void StgBase::setStill(const std::string& strStillName) { (void)strStillName; }
// defined with the views
void StgBase::setBg(const std::string& strBgName) { (void)strBgName; }
