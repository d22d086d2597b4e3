#pragma once
// The between-stages scene "LoadForGame": after a cleared stage or a chapter's end it offers
// the next stage (AppManager.iNextChapter / iNextStgNum) at once. In order of precedence it
// shows the login-bonus notice (once), the free-stage pop-up, the replay pop-up or the ticket
// confirmation; accepting spends a ticket where one is due, fades to black and relays to
// "StartStage" (after a chapter's end) or "Game"; declining asks whether to go to "MyPage".
// Without network it shows the offline notice and asks nothing.
//
// The stage argument is [chapter, stage, "1"], rebuilt from the application object each time
// the question is asked. The method names below are the contract with the templates.
//
// Area files: LoadForGameManager.cpp (start-up, sounds, placing), _question.cpp (the pop-ups),
// _leave.cpp (accepting, spending and the closing fades).
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Label.h"

class LoadForGameManager : public eng::Component {
    ENG_COMPONENT(LoadForGameManager, eng::Component)
public:
    void start() override;

    // Set on the scene.
    eng::ObjRef goMiddleObj;       // every pop-up of the scene goes below it
    eng::ObjRef goAllNotActive;    // full-screen input blocker, shown when a closing fade starts
    eng::ObjRef goNotNetLabel;     // the offline notice
    eng::CompRef<eng::Label> uilText;  // its label

    // Set at run time.
    eng::ObjRef goPopUp;              // login notice, free stage, replay or go-to-my-page
    eng::ObjRef goConfirm_TicketUse;  // the ticket confirmation
    eng::ObjRef goTmp;                // the button being wired
    eng::ObjRef goBlackFadeOut;       // the closing fade panel
    eng::Args confirmArgs_;           // the stage the confirmation asks about
    bool bNoTicketForm_ = false;      // it says that no ticket is left

    // Start-up and sounds.
    void setParrentObj();
    eng::Routine scSetSound();
    static void setAudio();

    // The question about the next stage.
    void popupConfirmTicketUse(const eng::Args& strAry);
    eng::Routine scPopUpTicket(eng::Args strAry);
    eng::Routine scMovieChk();
    void setSyosinsyaLogInPanel();
    void makeTicketPopUp(const eng::Args& strAry, int iTmp, int iTmp2);
    // A refill that lands while the question is open: the counts shown become the stored ones.
    void redrawTicketConfirm();

    // Accepting.
    void goToNextScene(const eng::Args& strNextSceneName);
    eng::Routine scGoToNextScene(eng::Args strNextSceneName);
    void setPlayingStgSave();

    // Declining, closing and retrying (bound by templates).
    void setGoToMypagePop();
    eng::Routine scGoToMyPage();
    void setChapAndStg();
    void closePopupObj(const eng::Args& strArrArgs);
    void closeLoginPop();
    void reStartThisScene();

    // Chapter 1 stages 1 to 26 need no ticket.
    bool chkNonTicket(const eng::Args& strAry) const;
    bool chkNonTicket() const;

    // Instantiates the template; with "Middle" it goes below goMiddleObj (scale 1, local
    // position kept), any other position leaves it where it was made.
    eng::ObjRef setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj);

private:
    // [iNextChapter, iNextStgNum, "1"] of the application object.
    static eng::Args nextStageArgs();
    // Whether the stage of the argument is marked cleared in its chapter's flag string.
    static bool isCleared(const eng::Args& strAry);
    static void playSE(const std::string& name);
    // Common text line `line` (with '@' as a line break when asked) on the label at the path.
    void setPopUpText(const eng::ObjRef& popup, const std::string& path, int line, bool lineBreaks);
    static void setLabelText(const eng::ObjRef& popup, const std::string& path, const std::string& text);
    void wireYes(const eng::ObjRef& popup, const std::string& path, const eng::Args& strAry);
    static void setChallenge(const eng::Args& strAry);
    static std::string stageTarget();
    void spendTicket();
    // The start of both closing fades: the target in AppManager.strLoadScene, the blocker
    // shown and "Common/BlackFadeOut_Panel5" opened with its fade running that long.
    void beginClosingFade(const std::string& target, float seconds);
};
