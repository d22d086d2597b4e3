#pragma once
// Stg5_23: the battle in the cell block (view 21). When the opening talk ends the battle music
// plays, the file opens for good, and the doctor's blows land one every 1.5 seconds. Shown to
// Mio ("02") before the fifth blow, item28 leads on to stage 28 and item66 into bad-end stage
// 24; anything else shown to her counts as one more blow, and the fifth blow leads to stage
// 25. Hana ("08") has two topics while the file is shut.
#include <span>
#include <string>

#include "chapters/common/Ch45TopicStage.h"

class Stg5_23 : public Ch45TopicStage {
    ENG_COMPONENT(Stg5_23, Ch45TopicStage)
public:
    static constexpr int kLastHit = 5;

    void setSaveData() override;
    void setObjOpteBg21() override;
    void setBgCollider(const eng::Args& strArrAgs) override { (void)strArrAgs; }  // no hotspot reacts
    bool setItemToChara(const eng::Args& strArrArgs) override;
    void setItemWrongTalk(const eng::Args& strArrArgs) override;
    void leaveStageOpt() override;

    void damageOnAttack();  // the automatic blow, re-armed by name every 1.5 s
    void damageOnAttackItemChoice();
    eng::Routine sc_DamageOnAttack(int iHit);
    eng::Routine sc_ban(std::string strItem);

    bool bItemChoice = false;
    eng::ObjRef goRedObj;
    eng::ObjRef goWhiteObj;
    int iDamageNo = 0;

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    std::span<const Ch45Talker> talkers() const override;

private:
    void startBattle();
    void rightItem(const char* strItem, const char* strOverlay, eng::ObjRef& goOverlay);
    void lastHit();
};
