#pragma once
// Stg4_25: the torture-room escape room. The stage opens at the corridor's elevator (view 9)
// and its script leads into the torture room (view 10), where Nagi stands beside the player.
// One chain of devices: the doll, three wall levers that free a wooden key, the key that opens
// the triangle horse's drawer with a record in it, the gramophone that plays the record, three
// sound buttons that open the triangle horse, the axe's two screws, and the axe and the doll
// combined and split again; the last item's talk leads to stage 26.
#include <span>
#include <string>

#include "chapters/common/Ch45TopicStage.h"

class Stg4_25 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_25, Ch45TopicStage)
public:
    void setSaveData() override;
    void setObjOpteBg9() override;
    void setObjOpteBg10() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setSecondClickSameItem() override;
    void setItemGousei(const eng::Args& strArrArgs) override;
    void setItemBunri(const eng::Args& strArrArgs) override;
    void setItemUse(const eng::Args& strArrArgs) override;
    void destroyZmItemOpt() override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void resetBgZmOpt() override;
    void ctrlGetCard(const eng::Args& strArrArgs) override;
    void leaveStageOpt() override;

    // Button handlers.
    eng::Routine ctrlLever(eng::Args strArrArgs);  // [lever "1".."3", position "1".."4"]
    void setSoundGimik(const eng::Args& strArrArgs);
    void setNegiKaiten(const eng::Args& strArrArgs);

    // Routines started by name.
    eng::Routine scLeverOpen();
    eng::Routine scHikidasiOpen();
    eng::Routine scOpenSankakuMokuba();
    eng::Routine scNegiKaiten(std::string strNegi);

    std::string strBeforLeverNum;
    bool bLeverOne = true;  // lever 1 starts at its right position
    bool bLeverTwo = false;
    bool bLeverThree = false;
    bool bLeverOpen = false;
    float fInterval = 0;
    bool bRecordPutTikuonki = false;
    std::string strSoundGimik;
    bool bNegi1Remove = false;
    bool bNegi2Remove = false;
    bool bNegiAllRemove = false;
    bool bSoungGimikOpen = false;
    bool bGallaryPossible = false;

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;

private:
    bool wallSpot(const std::string& name);    // the levers, the wooden key, the shackles, the doll
    bool horseSpot(const std::string& name);   // the triangle horse, its drawer, the gramophone, the axe
    void drawer();
    void openZoom(const std::string& strZoom);
    void closeZoom() { resetBgZm(eng::Args{""}); }
    void zoomChild(const std::string& strPath, bool bOn);
    eng::ObjRef zoomPart(const std::string& strPath) const;
    void placeHeight(const eng::ObjRef& obj, float fHeight);
    void resetLevers();
    void showPlayedNotes();  // the horse's buttons: the last notes pressed, in words
    bool selected(const char* strItem) const { return strSelectItemName == strItem; }
    bool pair(const std::string& strZoomed, const char* a, const char* b) const;
    // A copy: setAfterItemUse clears the selection before it removes the named item.
    void useSelected() { setAfterItemUse(std::string(strSelectItemName)); }
    void combineAxeAndDoll();
    void showWoodKeyZoom(bool bOn);  // the wooden-key zoom and its close control
    void block(bool bOn);            // the full-screen input blocker

    // The lever routine's steps.
    void ctrlBtnChangeAction(const eng::ObjRef& lever);
    void setBtnPostion(const eng::ObjRef& lever, const std::string& strPos);
    void setBtnSpeed(const eng::ObjRef& lever);
    void chkLeverFlg(const std::string& strLever, const std::string& strPos);
};
