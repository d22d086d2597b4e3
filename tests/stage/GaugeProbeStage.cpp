/*
 * The start hook samples the quake and film state after the gauge and the optional view are set
 * up, so tests can see what was already active then.
 */
#include "tests/stage/GaugeProbeStage.h"

ENG_DEFINE_COMPONENT(GaugeProbeStage)

void GaugeProbeStage::describe(eng::ClassBuilder<GaugeProbeStage>&) {}

void GaugeProbeStage::StartStg() {
    setPowerGauge();
    if (startView) {
        iNowBg = startView;
        setObjBg();
    }
    bQuakeAtStartHook = bQuakeStatus;
    bFilmAtStartHook = bool(goKaisouEffect);
}

void GaugeProbeStage::setEndTalkOption(const eng::Args& strArrArg) {
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    ends.push_back(strArrArg);
}
