#pragma once
// Chapter 2's question stages: talks that end in multiple-choice questions, the answers
// deciding what follows.
#include "chapters/common/Ch23Stage.h"

// Night in the dark room: three chained questions; one answer leads to the wrong stairs. Its
// own "scChkPower" replaces the base's everywhere in this stage: an emptied gauge only earns
// "good" and the way on.
class Stg2_4 : public Ch23Stage {
    ENG_COMPONENT(Stg2_4, Ch23Stage)
public:
    void ctrlNextHelpOpt() override { openTalk(1); }
    eng::Routine scChkPower();

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
};

// The archive: one question; the story flag only when the right answer comes first.
class Stg2_23 : public Ch23Stage {
    ENG_COMPONENT(Stg2_23, Ch23Stage)
protected:
    const ch23::Plan& plan() const override;
};
