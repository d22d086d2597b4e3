#pragma once
// The character-card gallery, scene "Gallery". Nine characters with two cards each; the card
// flag string "sGalleryCard" (one character per card index: '0' none, '1' first card, '2'
// both) decides which tiles open. A tile opens the character's detail pages: a full-body
// picture whose face can be cycled, name, profile and stories, and the second card's picture
// when that card is owned. Hint and help pop-ups, the side story and leaving the scene.
#include <string>
#include <vector>

#include "core/MyCSVLoad.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"

class GalleryManager : public eng::Component {
    ENG_COMPONENT(GalleryManager, eng::Component)
public:
    static constexpr int kCards = 9;

    void start() override;

    // Scene start steps.
    void setGalleryCsvData();
    void loadGalleryData();
    void makeGallerySelect();

    // Button handlers.
    void showGalleryDetail(const eng::Args& a);  // [n, face count]
    void crtlGalleryDetail(const eng::Args& a);  // ["1"] or ["2"]
    void setFaceUp(const eng::Args& a);          // [n, face count]
    void setFaceDown(const eng::Args& a);
    void retuenSellect();
    void panel_GallerySelectOff();
    void resetGalleryDetail();
    void setCard1();
    void setCard2();
    void popupHint(const eng::Args& a);  // [n]
    void closeHint();
    void setHelpGallery();
    void closeHelpGallery();
    eng::Routine scGoToShortStory(eng::Args a);  // [side story number]
    eng::Routine scGoToNextScene(eng::Args a);   // [scene]
    void testAllOn();
    void testAllReset();
    eng::Routine startGameStart();

    // Drawing a character n (1..9) with a face number ("1" or "01").
    void setChara(const std::string& strCharaNum, const std::string& strFaceNo);
    void setProfile(const std::string& strCharaNum);
    void fitScrollText(const std::string& text);
    void atlasChange(int iAtlasAry);
    void ctrlBtnCardChoice(int iNo);
    void ctrlTweenPos(eng::ObjRef goTweenObj, bool bTweenAct);
    eng::Routine sc_Panel_GalleryDetailOff(int iNo);
    void popUpOverRay(int iDepth);
    void resetChara();
    eng::Routine scResetChara();
    void resetThisScene();
    void setMiddleObj(const std::string& path, eng::ObjRef& goObj);
    void setMiddleObj(const std::string& path);

    eng::ObjRef goMiddleObj;
    eng::ObjRef goAllNotActive;
    eng::ObjRef goPanel_GallerySelect;
    eng::ObjRef goPanel_GalleryDetail;
    eng::ObjRef goPanel_GalleryDetail2;
    std::vector<eng::CompRef<eng::Sprite>> uisCard;
    std::vector<eng::CompRef<eng::BoxCollider>> bcCard;
    std::vector<eng::ObjRef> goHint;
    std::vector<eng::ObjRef> goGet_Tags;
    // Each tile's side-story button: shown only where the side-story index would let the
    // player in and the tile's card is owned.
    std::vector<eng::ObjRef> goStoryBtn;
    eng::CompRef<eng::Label> uilCardCompNo;
    std::string strsGalleryCardLoad;
    MyCSVLoad::Grid strGalleryLoadText;
    eng::CompRef<eng::Sprite> uisBody;
    eng::CompRef<eng::Sprite> uisFace;
    eng::CompRef<eng::Sprite> uisEye;
    eng::CompRef<eng::SpriteAnimation> uisaEye;
    std::vector<std::string> uiaChara;
    std::vector<std::string> uiaGalleryDetail2;
    eng::CompRef<eng::Sprite> uisGalleryDetail2_Img;
    eng::CompRef<eng::Label> uilName;
    eng::CompRef<eng::Label> uilNameRoma;
    eng::CompRef<eng::Label> uilProf;
    eng::CompRef<eng::Label> uilStory;
    eng::CompRef<eng::Label> uilAnotherStory;
    eng::CompRef<eng::Label> uilScrollText;
    eng::CompRef<eng::Widget> uiwScrollText;
    eng::ObjRef goScrollText;
    eng::ObjRef goFaceUp;
    eng::ObjRef goFaceDown;
    eng::ObjRef goBtn_CardChoice;
    eng::ObjRef goCard1Set;
    eng::ObjRef goCard2Set;
    eng::ObjRef goPopUpHint;
    eng::CompRef<eng::Label> uilHint;
    eng::ObjRef goHelpGallery;
    eng::ObjRef goOverRay;
    eng::ObjRef goTmp;
    eng::ObjRef goFadeTmp;
    int iFaceCounter = 1;
    int iMaxFaceNum = 1;
    float fBGMVolme = 0;
    float fSEVolme = 0;
    bool bBtnBlock = false;
    bool fromDetail = false;
    std::vector<std::string> strCharName{"01", "02", "04", "03", "05", "06", "07", "08", "09"};

private:
    void registerSounds();
    void showTile(int i, char level);
    static bool owns(char level) { return level == '1' || level == '2'; }
    // The character number 1..9 of a handler's argument, 0 (logged) when it is none.
    int charaNumber(const std::string& s) const;
    std::string cell(int line, int c) const;
    void showFaceButtons(bool on);
    void showCardSet(int iNo);  // goCard1Set or goCard2Set
    void cycleFace(const eng::Args& a, int step);
    void showBlocker(bool on);
    void switchPage(int page);
};
