#pragma once
// Stg4_32: the timed escape from the cultivation room (view 12). When the opening talk ends
// Mio stands in the room and a label counts down from 250 seconds. Meanwhile the room: the
// two-handle door lock, behind the opened door a stepladder to place under the air duct, the
// duct's cover held by screws that item37 removes, and the hole behind it, whose talk leads
// on to stage 33; the soft ground gives item58 after two strokes. At 0 talk 9 plays over
// whatever was on screen and leads into ending stage 30.
#include <span>
#include <string>

#include "chapters/common/Ch45Ground.h"
#include "chapters/common/Ch45HandleLock.h"
#include "chapters/common/Ch45TopicStage.h"

namespace eng {
class Label;
class TweenScale;
}  // namespace eng

class Stg4_32 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_32, Ch45TopicStage)
public:
    static constexpr int kLimitTime = 250;

    void setSaveData() override;
    void setStartBg() override;  // the room, its hotspots and the card
    void setBgCollider(const eng::Args& strArrAgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strArrArgs) override;

    void startCountDown();  // one second of the countdown, re-armed by name
    // Button handlers of the zooms.
    void handleMove(const eng::Args& strArrArgs);
    void digGround();
    void removeScrew();
    // Routines started by name; each blocks input while it waits.
    eng::Routine sc_HandelTouch();
    eng::Routine sc_dig();
    eng::Routine sc_removeScrew();

    int iLimitTime = kLimitTime;
    eng::ObjRef goCountDown;
    eng::CompRef<eng::TweenScale> twsCountDownLabel;
    eng::CompRef<eng::Label> uilCountLabel;
    eng::ObjRef goFadeTmp;
    bool bkyatatuUsed = false;
    bool bRemoveScrew = false;
    Ch45HandleLock handles;
    Ch45Ground ground;

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    void onRow(int iTalk, int iRow) override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;

private:
    void startCountdownLabel();
    void timeUp();
    bool timeIsUp() const { return iLimitTime <= 0; }
    // A talk that follows a player's own step; once the time is up talk 9 keeps the screen.
    void followUpTalk(int iTalk);
    void openDoorZoom();
    void openGroundZoom();
    void airDuct();
    void zoomChild(const std::string& strPath, bool bOn);
    bool selected(const char* strItem) const { return strSelectItemName == strItem; }
};
