#pragma once
// Stage classes of the tests: they note what the stage base does around their hooks.
#include <string>
#include <vector>

#include "stage/StgBase.h"

// Notes creation, script loading and the start hook, with what each can see at that moment.
class ProbeStage : public StgBase {
    ENG_COMPONENT(ProbeStage, StgBase)
public:
    std::vector<std::string> events;
    int iPlayingAtStartHook = -1;     // "iPlayingGameContinue" as the start hook saw it
    bool bFadeTweenAtStartHook = true;
    bool bTalkWindowKnownAtStartHook = false;
    bool bMiddlePublishedAtStartHook = false;
    std::size_t talksAtStartHook = 0;
    double dStartHookTime = -1;

    void AwakeStg() override;
    void setCsvData() override;
    void StartStg() override;
    eng::Routine scFirstAction();
};

// A side-story stand-in: a class of its own, so the tests can tell which one was attached.
class ProbeSideStory : public ProbeStage {
    ENG_COMPONENT(ProbeSideStory, ProbeStage)
};

// Has its own routine named like the stage base's fade-in routine.
class OwnFadeStage : public StgBase {
    ENG_COMPONENT(OwnFadeStage, StgBase)
public:
    int iOwnFadeRuns = 0;
    eng::Routine scStartFadeTimeLag();
};
