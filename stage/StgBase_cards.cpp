// Gallery cards, dials and clock hands.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the cards
void StgBase::setGallaryStatus() {}
