#pragma once
// Chapter 2's search stages: one view, its hotspots answer while the search menu is open,
// and a given talk leaves.
#include "chapters/common/Ch23Stage.h"

// The festival street: a man and a vendor; the vendor hides Chiyo's second card from those
// who have seen the true ending, as long as the man has not been asked yet.
class Stg2_11 : public Ch23Stage {
    ENG_COMPONENT(Stg2_11, Ch23Stage)
public:
    void setBgCollider(const eng::Args& strArrAgs) override;

    bool bTalkedMan = false;
    bool bRotenSyouSecondTalk = false;
    int iRotensyouTapForGallery = 5;  // the next hidden-card talk; taps count up to 10

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;

private:
    void tapVendor();
};

// The street with Chiyo, who hands over her hand mirror.
class Stg2_13 : public Ch23Stage {
    ENG_COMPONENT(Stg2_13, Ch23Stage)
public:
    void setBgCollider(const eng::Args& strArrAgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;

protected:
    const ch23::Plan& plan() const override;
};

// The canteen with two seniors; the stage ends once both have been heard.
class Stg2_17 : public Ch23Stage {
    ENG_COMPONENT(Stg2_17, Ch23Stage)
public:
    void setBgCollider(const eng::Args& strArrAgs) override;

    bool bTalkSenpai1 = false;
    bool bTalkSenpai2 = false;

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
};
