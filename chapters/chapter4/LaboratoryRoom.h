#pragma once
// Stg4_26: the laboratory escape room, the last of the prison floor's three rooms. The player
// moves between the corridor (view 9), the torture room (view 10) and the laboratory (view 11),
// where Nagi stands. The laboratory's chain: the gloves take the flask; the flask poured into
// the sink leaves the door key and a hook; the hook and the pocket watch open the left drawer,
// whose third plate goes into the projector; the right drawer's small bottle becomes a
// medicine at the shelf through a two-question quiz, whose result the later stages read; the
// key opens the door to stage 27.
#include <span>
#include <string>

#include "chapters/common/Ch45TopicStage.h"

class Stg4_26 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_26, Ch45TopicStage)
public:
    void setSaveData() override;
    void setObjOpteBg9() override;
    void setObjOpteBg10() override;
    void setObjOpteBg11() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strArrArgs) override;
    void changeViewOpt() override;
    void setScGoToRoukaOpt() override;
    void setScBackToRoukaOpt() override;

    // Button handlers. The torture room's and the corridor's zooms are the earlier rooms'
    // templates: their sound buttons and the open padlock's wheels reach this room too.
    void setItemInvestigate(const eng::Args& strArrArgs);
    void setSoundGimik(const eng::Args& strArrArgs);
    void setDaiyaruNum2(const eng::Args& strArrArgs);

    // Routines started by name.
    eng::Routine scStartThrowToNgasi();
    eng::Routine scRemoveEkitai();
    eng::Routine scLeftHkidasiOpen();

    bool bUseLeftHikidasiGimik = false;
    bool bFookUse = false;
    bool bGimikkPlaying = false;
    bool bPlateOFF = false;
    bool bPlate3In = false;
    bool bFlaskUse = false;
    bool bYakuhinQuestion1 = false;
    bool bYakuhinQuestion2 = false;
    bool bTobiraOpen = false;
    bool bItem56GetTalk = false;

protected:
    Ch45Plan plan() const override;
    void setPresets() override { setMovePossible(); }
    void openingAction() override { talk(46); }
    void onTalkEnd(int iTalk) override;
    int answerTalk(const std::string& strAnswer) override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;

private:
    void setMovePossible();
    bool labSpot(const std::string& name);       // the laboratory's objects
    bool deviceSpot(const std::string& name);    // the projector and the wall
    bool corridorSpot(const std::string& name);  // the corridor, its cells, the torture room
    void leftDrawer();
    void rightDrawer();
    void makeMedicine();
    void ctrlLeverSetting();
    void openZoom(const std::string& strZoom);
    void zoomChild(const std::string& strPath, bool bOn);
    bool viewChildShown(const std::string& strPath) const;
    bool selected(const char* strItem) const { return strSelectItemName == strItem; }
    // Consumed before the talk that follows: a talk's window clears the selection.
    void useSelected() { setAfterItemUse(std::string(strSelectItemName)); }
    void removeHeld(const std::string& strItem);
    bool cardOffered() const;  // the second card of gallery index 6 may lie in the left drawer
    void saveKey(const char* strKey, int iValue);
    void block(bool bOn);
};
