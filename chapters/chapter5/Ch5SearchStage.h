#pragma once
// What chapter 5's search stages share: the doctor's seal (item62), pieced together from item61
// and item9 on the item zoom, in the laboratory (stage 4) or, by a player who did not make it
// there, in the mortuary and the watch room (stages 5 and 6); and the card pop-up closed.
#include <string>

#include "chapters/common/Ch45TopicStage.h"

class Ch5SearchStage : public Ch45TopicStage {
    ENG_COMPONENT(Ch5SearchStage, Ch45TopicStage)
protected:
    // The combination on the item zoom: selected item61 with zoomed item9 (and the reverse
    // pair when bBothWays). Closes the zoom, opens the talk, uses item61 up. True when it applied.
    bool combineSeal(const std::string& strZoomed, bool bBothWays, int iTalk);
    // The combination's talk has ended: item62 gained and the stage's stamp record saved.
    void gainSeal(const char* strStamp);
    void closeCard();  // the card's talk has ended: its pop-up goes
};
