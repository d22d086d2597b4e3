#pragma once
// Stg4_9: the free afternoon before the archive. Eight views joined by the move menu (the
// tower street, room 330, the entrance, the canteen, the corridor, the archive, the shrine and
// the pond square), Mio, Yui and Emi standing in theirs with topic menus and reactions, a
// hotspot in every view, two books that fall from the archive's shelf, Sara's card at the
// entrance, and the herb book whose taking locks every hotspot and leads to stage 10.
#include <span>
#include <string>

#include "chapters/common/Ch45TopicStage.h"

class Stg4_9 : public Ch45TopicStage {
    ENG_COMPONENT(Stg4_9, Ch45TopicStage)
public:
    Stg4_9() : strBookTouch("000") {}

    void setSaveData() override;
    void setObjOpteBg1() override;
    void setObjOpteBg3() override;
    void setObjOpteBg4() override;
    void setObjOpteBg7() override;
    void setObjOpteBg16() override;
    void setObjOpteBg17() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;
    void ctrlGetCard(const eng::Args& strArrArgs) override;

    // The fallen book fades out under the input blocker and is hidden after 1.1 s.
    eng::Routine sc_tapAlpaDestroy(eng::ObjRef goTarget);

    // '1' at position 1 once "book2" fell, 2 once "book1" fell, 3 once the herb book was taken.
    std::string strBookTouch;
    bool bBgTapLock = false;  // the herb book is taken: hotspots no longer answer

protected:
    Ch45Plan plan() const override;
    void setPresets() override;
    void onTalkEnd(int iTalk) override;
    std::span<const Ch45Talker> talkers() const override;
    std::span<const Ch45Reaction> reactions() const override;
    std::span<const Ch45Hotspot> hotspots() const override;
    std::span<const Ch45Answer> answers() const override;
    Ch45AnswerForm answerForm() const override { return Ch45AnswerForm::TalkKeyed; }

private:
    void setMovePossible();
    bool touched(int iPosition) const { return strBookTouch[std::size_t(iPosition - 1)] == '1'; }
    void dropBook(const std::string& strBook, int iPosition);
    void takeHerbBook();
};
