#pragma once
// The archive (views 7 and 3): Nagi stands among the shelves. The hand mirror set into the
// bookshelf's slot uncovers a torn scrap; laid on the usage guide it asks a four-answer
// question whose tried answers stay ticked; the herb book's three-wheel padlock opens on
// 5-1-2 and its talk leads on. Hashimoto's first card lies in the guide's zoom.
#include "chapters/common/Ch23Stage.h"

class Stg2_22 : public Ch23Stage {
    ENG_COMPONENT(Stg2_22, Ch23Stage)
public:
    void setBgCollider(const eng::Args& strArrAgs) override;
    void setQuestionOpt() override;
    void destroyZmItemTalkOpt(const eng::Args& strArrArgs) override;

    void setMovePossible();
    void setSaveData();
    void setDaiyaruNum(const eng::Args& strArrArgs);  // padlock wheels: ["1".."3"]
    eng::Routine scDaiyaruLockOpen();
    eng::Routine sc_tapAlpaDestroy(eng::ObjRef obj);

    std::string strFourQuestion = "0000";  // character n-1: answer n has been chosen
    bool bKagamiSettiOn = false;            // the mirror sits in the bookshelf's slot
    bool bShihenUse = false;                // the scrap lies on the usage guide
    bool bFirstItem29Get = false;           // the scrap has been taken from the guide once
    bool bYakusouZukanFirstTalk = false;

protected:
    const ch23::Plan& plan() const override;
    void afterView() override;
    void dressViewOwn(int iView) override;
    void answerTaken(const std::string& n) override;

private:
    bool tapZoomSpot(const std::string& spot);
    void openZoom(const std::string& name);
    void tapMirrorSlot();
    void tapGuide();
    void takeScrap();
    void showInZoom(const std::string& path, bool on);
};
