#pragma once
// Stage 34: a five-second choice. Talk 1 ends in a two-answer question while sprites count
// down from 5 to 1; answer "4" leads into ending stage 36, answer "3" or the time-up into
// ending stage 35.
#include "chapters/common/Ch45Stage.h"

namespace eng {
class Sprite;
}

class Stg4_34 : public Ch45Stage {
    ENG_COMPONENT(Stg4_34, Ch45Stage)
public:
    void startCount();  // one step, re-armed by name every second

    eng::ObjRef goCountDown;
    eng::CompRef<eng::Sprite> uisCountNo;
    int iCounter = 0;

protected:
    Ch45Plan plan() const override;
    void onTalkEnd(int iTalk) override;
    void answerPressed(const std::string& strAnswer) override;
    int answerTalk(const std::string& strAnswer) override;
};
