#pragma once
// Chapter 5's search stages after the laboratory: the mortuary behind a three-wheel door lock
// (stage 5), the room where Sara keeps watch (stage 6) and the short stage that hands out the photograph (stage
// 7). What they share is in Ch5SearchStage: the doctor's seal (item62) pieced together from
// item61 and item9 by a player who did not make it in the laboratory, and the card pop-up
// closed. After a gained item's zoom each leads back to the panel the player came from
// (rewireGainClose).
#include <span>
#include <string>

#include "chapters/chapter5/Ch5SearchStage.h"

// The mortuary: the shelf, the body bags, the door's three-wheel lock (9-2-2), the logo, a
// question at the open door, and a second gallery card.
class Stg5_5 : public Ch5SearchStage {
    ENG_COMPONENT(Stg5_5, Ch5SearchStage)
public:
    void setEndTalkOption(const eng::Args& strArrArg) override;
    void setObjOpteBg13() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setItemGousei(const eng::Args& strArrArgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void resetBgZmOpt() override;
    void closeBgZoomOpt() override;
    void ctrlGetCard(const eng::Args& strArrArgs) override;

    void setDaiyaruNum(const eng::Args& strArrArgs);  // a wheel of the door lock: ["1".."3"]
    eng::Routine scDaiyaruLockOpen();
    eng::Routine scRadioLockOpen();  // the clock hands of item10, should a player hold it here

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    std::span<const Ch45Answer> answers() const override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;

private:
    bool handOut(int iTalk);  // talks 2 and 4 hand out their item while it is not held yet
};

// The watch room: Sara, the walls, the medicine (item54) handed to her to go on, and a
// second gallery card.
class Stg5_6 : public Ch5SearchStage {
    ENG_COMPONENT(Stg5_6, Ch5SearchStage)
public:
    void setSaveData() override;
    void setStartBg() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setItemGousei(const eng::Args& strArrArgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strArrArgs) override;
    void setItemInvestigate(const eng::Args& strArrArgs) { (void)strArrArgs; }  // bound by templates; nothing to do

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
};

// Sara shows the photograph (item64) and the way on.
class Stg5_7 : public Ch5SearchStage {
    ENG_COMPONENT(Stg5_7, Ch5SearchStage)
public:
    void setObjOpteBg23() override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
};
