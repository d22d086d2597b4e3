/*
 * Logs each end-of-talk and setObjOpteBg3 call with its game time.
 */
#include "tests/stage/TalkProbeStage.h"

#include "engine/scene/World.h"

ENG_DEFINE_COMPONENT(TalkProbeStage)

void TalkProbeStage::describe(eng::ClassBuilder<TalkProbeStage>&) {}

void TalkProbeStage::setEndTalkOption(const eng::Args& strArrArg) {
    // Time and talking flag are taken before the routine starts, the menu lock after it.
    EndSight sight{strArrArg, eng::world().time(), false, bTalkingFlg};
    startRoutine("scAutoFadeMoveTalk", strArrArg);
    sight.bLockAfterAutoFade = bEndFooterMenuLock;
    ends.push_back(std::move(sight));
}

void TalkProbeStage::setObjOpteBg3() { view3Builds.push_back(eng::world().time()); }
