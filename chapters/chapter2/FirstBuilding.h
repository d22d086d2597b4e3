#pragma once
// The first building at night: four views to move between (the canteen, room 330, the
// corridor and the caretaker's room, where Mio stands with her four topics), drawers, a
// cabinet and a locker to open, seven items to find, combine and use, Mituru's second card
// once the true ending has been seen, and three locks: the cabinet's three-digit dial, the
// radio's three knobs and the key box's four-wheel padlock, whose opening leads out.
#include "chapters/common/Ch23Stage.h"

class Stg2_1 : public Ch23Stage {
    ENG_COMPONENT(Stg2_1, Ch23Stage)
public:
    void setBgCollider(const eng::Args& strArrAgs) override;
    void changeViewOpt() override;
    void setItemGousei(const eng::Args& strArrArgs) override;
    void destroyZmItemOpt() override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;

    void setMovePossible();
    // The zoom of item 14 opened or folded again: [item].
    void setItemBunkai(const eng::Args& strArrArgs);

    // The locks (FirstBuildingLocks.cpp): wheel or knob buttons send their number.
    void setDaiyaruNum(const eng::Args& strArrArgs);
    void setRadioBtn(const eng::Args& strArrArgs);
    void setDaiyaru2Num(const eng::Args& strArrArgs);
    void setRedioTrueAfter();
    eng::Routine scDaiyaruLockOpen();
    eng::Routine scRadioLockOpen();
    eng::Routine scDaiyaru2LockOpen();

    bool bLockerOpen = false;     // item 67 opened the locker
    bool bSyunpouHiraku = false;  // item 14 is shown opened in its zoom

protected:
    const ch23::Plan& plan() const override;
    void afterView() override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
    void nextRow(int iTalk, int iRow) override;
    void dressViewOwn(int iView) override;

private:
    using Rule = void (Stg2_1::*)();
    // Hotspots that are more than a sound and a talk.
    void tapLocker();
    void tapUniform();
    void openLeftDrawer();
    void closeLeftDrawer();
    void openRightDrawer();
    void closeRightDrawer();
    void openCabinet();
    void closeCabinet();
    void tapMemo();
    void tapOil();
    void openKeyBox();
    void openPadlock();
    void openDialZoom();
    void openRadioZoom();
    void showZoomDrawer();
    void beginOpening();

    void showLockerOpen();
    void useUpItem12();
    bool cardInDrawer() const;
    void dressNight(int iView);
    bool shownInView(const std::string& path) const;
    void showInView(const std::string& path, bool on);
};
