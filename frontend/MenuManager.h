#pragma once
// The in-stage menu, template "Common/Menu", created under the middle layer by the footer's
// menu button. Settings (vibration flag, music and effect volume), a six-page help viewer,
// the privacy page, the maker's other games, the contact mail and the way out of the stage.
// Volumes are heard at once while the sliders move and stored when the menu is closed.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

class StgBase;

class MenuManager : public eng::Component {
    ENG_COMPONENT(MenuManager, eng::Component)
public:
    void start() override;

    void setValueBtn();
    void ctrlVibeBtn();
    void ctrlBGMVol();
    void ctrlSEVol();
    void showAllHelp();
    // ["Right"] or ["Left"]; anything else changes neither page nor arrows.
    void ctrlHelp(const eng::Args& dir);
    void ctrlShowArrow(bool left, bool right);
    void showPrivacyPolicy();
    void showOrvelGame();
    void Call_Mall();
    // ["Help"], ["PrivacyPolicy"] or ["Self"].
    void closePopupObj(const eng::Args& name);
    void destroySelf();
    // Leaves the stage, unfinished, for the scene in element 0.
    eng::Routine scGoToNextScene(eng::Args scene);

    eng::CompRef<eng::Sprite> uisVibeMode;
    eng::CompRef<eng::Slider> uislBGM;
    eng::CompRef<eng::Slider> uislSE;
    std::string strORVEL_Android_URL;  // "" reads the setting
    eng::ObjRef goLeftArrow;
    eng::ObjRef goRightArrow;
    eng::CompRef<eng::Sprite> uisHelp;
    std::string uiaHelp1 = "Help1";
    std::string uiaHelp2 = "Help2";
    std::string uiaHelp3 = "Help3";
    std::string uiaHelp4 = "Help4";
    int iNowHelpNo = 1;
    int iMaxNo = 6;
    eng::ObjRef goBlackFadeOut;
    eng::ObjRef goAllHelp;
    eng::ObjRef goPrivacyPolicy;
    float fTmp = 0;
    float fTmp2 = 0;

private:
    void showHelpPage();
    void giveFooterBack();
    static StgBase* sceneStage();  // the stage of the game scene, or null elsewhere
    void initVolume(eng::CompRef<eng::Slider>& slider, const std::string& key, bool saveNow);
};
