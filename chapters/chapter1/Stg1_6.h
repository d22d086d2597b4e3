#pragma once
// The painting room, chapter 1's puzzle room: Naoya stands in view 19 with a two-topic menu;
// the player shows him items, searches the room's two halves, gains and combines items,
// wipes the painting's dust and opens the four-wheel dial lock behind the painting, whose
// opening plays the talk that clears the stage. Naoya's first card lies in the room.
#include "chapters/chapter1/Chapter1Stage.h"

class Stg1_6 : public Chapter1Stage {
    ENG_COMPONENT(Stg1_6, Chapter1Stage)
public:
    Stg1_6();
    void changeViewOpt() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setItemGousei(const eng::Args& strArrArgs) override;
    void setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget) override;
    void destroyZmItemOpt() override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strTargetCardItem) override;

    void setSaveData();
    void showHelpFour();
    void setDaiyaruNum(const eng::Args& strArrArgs);  // wheel buttons: ["1".."4"]
    eng::Routine scWashhokori();
    eng::Routine scDaiyaruLockOpen();

    bool bWashHokori = false;  // the painting's dust was wiped off

protected:
    void beforeView() override { setSaveData(); }
    void afterGray() override;
    void openingAction() override { showHelpFour(); }
    void dressView(int iView) override;
    bool onTalkEnd(const std::string& strTalk) override;
    void showItemTo(const std::string& strCharaNum) override;
    const TopicMenuPlan* topicMenu() const override;

private:
    // Hotspot actions that are more than a talk.
    void tapMemoLeft();
    void tapCarpet();
    void tapDust();
    void tapCushion();
    void tapShelf();
    void openPaintingZoom();
    void openMirrorZoom();
    void turnDialOff();
    bool paintingZoomOpen() const;
    void setWheelPicture(int iWheel, int iDigit);
    bool setItemToChara(const std::string& strCharaNum);
    void setItemWrongTalk(const std::string& strCharaNum);
};
