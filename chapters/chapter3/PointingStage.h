#pragma once
// The last stage of the interrogation run: the right answer opens a panel with the picture of
// a hand mirror, and the player marks the spot that gives the suspect away. The spot can be hit
// only in the picture's detail view, which the panel's "detailBtn" toggles.
#include "chapters/common/Ch23Stage.h"

class Stg3_24 : public Ch23Stage {
    ENG_COMPONENT(Stg3_24, Ch23Stage)
public:
    // The last press of "detailBtn" showed the detail view. Kept by the stage, not by a panel
    // (nor by the base's flag of the same meaning, which the file's detail button uses): a
    // panel opened after a wrong mark starts plain while this may still be set.
    bool bFirstDetailClick24 = false;

    void openFileChangeOnly24(const eng::Args& strArrArgs);
    eng::Routine scShowChiyoHori();

protected:
    const ch23::Plan& plan() const override;
    bool talkEnd(int iTalk, const eng::Args& record) override;
};
