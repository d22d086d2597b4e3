#pragma once
// Chapter 3's topic stages: no opening talk; the player taps the one who stands there, hears
// her topics, presents entries of the file and, where the view allows, searches its spots.
#include "chapters/common/Ch23Stage.h"

// Nagi under the festival lanterns: two topics, two search spots; both topics heard move on.
class Stg3_7 : public Ch23Stage {
    ENG_COMPONENT(Stg3_7, Ch23Stage)
protected:
    const ch23::Plan& plan() const override;
};

// The flower seller: her second topic is offered once the first was heard.
class Stg3_12 : public Ch23Stage {
    ENG_COMPONENT(Stg3_12, Ch23Stage)
public:
    bool bMotherTalk = false;

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
    bool topicOffered(int k) const override { return k != 2 || bMotherTalk; }
    void topicChosen(int k) override {
        if (k == 1) bMotherTalk = true;
    }
};

// The street by the stall: after the talk at the stall Chiyo comes into view; talking with her
// moves on.
class Stg3_13 : public Ch23Stage {
    ENG_COMPONENT(Stg3_13, Ch23Stage)
public:
    eng::Routine scShowTiyo();

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
};
