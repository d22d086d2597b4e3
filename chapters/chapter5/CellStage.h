#pragma once
// Stg5_21: the right cell of the prison floor (view 9, only the cell's row shown). Sara stands
// in the cell with two topics. A box must first be slid aside (3 s); then its dial of three
// twelve-symbol wheels opens it at left 6, centre 3, right 5, and the gun inside leads on to
// stage 22. A plate with two turning rings turns 30 degrees a press and opens nothing; a card
// lies in the cell.
#include <span>
#include <string>

#include "chapters/common/Ch45TopicStage.h"

namespace eng {
class Sprite;
class TweenRotation;
}  // namespace eng

class Stg5_21 : public Ch45TopicStage {
    ENG_COMPONENT(Stg5_21, Ch45TopicStage)
public:
    void setSaveData() override;
    void setObjOpteBg9() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strArrArgs) override;

    void setBoxDialNo(const eng::Args& strArrArgs);  // a wheel of the box: ["Left"], ["Center"], ["Right"]
    void dialMove(const eng::Args& strArrArgs);      // a ring of the plate: ["Left_In"], ["Right_Out"], ...
    eng::Routine sc_moveBox();
    eng::Routine sc_BoxOpen();
    eng::Routine sc_DialTouch();

    bool bNotTap = false;     // the box is sliding: hotspots wait
    bool bGunGeted = false;   // from the box's talk until the gun's zoom is closed: hotspots wait
    bool bFirstTalkPlate = false;
    bool bMoveBox = false;
    bool bCorrectBox = false;
    int iLeftNo = 0, iCenterNo = 0, iRightNo = 0;  // symbols 0..11, kept while the zoom is closed
    eng::CompRef<eng::Sprite> uisLeftBoxDial, uisCenterBoxDial, uisRightBoxDial;
    eng::ObjRef goDial_In, goDial_Out;
    eng::CompRef<eng::TweenRotation> twrDial_In, twrDial_Out;
    float fNowDial_InPos = 0, fNowDial_OutPos = 0;  // degrees, restored when the plate opens
    float fLeftRotateAdd = 30, fRightRotateAdd = -30;

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;

private:
    void setInitBoxDialNo();  // the open dial shows each wheel's symbol
    void setParamHandle();    // the open plate shows each ring at its last angle
    void turnRing(eng::ObjRef& goRing, eng::CompRef<eng::TweenRotation>& twr, float& fNowPos, float fStep);
};
