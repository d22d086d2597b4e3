#pragma once
// The second night in the building: the start is Naoya's and Mituru's rooms (view 5), where
// Nagi stands. The player turns the futons over, cuts Naoya's pillow open with the scissors
// found under Mituru's futon, unlocks Naoya's drawer with the key inside, takes the envelope
// from Mituru's drawer, decides whether to open it, lights a match from the matchbox and holds
// the wax lump from the envelope over it; the key that melts out ends the stage. Mituru's
// first card lies in his room. The locks of the first night stay open and their zooms are not
// offered here.
#include "chapters/common/Ch23Stage.h"

class Stg2_3 : public Ch23Stage {
    ENG_COMPONENT(Stg2_3, Ch23Stage)
public:
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setItemGousei(const eng::Args& strArrArgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget) override;
    void changeViewOpt() override;
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;

    void setSaveData();
    void setMovePossible();
    void setOpenFuutou();
    // The first night's lock buttons ([wheel or knob]); no zoom of this night sends them, and
    // a right setting only turns the wheels or knobs back to 0.
    void setDaiyaruNum(const eng::Args& strArrArgs);
    void setRadioBtn(const eng::Args& strArrArgs);
    void setDaiyaru2Num(const eng::Args& strArrArgs);

    bool bLockerOpen = false;
    bool bHasamiUseToMakura = false;  // the pillow has been cut open
    bool bNaoyaHikidasiOpen = false;  // Naoya's drawer has been unlocked

protected:
    const ch23::Plan& plan() const override;
    void beforeView() override { setSaveData(); }
    void afterView() override;
    void nextRow(int iTalk, int iRow) override;
    void dressViewOwn(int iView) override;
    void answerTaken(const std::string& n) override;

private:
    void tapFutons(const std::string& spot);
    void tapPillowZoom();
    void tapDrawerOpen();
    void tapDrawerClose();
    void tapManagerRoom(const std::string& spot);
    void dressRooms();
    void showInView(const std::string& path, bool on);
    void showInZoom(const std::string& path, bool on);
    void tint(const std::string& path);
};
