#pragma once
// Stg4_24: the prison-floor escape room. The corridor (view 9) with its right cell, left cell
// and elevator, and the office behind a locked door (view 8). A chain of items and devices:
// the cabinet dial, the padlock, the symbol plate, the flashlight's screw and lid, the
// projector with its battery and two plates, the wall shelf's four screws, the lever and the
// elevator's twelve-button panel, whose pattern leads to stage 25.
#include <span>
#include <string>

#include "chapters/common/Ch45TopicStage.h"

class Stg4_24 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_24, Ch45TopicStage)
public:
    Stg4_24() : strEreveterBtnStatus("000000000000") {}

    void setSaveData() override;
    void setObjOpteBg8() override;
    void setObjOpteBg9() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget) override;
    void destroyZmItemOpt() override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void resetBgZmOpt() override;
    void ctrlGetCard(const eng::Args& strArrArgs) override;
    void setScGoToRoukaOpt() override;
    void setScBackToRoukaOpt() override;

    // Button handlers.
    void setDaiyaruNum(const eng::Args& strArrArgs);
    void setDaiyaruNum2(const eng::Args& strArrArgs);
    void setDaiyaruNum3(const eng::Args& strArrArgs);
    void setEreveterBtn(const eng::Args& strArrArgs);
    void setNegiKaiten(const eng::Args& strArrArgs);

    // Routines started by name.
    eng::Routine scDaiyaruLockOpen();
    eng::Routine scDaiyaruLockOpen2();
    eng::Routine sc512Start();
    eng::Routine scEisyakiInDenti();
    eng::Routine scKityudentouNeziRemove();
    eng::Routine scNegiKaiten(std::string strNegi);
    eng::Routine scStartEreveter();

    std::string strEreveterBtnStatus;
    bool bTobiraLockOpen = false;
    bool bFirstRightGorrelTap = false;
    bool bNegi1Remove = false, bNegi2Remove = false, bNegi3Remove = false, bNegi4Remove = false;
    bool bNegiAllRemove = false;
    bool bTyokuUse = false;
    bool bKaityudentouNeziRemove = false;
    eng::ObjRef goKiatyuDentou;
    bool bDentiInEisyaki = false;
    bool bPlate1In = false, bPlate2In = false;
    bool bFirstPlate1Get = false, bFirstPlate2Get = false;
    bool bKabeFutaOff = false;
    bool bBgLock = false;

protected:
    Ch45Plan plan() const override;
    void setPresets() override;
    void openingAction() override {}  // the stage starts silently; talk 1 waits for view 8
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;
    int answerTalk(const std::string& strAnswer) override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;

private:
    void setMovePossible();
    bool viewSpot(const std::string& name);     // the office, the corridor and its cells
    bool deviceSpot(const std::string& name);   // the projector, the shelf, the wall
    bool flashlightSpot(const std::string& name);
    void showOffice(bool bOpen);  // view 8 behind its door: shown only once it is unlocked
    void openZoom(const std::string& strZoom);
    void zoomChild(const std::string& strPath, bool bOn);
    bool zoomChildShown(const std::string& strPath) const;
    bool selected(const char* strItem) const { return strSelectItemName == strItem; }
    // A copy: setAfterItemUse clears the selection before it removes the named item.
    void useSelected() { setAfterItemUse(std::string(strSelectItemName)); }
    void removeHeld(const std::string& strItem);
    void plateSlot(int iPlate);
    void putBattery();  // the flashlight's battery into the projector
    void chkNegiActive();
    void chkEreveterBtnStatus(int iButton);
    void setEreveterBtnAllPika();
    eng::ObjRef flashlight();
    void block(bool bOn);  // the full-screen input blocker
};
