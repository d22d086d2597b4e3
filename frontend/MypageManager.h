#pragma once
// The my page "MyPage": the hub between the title and the stages, on the scene's manager
// object (named and tagged "SceneManager"). It reads the my-page text table, writes the
// first-run defaults, registers the my page's sounds and plays the title music; it holds
// the chapter list (completion counts, locks, hints) and the per-chapter stage lists; it
// decides how a requested stage starts (at once, free, as a continuation, as a replay or
// after a ticket is confirmed and spent) and leaves through the relay; it draws the ticket
// display, which the network-time component refreshes through "setTicket" and
// "setTicketStock"; and it runs the gifts, information pop-ups, the clear-data reset, the
// moves to other scenes and the debug-build tools.
//
// Buttons reach the handlers by name with one string array. A stage request travels as
// [chapter, stage, "1" or "0", ending flag], all decimal text; ending flag "1" enters an
// ending stage without a ticket.
//
// Area files: MypageManager.cpp (start-up, placing, flag strings), _select.cpp (chapter and
// stage lists, hints), _entry.cpp (stage requests, tickets, leaving for a stage), _gifts.cpp
// (gifts, information, reset, scene moves, debug tools), _popups.cpp (the two dispatchers),
// _transfer.cpp (the data-transfer screens).
#include <string>
#include <vector>

#include "core/MyCSVLoad.h"

class AppManager;
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class MypageManager : public eng::Component {
    ENG_COMPONENT(MypageManager, eng::Component)
public:
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

    // Whether the debug-build tools are shown and act; debug builds by default.
    static bool bDebugTools;

    // --- Start-up and placing ---
    void setParrentObj();
    void setGalleryCsvData();
    void setChallengeGameNum();
    // Number of '1' characters of the stored flag string; a missing stage string is created
    // as all '0' first. Its characters are left in cCharArray.
    int getPPcountInKey(const std::string& key);
    void addStr(int n, const std::string& ch, const std::string& key);
    int countAllClearStageNo();
    // The key exists and its first character is not '0'.
    bool ctrlStageBtnOpen(const std::string& key);
    eng::ObjRef setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj);
    void setObj(const std::string& path, const std::string& setPos);
    void popUpOverRay(int depth, eng::ObjRef& goObj);

    // --- Pop-up dispatchers (MypageManager_popups.cpp) ---
    void popUpObj(const eng::Args& name);
    void closePopupObj(const eng::Args& name);

    // --- Data-transfer screens (MypageManager_transfer.cpp) ---
    void chkErrorCode(int code);
    void copyMoji();

    // --- Chapter and stage lists ---
    void setLabel(const std::string& which);
    void hintBtnAct();
    void popupStg(const std::string& chapter);
    void confirmHint(const eng::Args& args);

    // --- Stage entry ---
    void ctrlGameStart();
    void startGame();
    void startGameNonTicket();
    bool endingJudge() const;
    bool chkSeamless(const eng::Args& a) const;
    bool chkSeamless() const;
    bool chkNonTicket(const eng::Args& a) const;
    bool chkNonTicket() const;
    void popupConfirmTicketUse(const eng::Args& a);
    void chkContinue(const eng::Args& a);
    void goToNextScene(const eng::Args& a);
    eng::Routine scGoToNextScene(eng::Args a, bool bED);
    void setTicket();
    void setTicketStock();

    // --- Gifts, information, reset, scene moves, debug ---
    void chkPresentBtn();
    void ctrlSnsPresent();
    void ctrlTwitterPresent();
    void setKansyaPresent();
    void addPresentTicket();
    void ctrlAdTicket(int n);
    eng::Routine scTimeLagPop();
    eng::Routine scTimeLagPopSNS();
    eng::Routine scInfoPopUp();
    void openADurl();
    void openURL(const eng::Args& address);
    void confirmReset();
    void resetClearData();
    void closeLoginPop();
    eng::Routine scGoToScene(eng::Args args);
    eng::Routine scGoToSSStory(std::string scene);
    eng::Routine scGoToZebApp(eng::Args args);
    void reStartThisScene();
    void debugAllKaihou();
    void debugAllSyokika();

    // Set in the scene.
    eng::ObjRef goTopObj, goMiddleObj, goBottomObj;
    eng::ObjRef goAllNotActive;
    eng::ObjRef goSelectStagePopup;  // the chapter list
    std::vector<eng::ObjRef> goLock;  // lock covers of the five chapter buttons
    eng::CompRef<eng::Label> uilCompRate_Label, uilRate_Label;
    std::vector<eng::CompRef<eng::Label>> uilStageBtnCompIndex_Label, uilStageBtnCompRate_Label;
    eng::CompRef<eng::Sprite> uisBtnShortStory;
    eng::ObjRef goNotNetLabel;
    eng::CompRef<eng::Label> uilText;
    eng::ObjRef goDebug, goDebug2;
    std::vector<eng::ObjRef> goTicketGaugePoint;  // the five free-ticket points
    eng::ObjRef goAM5;
    eng::CompRef<eng::Label> uiliStockTicketNo;
    eng::ObjRef goOptionBtn, goOptionBtn2;

    // Set at run time.
    std::string taMypageCsvFile;
    MyCSVLoad::Grid strMypageLoadText;
    eng::ObjRef goOverRay, goOverRaySelectStagePopup, goPopUpStg, goStoryHint_Popup;
    eng::ObjRef goPopUp, goConfirm_TicketUse, goBlackFadeOut;
    eng::ObjRef goPopUpSNS, goInfo, goAD_OrvelGame, goConfirm_ResetData;
    eng::ObjRef goHikitugi, goErrorPopUp;
    eng::ObjRef goTmp;
    float fBGMVolme = 1.0f, fSEVolme = 1.0f;
    std::string cCharArray;
    std::string strAD_URLAndroid;
    bool bInCtrGameNonTicket = false;
    bool bInCtrGameYomikaesi = false;
    bool bNowChallenge = false;
    bool bFromStartBtn = false;
    bool bSNSButton = false;

private:
    // Start-up steps.
    void writeFirstRunDefaults();
    void showOffline(AppManager& app);
    void registerSounds();
    void startTitleMusic();
    // Cell [line, cell] of the my-page table; "" outside it.
    std::string cell(int line, int column) const;
    static int stageCount(int chapter);
    // Decimal text as a number; 0 (logged unless empty) for anything else.
    static int stageNumber(const std::string& text);
    static void playSE(const std::string& name);
    static std::string commonLine(int line);
    static void setText(const eng::ObjRef& root, const std::string& path, const std::string& text);
    void wire(const eng::ObjRef& root, const std::string& path, const std::string& method, const eng::Args& args);
    bool isCleared(const eng::Args& a) const;
    bool isChallenge(const eng::Args& a) const;
    void hideStageList();
    void showStageList();
    void openPopUp(const std::string& path, int line);
    void openReplay(const eng::Args& a);
    void openTicketConfirm(const eng::Args& a);
    bool noTicketAtAll();
    void openChapterList();
    bool closeSelectPopUp(const std::string& which);
    bool closeEntryPopUp(const std::string& which);
    bool closeGiftPopUp(const std::string& which);
    bool openTransferScreen(const std::string& which);
    bool closeTransferPopUp(const std::string& which);
    void openCampaign();
    eng::Routine leaveFor(std::string scene, float seconds, eng::ObjRef holder);
    void setStageStrings(char c, bool lockToo);
    void beginLeaving(float seconds, eng::ObjRef& holder);
};
