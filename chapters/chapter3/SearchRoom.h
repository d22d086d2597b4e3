#pragma once
// The search room: Tetsu's and Nagi's sides of the room, two drawers, Nagi standing with three
// topics, and entries of the file to present to her; the right person ends the stage. Once
// the true ending has been seen, a drawer opened on Tetsu's side may hold his second card.
#include "chapters/common/Ch23Stage.h"

class Stg3_3 : public Ch23Stage {
    ENG_COMPONENT(Stg3_3, Ch23Stage)
public:
    void StartStg() override;
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setSaveData();

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;

private:
    void toggleDrawer();
    bool cardInDrawer() const;
};
