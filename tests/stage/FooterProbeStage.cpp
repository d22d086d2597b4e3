/*
 * Sets up the four places and view 1 for the move menu, building the view last, and passes the
 * arguments at the end of a talk unchanged to the scAutoFadeMoveTalk routine.
 */
#include "tests/stage/FooterProbeStage.h"

ENG_DEFINE_COMPONENT(FooterProbeStage)

void FooterProbeStage::describe(eng::ClassBuilder<FooterProbeStage>&) {}

void FooterProbeStage::StartStg() {
    bMoveInPossible = true;
    bSerchInPossible = true;
    // Added out of view order: the menu keeps this order.
    dicStrMovePossiblePlace.Add(9, "tika7_rougoku");
    dicStrMovePossiblePlace.Add(8, "tika6_soukansitumusitu");
    dicStrMovePossiblePlace.Add(1, "tika1_genkan");
    dicStrMovePossiblePlace.Add(3, "tika3_330");
    iNowBg = 1;
    setObjBg();
}

void FooterProbeStage::setEndTalkOption(const eng::Args& strArrArg) { startRoutine("scAutoFadeMoveTalk", strArrArg); }
