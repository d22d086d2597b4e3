#pragma once
// The game scene's registry: references to the scene's interface objects (set in the scene
// file, never in code) and a few scene-level operations. It sits on the object named and
// tagged "SceneManager" with the item manager; when the scene starts it fills the talk-window
// record, publishes the middle layer holder to the application object and attaches the stage
// class of the stage being played.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "stage/TalkObj.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GameManager : public eng::Component {
    ENG_COMPONENT(GameManager, eng::Component)
public:
    void start() override;

    // Scene start, in this order.
    void getTalkObj();        // C_TalkObj from goTalkCommon and its child "FullLabel"
    void setParrentObj();     // AppManager.goMiddleObj = goMiddleObj
    void addProfileScript();  // side story: SSChara + AppManager.iSSNum (1..10)
    void addStgScript();      // "Stg" + chapter + "_" + stage

    // Button handlers of the scene.
    void setSEOnOff();      // mute toggle
    void touchAvailable();  // releases input, except in chapter 1 stage 0
    void resetPopUpHint();  // closes the hint pop-up

    // Operations without a caller.
    eng::ObjRef setMiddleObj(const std::string& strPath, eng::ObjRef& goObj);
    void shoPopUpAppGetMovie();
    void addStr(int iNo, const std::string& strChar, const std::string& strKeyName);
    void changeAfterMovieFlg(bool bFlg) { (void)bFlg; }
    void ctrlPopUpAfterMovieCM();
    void moveTitleScene();

    // Layer holders.
    eng::ObjRef goTopObj;
    eng::ObjRef goMiddleObj;
    eng::ObjRef goBottomObj;
    // Input blocker, masks and overlays, fades.
    eng::ObjRef goAllNotActive;
    eng::ObjRef goMask;
    eng::ObjRef goOverRay;
    eng::ObjRef goPopUpBack;
    eng::ObjRef goFadeIn;
    eng::ObjRef goFadeOut;
    // Footer and menus.
    eng::ObjRef goFooter;
    eng::ObjRef goMenuBtn;
    eng::ObjRef goFileBtn;
    eng::ObjRef goMoveBtn;
    eng::ObjRef goSearchBtn;
    eng::ObjRef goFileMenu;
    eng::ObjRef goSearchMenu;
    eng::ObjRef goMoveMenu;
    eng::ObjRef goNowPlacePanel;
    eng::ObjRef goMoveScrollBtn;
    eng::ObjRef goArchiveMenu;
    eng::ObjRef goItemBack;
    eng::ObjRef goZmBgCancel;
    eng::CompRef<eng::Label> UilPlaceNameRabel;
    // Talk window.
    eng::ObjRef goTalkCommon;
    eng::CompRef<eng::Label> uilFullLabel;
    eng::CompRef<eng::Label> UilNameRabel;
    eng::ObjRef goNamePlate;
    eng::ObjRef goTap;
    eng::ObjRef goSkip;
    eng::ObjRef goTyperText;
    eng::ObjRef goComment;
    eng::ObjRef goBackLog;
    eng::CompRef<eng::Label> uilBackLog;
    std::string strChoiceName;  // stands in for "%" in talk text; "" when none
    // Characters: the standing character and the atlas of each character number.
    eng::ObjRef goFullBody;
    eng::ObjRef goFace;
    eng::ObjRef goEye;
    std::string uiaFullBodyChara_01, uiaFullBodyChara_02, uiaFullBodyChara_03, uiaFullBodyChara_04,
        uiaFullBodyChara_05, uiaFullBodyChara_06, uiaFullBodyChara_07, uiaFullBodyChara_08,
        uiaFullBodyChara_09, uiaFullBodyChara_10, uiaFullBodyChara_11;
    std::string uiaFullBodyChara_40, uiaFullBodyChara_41, uiaFullBodyChara_42, uiaFullBodyChara_43,
        uiaFullBodyChara_44;
    std::string uiaFullBodyChara_47, uiaFullBodyChara_48, uiaFullBodyChara_49, uiaFullBodyChara_50,
        uiaFullBodyChara_51;
    std::string uiaFullBodyChara_53, uiaFullBodyChara_54, uiaFullBodyChara_55, uiaFullBodyChara_56,
        uiaFullBodyChara_57, uiaFullBodyChara_58;
    // Interrogation.
    eng::ObjRef goEXP;
    eng::ObjRef goEXPhide;
    eng::CompRef<eng::Label> uilJinmonQuestion;
    bool bGameOver = false;
    // Items and file.
    int iItemMaxNum = 0;
    eng::ObjRef goZmItemBg;
    std::vector<eng::ObjRef> goArrItemSelectBg = std::vector<eng::ObjRef>(4);
    bool bItemSelect = false;
    bool bZmItemSelect = false;
    bool bZmBgSelect = false;
    bool bItemSelectMode = false;
    bool bZmItem = false;
    bool bFileMenuItem = false;
    bool bFileMenuChara = false;
    bool bItemGetNow = false;
    // Hints and tickets.
    eng::ObjRef goHintBtn;
    eng::ObjRef goAppGetToLink;
    eng::ObjRef goPopUpHint;
    std::vector<eng::ObjRef> goTicketGaugePoint;
    eng::CompRef<eng::Label> uiliStockTicketNo;
    eng::ObjRef goAM5;
    bool bLocalazeEng = false;
    // Sound toggle.
    bool bSound = true;
    eng::CompRef<eng::Sprite> uisSound;
    // Talk-window record.
    TalkObj C_TalkObj;

private:
    static void describeAtlases(eng::ClassBuilder<GameManager>& b);
};
