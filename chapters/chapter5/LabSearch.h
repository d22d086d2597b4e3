#pragma once
// Stg5_4: the laboratory search. Two rooms, the laboratory (view 11, Mio standing) and the
// cultivation room (view 12, Daiki standing), and a chain of finds: the two-handle door lock
// shows a memo (item59); the clock hands of item10 set to the memo's time give the key
// (item60) and, once its zoom is closed, item61; item61 combined with item9 makes item62,
// which "sStampBreak" records; the key opens the back door, whose question leads out. The
// soft ground gives up item58 after two strokes of digging.
#include <span>
#include <string>

#include "chapters/chapter5/Ch5SearchStage.h"
#include "chapters/common/Ch45Ground.h"
#include "chapters/common/Ch45HandleLock.h"

class Stg5_4 : public Ch5SearchStage {
    ENG_COMPONENT(Stg5_4, Ch5SearchStage)
public:
    void StartStg() override;
    void setSaveData() override;
    void setObjOpteBg11() override;
    void setObjOpteBg12() override;
    void changeViewOpt() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void setItemGousei(const eng::Args& strArrArgs) override;

    // Button handlers.
    void handleMove(const eng::Args& strArrArgs);  // ["Left"] or ["Right"] from the door zoom
    void digGround();                              // the ground zoom's dig spot
    void setItemInvestigate(const eng::Args& strArrArgs) { (void)strArrArgs; }

    // Routines started by name.
    eng::Routine sc_HandelTouch();
    eng::Routine sc_dig();
    eng::Routine scRadioLockOpen();

    bool bOkutobiraOpen = false;  // the back door opened with the key
    bool bKeyZoom = false;        // the key's zoom is on screen: hotspots wait
    Ch45HandleLock handles;       // the door's lock: counters, flags and angles of this visit
    Ch45Ground ground;            // the soft ground: the strokes of this visit

protected:
    Ch45Plan plan() const override;
    void setPresets() override;
    void onTalkEnd(int iTalk) override;
    std::span<const Ch45Answer> answers() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TalkKeyed; }
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;

private:
    void setMovePossible();
    void storeStamp(const std::string& strValue);
    void backDoor();
    void openDoorZoom();
    void openGroundZoom();
    void removeHeld(const std::string& strItem);  // the entry, then the icons rebuilt
};
