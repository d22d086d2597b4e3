#pragma once
// The application object: the one component that lives from the entry scene to the end of
// the run and carries what scenes hand to each other (the scene to load next, the stage
// played and offered next, side-story and ending state, volumes and music, the current
// scene's middle layer holder, the network date and the common text lines).
//
// Every scene change goes through the relay scene "Load": store the target in strLoadScene,
// then setMoveScene("Load").
#include <functional>
#include <string>

#include "core/LineTable.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/services/DateTime.h"

class AppManager : public eng::Component {
    ENG_COMPONENT(AppManager, eng::Component)
public:
    // The single application object, or null before the entry scene has created it.
    static AppManager* instance();

    void awake() override;
    void start() override;

    // Loads the named scene (at the end of this frame); callers pass "Load".
    void setMoveScene(const std::string& strScene);
    // Button form: loads the scene named by the first element.
    void setMoveScene(const eng::Args& strArrArg);
    // Instantiates the template at `path` into goObj; with "Top", "Middle" or "Bottom" it is
    // re-parented under goTopObj, goMiddleObj or goBottomObj (scale 1, local position kept),
    // otherwise left where it was made. Returns the new object (empty if none was made).
    eng::ObjRef setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj);
    // Plays "cancel", destroys goPopUpObj, clears it and unloads unused resources.
    void closePopUpObj();
    // Opens "Game/Gallery/PopUpCompMovieAD" into goPopUpObj below the object "BottomObj"
    // (kept in goSetParrent) and shows the picture "Garally_CM2_" + iHintItemNo on its
    // "CompImg/HintText" sprite.
    void finishedMovieAD();
    // The loading indicator "hikitugi/hikitugi_Loading" under the middle holder, in goLoading.
    void makeLoding();
    // Runs `action` once after `seconds` of game time (routine "_wait").
    void Wait(float seconds, std::function<void()> action);
    // Reads "CSV/AppCommon" into taAppCsvFile and its lines into strAppManagerLoadText.
    // False (with a log line) when the table is missing.
    bool setCSVCommon();

    // Login bonus (AppManager_login.cpp). Opens "Common/LogInBonus" into goLogin under the
    // middle holder for a day 1..10 (any other day does nothing), adds the day's stock
    // tickets and stamps the days so far, the last one after a pause with a sound.
    void setLogInBonus(int iLogInDay);
    // '%' becomes the day, '$' the day's tickets; any other day leaves the text as it is.
    std::string changeTextBonus(int iLogInDay, std::string strTarget) const;
    void setAddTicket(int iLogInDay);
    // Adds to "iStockTicketNo" only when the key exists; redraws the scene's ticket display
    // (the my page's stock label, the between-stages confirmation).
    void ctrlAdTicket(int iAddTicket);
    void setStampOn(int iLogInDay);
    eng::Routine scLastStampOn(int iLastStampNum);
    // Stock tickets of a bonus day 1..10; 0 for any other day.
    static int logInBonusTickets(int iLogInDay);

    std::string strLoadScene;
    int iChallengeChapter = 0;
    int iChallengeStgNum = 0;
    int iNextChapter = 0;
    int iNextStgNum = 0;
    int iChallengeJINMON2 = 0;
    int iChallengeJINMON3 = 0;
    int iChallengeJINMON5 = 0;
    bool bEndingFlg = false;
    bool bSSFlg = false;
    int iSSNum = 0;
    bool bGameStartFlg = false;
    int iYear = 0;
    int iMonth = 0;
    int iDay = 0;
    int iHour = 0;
    std::string strDays;
    eng::CivilDateTime DT{1, 1, 1, 0, 0, 0};  // the default date: no network answer yet
    int iStageAll_Count = 164;
    int iStage1_Count = 28;
    int iStage2_Count = 35;
    int iStage3_Count = 32;
    int iStage4_Count = 37;
    int iStage5_Count = 32;
    eng::ObjRef goTopObj;     // nothing sets these two; only the middle holder is published
    eng::ObjRef goMiddleObj;  // published by each scene's manager when its scene starts
    eng::ObjRef goBottomObj;
    std::string strBGMName;
    float fBGMVolme = 0.0f;
    float fSEVolme = 0.0f;
    std::string taAppCsvFile;
    // Line N of "CSV/AppCommon" is element N; a number beyond the table reads "" (logged).
    LineTable strAppManagerLoadText;
    bool bScGoToStart = false;
    eng::ObjRef goLogin;
    eng::ObjRef goPopUpObj;
    eng::ObjRef goSetParrent;
    int iHintItemNo = 0;
    eng::ObjRef goLoading;

private:
    eng::Routine _wait(float seconds, std::function<void()> action);
};
