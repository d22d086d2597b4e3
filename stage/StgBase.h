#pragma once
// The stage base: every stage class ("Stg" + chapter + "_" + stage) and every side-story class
// (SSChara1..SSChara10) derives from it. One instance lives on the game scene's
// "SceneManager" object, beside the game manager and the item manager, so button messages
// sent to that object reach it.
//
// It holds all of a stage's state and does the common work. Stage classes fill the 150 hook
// slots (virtual, in the fixed order below); an override replaces the default completely and
// never calls the base's version.
//
// Starting routines, for chapter authors:
//   startRoutine("scChkPower");                      no argument
//   startRoutine("scMoveTalk", 4);                   one argument (int, float, bool, string,
//                                                    string array or object, of the kind the
//                                                    routine takes: "4" for an int is refused)
//   startRoutineWith("scGoToResult", 2, 5);          several arguments, in order
//   startRoutineWith("scMoveAndTalk", 5, 6, std::string("1.5b"));
// Always start a routine by its name, never as startRoutine(scGoToResult(2, 5), ...): by name
// the lookup searches the stage's own class first, then this base, so a stage class's routine
// replaces the base's for every caller, the base's own included. To replace one, give the
// stage class a routine of the same name and register it in the class's own member table:
//   void Stg2_4::describe(eng::ClassBuilder<Stg2_4>& b) { b.routine("scChkPower", &Stg2_4::scChkPower); }
// A routine of several parameters (int, float, bool, string, by value) registers the same
// way; the base registers scGoToResult, scGoToEnding, scGoToStart, scChkKaifuku,
// scMoveAndTalk, scFadeAfterStand and scShowTitle.
//
// Leaving the stage: every route out (result, ending, next chapter, game over, my page,
// title, the ending panel, "scChkPower", the menu's exit) passes through beginLeaving(); the
// first wins and any later one does nothing (one log line). When a route starts, the stage's
// pending delayed calls are cancelled and the stage's routines stop (the route's own goes
// on); a stage class with looping sounds or timer components of its own stops them in its
// override of leaveStageOpt(), which the base calls at that moment. A stage class that
// replaces a route routine by name starts its own with
//   if (!beginLeaving("scChkPower", runningRoutine())) co_return;
//
// One class, one header; the definitions are split by area, one source file each:
//   StgBase.cpp          creation, start-up order, small operations, the name table
//   StgBase_script.cpp   talk script and shared tables (loading, refusal of broken scripts)
//   StgBase_talk.cpp     talk engine, skip, backlog, automatic fade and next talk
//   StgBase_questions.cpp questions, evidence, pointing mode
//   StgBase_routes.cpp   routes out of a stage (result, ending, next chapter, game over)
//   StgBase_audio.cpp    music and sound registration from the script, common sounds
//   StgBase_views.cpp    views and backgrounds, stills, layers
//   StgBase_move.cpp     moving between views
//   StgBase_zoom.cpp     background zooms
//   StgBase_corridor.cpp corridor and laboratory scenes
//   StgBase_footer.cpp   footer menu, search, file and menu
//   StgBase_chara.cpp    characters, faces and name plates
//   StgBase_gauge.cpp    interrogation gauge
//   StgBase_effects.cpp  talk effects and earthquake
//   StgBase_items.cpp    items, people and the file
//   StgBase_itemtap.cpp  taps on the file's icons, zoom captions
//   StgBase_popups.cpp   pop-ups, help, hints and header tickets
//   StgBase_cards.cpp    gallery cards, dials and clock hands
// Defaults that are not empty are declared here and defined in their area file; empty
// defaults are written inline.
#include <map>
#include <string>
#include <vector>

#include "core/LineTable.h"
#include "core/MyCSV.h"
#include "engine/scene/ClassBuilder.h"
#include "stage/FooterBtnData.h"
#include "stage/MovePlaceList.h"

class GameManager;
class ItemManager;
class TypingText;
namespace eng {
class BoxCollider;
class Sprite;
class TweenAlpha;
class TweenColor;
class TweenPosition;
class TweenRotation;
class TweenScale;
}  // namespace eng

class StgBase : public eng::Component {
    ENG_COMPONENT(StgBase, eng::Component)
public:
    StgBase() = default;

    // Creation: caches the managers, then AwakeStg(). Start: the fifteen start-up steps.
    void awake() override;
    void start() override;

    // ======================================================================================
    // Hook slots, in slot order. Comments name the file that holds a non-empty default.
    // ======================================================================================
    virtual void AwakeStg() {}
    virtual void StartStg() {}
    virtual void moveViewEndOption(int iBgNo) { (void)iBgNo; }
    virtual void setFooterBtnParamOpt() {}

    // View hooks: Base builds view N (StgBase_views.cpp, through setObjBaseBgOf), Opte is the
    // stage's own dressing of it. 43 pairs, Base before Opte.
    virtual void setObjBaseBg1() { setObjBaseBgOf(1); }
    virtual void setObjOpteBg1() {}
    virtual void setObjBaseBg2() { setObjBaseBgOf(2); }
    virtual void setObjOpteBg2() {}
    virtual void setObjBaseBg3() { setObjBaseBgOf(3); }
    virtual void setObjOpteBg3() {}
    virtual void setObjBaseBg4() { setObjBaseBgOf(4); }
    virtual void setObjOpteBg4() {}
    virtual void setObjBaseBg5() { setObjBaseBgOf(5); }
    virtual void setObjOpteBg5() {}
    virtual void setObjBaseBg6() { setObjBaseBgOf(6); }
    virtual void setObjOpteBg6() {}
    virtual void setObjBaseBg7() { setObjBaseBgOf(7); }
    virtual void setObjOpteBg7() {}
    virtual void setObjBaseBg8() { setObjBaseBgOf(8); }
    virtual void setObjOpteBg8() {}
    virtual void setObjBaseBg9() { setObjBaseBgOf(9); }
    virtual void setObjOpteBg9() {}
    virtual void setObjBaseBg10() { setObjBaseBgOf(10); }
    virtual void setObjOpteBg10() {}
    virtual void setObjBaseBg11() { setObjBaseBgOf(11); }
    virtual void setObjOpteBg11() {}
    virtual void setObjBaseBg12() { setObjBaseBgOf(12); }
    virtual void setObjOpteBg12() {}
    virtual void setObjBaseBg13() { setObjBaseBgOf(13); }
    virtual void setObjOpteBg13() {}
    virtual void setObjBaseBg14() { setObjBaseBgOf(14); }
    virtual void setObjOpteBg14() {}
    virtual void setObjBaseBg15() { setObjBaseBgOf(15); }
    virtual void setObjOpteBg15() {}
    virtual void setObjBaseBg16() { setObjBaseBgOf(16); }
    virtual void setObjOpteBg16() {}
    virtual void setObjBaseBg17() { setObjBaseBgOf(17); }
    virtual void setObjOpteBg17() {}
    virtual void setObjBaseBg18() { setObjBaseBgOf(18); }
    virtual void setObjOpteBg18() {}
    virtual void setObjBaseBg19() { setObjBaseBgOf(19); }
    virtual void setObjOpteBg19() {}
    virtual void setObjBaseBg20() { setObjBaseBgOf(20); }
    virtual void setObjOpteBg20() {}
    virtual void setObjBaseBg21() { setObjBaseBgOf(21); }
    virtual void setObjOpteBg21() {}
    virtual void setObjBaseBg22() { setObjBaseBgOf(22); }
    virtual void setObjOpteBg22() {}
    virtual void setObjBaseBg23() { setObjBaseBgOf(23); }
    virtual void setObjOpteBg23() {}
    virtual void setObjBaseBg30() { setObjBaseBgOf(30); }
    virtual void setObjOpteBg30() {}
    virtual void setObjBaseBg50() { setObjBaseBgOf(50); }
    virtual void setObjOpteBg50() {}
    virtual void setObjBaseBg51() { setObjBaseBgOf(51); }
    virtual void setObjOpteBg51() {}
    virtual void setObjBaseBg52() { setObjBaseBgOf(52); }
    virtual void setObjOpteBg52() {}
    virtual void setObjBaseBg70() { setObjBaseBgOf(70); }
    virtual void setObjOpteBg70() {}
    virtual void setObjBaseBg71() { setObjBaseBgOf(71); }
    virtual void setObjOpteBg71() {}
    virtual void setObjBaseBg72() { setObjBaseBgOf(72); }
    virtual void setObjOpteBg72() {}
    virtual void setObjBaseBg73() { setObjBaseBgOf(73); }
    virtual void setObjOpteBg73() {}
    virtual void setObjBaseBg74() { setObjBaseBgOf(74); }
    virtual void setObjOpteBg74() {}
    virtual void setObjBaseBg75() { setObjBaseBgOf(75); }
    virtual void setObjOpteBg75() {}
    virtual void setObjBaseBg76() { setObjBaseBgOf(76); }
    virtual void setObjOpteBg76() {}
    virtual void setObjBaseBg77() { setObjBaseBgOf(77); }
    virtual void setObjOpteBg77() {}
    virtual void setObjBaseBg78() { setObjBaseBgOf(78); }
    virtual void setObjOpteBg78() {}
    virtual void setObjBaseBg79() { setObjBaseBgOf(79); }
    virtual void setObjOpteBg79() {}
    virtual void setObjBaseBg80() { setObjBaseBgOf(80); }
    virtual void setObjOpteBg80() {}
    virtual void setObjBaseBg81() { setObjBaseBgOf(81); }
    virtual void setObjOpteBg81() {}
    virtual void setObjBaseBg82() { setObjBaseBgOf(82); }
    virtual void setObjOpteBg82() {}
    virtual void setObjBaseBg83() { setObjBaseBgOf(83); }
    virtual void setObjOpteBg83() {}
    virtual void setObjBaseBg90() { setObjBaseBgOf(90); }
    virtual void setObjOpteBg90() {}
    virtual void setObjBaseBg91() { setObjBaseBgOf(91); }
    virtual void setObjOpteBg91() {}

    virtual void setBgCollider(const eng::Args& strArrAgs) { (void)strArrAgs; }
    virtual void ctrlNextHelpOpt() {}
    virtual eng::Routine scCloseHelpPopUp(float fTime);  // StgBase_popups.cpp
    virtual void closePopUpOpt() {}
    virtual void setCsvData();                                       // StgBase_script.cpp
    virtual void setStill(const std::string& strStillName);          // StgBase_views.cpp
    virtual void setBg(const std::string& strBgName);                // StgBase_views.cpp
    virtual void chkEvent() {}
    virtual void setEndTalkOption(const eng::Args& strArrArg) { (void)strArrArg; }
    virtual void setQuestionOpt() {}
    virtual void setSecondClickSameItem() {}
    virtual void setZmItemTextOpt(const std::string& strTargetName, eng::ObjRef goTarget);  // StgBase_items.cpp
    virtual void setItemTalkCommon(const std::string& strItemName) { (void)strItemName; }
    virtual void setItemGousei(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual void setItemBunri(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual void setItemChange(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual void setItemUse(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual void endPhoneEffectOpt();                                // StgBase_items.cpp
    virtual void openPhoneOpt() {}
    virtual void setPlayCameraTap(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual void setItemFind(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual void destroyZmItemOpt();                                 // StgBase_items.cpp
    virtual void destroyZmItemTalkOpt(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual void ctrlGetItem(const eng::Args& strArrAtgs);           // StgBase_items.cpp
    virtual bool openSNSFirstChk() { return true; }
    virtual void setNextTalkOpt(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual eng::Routine scShowTitle(float fInterval, std::string strStgTitleNum);  // StgBase_popups.cpp
    virtual void closeBgZoom();                                      // StgBase_zoom.cpp
    virtual void closeBgZoomSecond();                                // StgBase_zoom.cpp
    virtual void closeBgZoomOpt() {}
    virtual void closeBgZoomSecondOpt() {}
    virtual void showStandChara() {}
    virtual void setCharaTap(const eng::Args& strCharaNum) { (void)strCharaNum; }
    virtual void setStandChara() {}
    virtual void setStandChara(const std::string& strCharaNum, const std::string& strDicNum);  // StgBase_chara.cpp
    virtual void setStandChara(const std::string& strCharaNum);     // StgBase_chara.cpp
    virtual void setStandCharaZoom();                                // StgBase_chara.cpp
    virtual void resetAllTalk();                                     // StgBase_talk.cpp
    virtual void startYoyaku(const eng::Args& strArrArg) { (void)strArrArg; }
    virtual void chkComment(const std::string& strTargetCharaNum) { (void)strTargetCharaNum; }
    virtual void resetSerchOpt() {}
    virtual void setMoveButtonColorDefult();                         // StgBase_footer.cpp
    virtual void setFileButtonColorDefult();                         // StgBase_footer.cpp
    virtual void setFileButtonColorGray();                           // StgBase_footer.cpp
    virtual void setQuiestionOpt(int iTalkNum) { (void)iTalkNum; }
    virtual void scAutoFadeMoveTalkOpt(int iEndTalkNum) { (void)iEndTalkNum; }
    virtual void setTalkMenuSelect(const eng::Args& strArrArgs) { (void)strArrArgs; }
    virtual void resetBgZmOpt() {}
    virtual void ctrlGetArchive(const eng::Args& strTargetArchiveItem) { (void)strTargetArchiveItem; }
    virtual void ctrlGetCard(const eng::Args& strTargetCardItem) { (void)strTargetCardItem; }
    virtual void setCharaAllProcess(const std::string& strCharaNum, const std::string& strDicNum);  // StgBase_chara.cpp
    virtual bool chkEndingFlg(const eng::Args& strArrArgs) { (void)strArrArgs; return false; }
    virtual void changeViewOpt() {}
    virtual void setWrongModeTrue() {}
    virtual void setWrongModeWrong() {}
    virtual void setWrongModeAns() {}
    virtual void setWrongModeReset() {}
    virtual void setScGoToRoukaOpt() {}
    virtual void setScBackToKenkyusituOpt() {}
    virtual void setScBackToRoukaOpt() {}
    // ======================== end of the hook slots (150) ================================

    // Called once, when the stage starts leaving (beginLeaving), after the base has cancelled
    // the stage's delayed calls and stopped its routines: a stage class stops here what it
    // runs on its own (looping sounds, timer components). Empty by default.
    virtual void leaveStageOpt() {}

    // ---- Start-up and small operations (StgBase.cpp) -------------------------------------
    eng::Routine scStartFadeTimeLag();  // wait 0.1 s, then enable the fade-in panel's tween
    void setAllNotActive(bool bShow);   // shows or hides GameManager.goAllNotActive
    void tmpNull();                     // clears the scratch references (not twcTmp, twrTmp)
    void setCompFlg() {}                // no caller
    void setAppGetLink() {}             // no caller

    // ---- Script and shared tables (StgBase_script.cpp) -----------------------------------
    void setSSCsvData();      // side story: "CSV/SSChara" + number, "CSV/placename", "CSV/chara"
    void setEDCsvData();      // no caller
    void setGojituCsvData();  // no caller
    // The rows of a talk as a grid (row, column); empty when the script has no such talk.
    MyCSV::Grid talkRows(int iTalkNum) const;
    // The ten strings an end row hands on (the same layout serves the skip record): talk
    // number, music, fade, next talk, view, question, text, gauge change, evidence, effect.
    static eng::Args endTalkRecord(int iTalkNum, const MyCSV::Grid::Row& row);

    // ---- Talk engine (StgBase_talk.cpp, StgBase_talkend.cpp, StgBase_backlog.cpp) -------
    // Shows row iTalkNo of talk iDicNo (every caller passes true for both flags). A talk or
    // row the script lacks opens nothing: one log line, the input blocker released and the
    // footer buttons restored.
    void ctrlTalk(int iDicNo, int iTalkNo, bool bTypeWriterOn, bool bTalkFlg);
    void ctrlTalk(const eng::Args& strArrArg);     // message form: [talk, row]
    void setNextTalk(const eng::Args& strArrArg);  // tap on a "Next" row: [talk, next row]
    // Tap on the end row, with the end record; the end of a talk in its fixed order. While a
    // line is typing (and skip is not under way) the tap only speeds it up.
    void setEndTalk(const eng::Args& strArrArg);
    void ctrlSkip(const eng::Args& strArrArgs);  // skip button: ends the talk with the skip record
    void openBackLog();                          // shows the last ten entries
    void resetBackLog();
    void resetTalkMenu();  // closes the open topic menu
    // Talk-status strings ("" counts as twelve '0'): position n (from 1) marked heard, or
    // replaced by the given text. A position outside the string changes nothing (logged).
    std::string setStatusChage(const std::string& strTargetStatus, int iTargetNum);
    std::string setStatusChage(const std::string& strTargetStatus, int iTargetNum, const std::string& strChangeNum);
    // Fade column, view move, film change and next talk of an end record; stages start it by
    // name first thing in setEndTalkOption, and its first step runs inside that call.
    eng::Routine scAutoFadeMoveTalk(eng::Args strArrArgs);
    eng::Routine scMoveTalk(int iTalkNo);  // blocker, 2 s, then the talk (by name)
    eng::Routine scWaitTalk(int iTalkNo);  // the same
    eng::Routine scMoveAndTalk(int iTalkNo, int iBgNo, std::string strFadeType);  // started by stage code
    void setSkipNum(const std::string& strSkipNum) { (void)strSkipNum; }  // no caller; not part of skip
    bool chkTalkChara(const std::string& strCharaNum) const;  // no caller; the flags below
    // Inner steps.
    void initTalk();
    void setText(int iTalkNo);
    void setTalkParam(int iTalkNo, int iDicNum);
    void setBackLog(const std::string& strBackLogText);
    void setInitTalk();
    void makeBakcLogText();
    void removeBackLogText();
    void openTalkWindow();                     // steps 2 to 6 of showing a row
    void bindTapForRow(int iDicNo, int iTalkNo);  // step 13
    void refuseTalk(int iDicNo, int iTalkNo);
    void placeFade(const std::string& strFadeType);  // "Common/FadeInOut" + type, middle layer
    static void describeTalkEngine(eng::ClassBuilder<StgBase>& b);

    // ---- Questions, evidence, pointing (StgBase_questions.cpp) ---------------------------
    // End-of-talk steps: the question cell opens the answer menu over the talk window; the
    // evidence cell picks the file tab and shows its prompt. A set gauge flag stops both (the
    // question step clears it, so the evidence prompt of the same row still shows).
    void chkQuestion(const std::string& strQuestion, const std::string& strTalkText, const std::string& strDicNum);
    void chkTeijiQuestion(const std::string& strTeijiQuestion);
    void setQuiestion(const std::string& strAnswer);     // "" opens nothing
    void splitAnswerText(const std::string& strAnswer);  // fills Ans1..Ans4, left in goTmp..goTmp4
    void chkQuestionMenu();                              // hides the open answer menu
    // "p-" + prompt: people tab; anything else: items tab. Returns the prompt.
    std::string chkTeijiFileType(const std::string& strTeijiQuesion);
    static void describeQuestions(eng::ClassBuilder<StgBase>& b);
    // ---- Leaving the stage (StgBase_leave.cpp) -------------------------------------------
    // Every route out calls it first. The first route wins: it cancels the stage's delayed
    // calls, stops the stage's routines but `keep` (the route's own: runningRoutine() in its
    // first step), calls leaveStageOpt() and returns true. Once leaving, any other route is
    // refused (false, one log line), unless the route under way handed over to it.
    bool beginLeaving(const std::string& strRoute, eng::RoutineHandle keep = {});
    // True while no route has begun, or when the route under way handed over to this one.
    bool mayLeaveBy(const std::string& strRoute) const;
    // The route under way lets one of these follow it (the loss into the bad end, the ending
    // panel into the title).
    void handOverLeaving(std::vector<std::string> listNextRoutes);
    bool isLeaving() const { return bLeaving; }

    // ---- Routes out (StgBase_routes.cpp) -------------------------------------------------
    // Routines that stage code starts: the next stage is (iChapterNum, iStgNum).
    eng::Routine scGoToResult(int iChapterNum, int iStgNum);  // cleared: to "LoadForGame"
    eng::Routine scGoToEnding(int iChapterNum, int iStgNum);  // straight into an ending stage
    eng::Routine scGoToStart(int iChapterNum, int iStgNum);   // end of a chapter
    // Routines also started by name.
    eng::Routine scGoToMyPage();
    eng::Routine scGoToGameOver();
    eng::Routine scMakeEnding(std::string strChapterNum);  // the ending screen, "01".."13"
    eng::Routine scGoToTitle();
    eng::Routine scFadeIn(std::string nextSceneName);
    void setStgLockOpenSave(int iChapter, int iStgNum);  // stage played cleared, (iChapter, iStgNum) opened
    int chkStgCount(int iTargetNum) const;               // stages of chapter 1..5, else 0
    void chkSkipUseToEnd(int iChapter, int iNextStg);
    // Reached by messages from templates and the scene.
    void setGoTitle();
    void nextScene(const eng::Args& strArry);  // [scene name]
    void resetGame();
    void startFadeOut();
    bool chkSeamless(int iCapNo, int iStgNo);  // no caller
    // A quit in the middle of a stage counts as an interrupted play.
    void onApplicationQuit() override;
    void openRoute(bool bGreyFooter, float fFadeDuration);  // fade duration < 0: the scene's own
    void showFadeOutPanel(float fFadeDuration);
    static void describeRoutes(eng::ClassBuilder<StgBase>& b);

    // ---- Audio (StgBase_audio.cpp) -------------------------------------------------------
    void csvAllSplitText();   // collects the music and sound names of the script just loaded
    void setBGMdata();        // start-up step 2
    void setSEdata();         // start-up step 3
    void setHardCodeAudio();  // start-up step 4
    void setAudio();          // the three steps above; nothing calls it (stages have their own)
    // Music change by name: "" or the current music does nothing, "no" fades the current
    // music out, any other name fades it out and plays the new one from its start.
    void setBGM(const std::string& strBGMName);
    void setSE(const std::string& strSEName);          // "" plays nothing
    void setMoveSE(const std::string& strFadeTime);    // "2.7" dash, "2.8" walk, "2.9" walk2; no caller

    // ---- Views (StgBase_views.cpp) -------------------------------------------------------
    void setObjBaseBgOf(int iBgNo);  // the body of every setObjBaseBgN hook
    void setObjBg();                 // rebuilds view iNowBg: Base, Opte, then the view's flags
    // The halves "1" and "2" of a two-part view (3, 5, 11, 19), by its "changeView" button.
    void changeView();
    void chkNowRoomName();        // "tetu" -> "nagi", "naoya" -> "mituru"
    void chkNowRoomNameSecond();  // "nagi" -> "tetu", "mituru" -> "naoya"
    void chkNowPlace();           // the move map's now-place panel
    void setMapStatus();          // which map of the move menu is shown
    void setNowPlacePanel() {}    // no caller
    void resetStill();
    void resetBg();
    // Templates into the three layers. The one-argument forms hold the instance in goTmp;
    // setMiddleObj(path) and setTopObj then clear the scratch references.
    eng::ObjRef setBottomObj(const std::string& strPath, eng::ObjRef& goHolder);
    eng::ObjRef setBottomObj(const std::string& strPath);
    eng::ObjRef setMiddleObj(const std::string& strPath, eng::ObjRef& goHolder);
    void setMiddleObj(const std::string& strPath);
    void setTopObj(const std::string& strPath, eng::ObjRef& goHolder);

    // ---- Moving between views (StgBase_move.cpp) -----------------------------------------
    eng::Routine scMoveOpen();  // the footer's Move: fills the menu, slides it in, marks the place
    void setMakeMoveBtn();      // one button per entry of the move list, in the list's order
    void setMoveBtnObj(const std::string& strPath);  // into goTmp under goMoveScrollBtn, placed
    void setMoveBtnPos(eng::ObjRef goTarget);        // cell iCounter of the two-column grid
    void moveView(const eng::Args& strArrArgs);      // tap on a place: [view]; ignored mid-move
    eng::ObjRef chkRetunMoveBtn(int iTarget);        // the button of the view, else goTmp
    eng::Routine scMoveView(eng::ObjRef goTarget);   // walk, fade, then the new view at 1.5 s
    void setTweenColor(eng::ObjRef goTarget);        // plays the button's tap highlight
    void setTwp(eng::ObjRef goTarget, const std::string& strType);  // "reverse" slides out
    bool isCloseMoveMenu(bool bSoundOn);             // true when the menu was open
    void autoMoveView(const eng::Args& strArrArgs);  // view templates: [view], no fade or menu
    static void describeMove(eng::ClassBuilder<StgBase>& b);

    // ---- Corridor and laboratory (StgBase_corridor.cpp) ----------------------------------
    // View 9's three sub-views (right row, left row, elevator), chosen by bRightGorrelTap,
    // bLeftGorrelTap, bEreveter in that order. Each routine fades, waits 0.5 s, runs its hook,
    // and leaves the search mode open.
    eng::Routine scGoToRouka();        // into the sub-view the flags name
    eng::Routine scBackToRouka();      // back to the corridor; clears the flag
    eng::Routine scGoToKenkyusitu();   // the laboratory's fade in place
    eng::Routine scBackToKenkyusitu();
    void chkRouyaBackBtnOn();   // view 9's "back" as the search mode opens, unless locked
    void chkRouyaBackBtnOff();  // hidden again as it closes
    void chkLeft();             // the right row shows "left/back"
    void chkRight();            // the left row flips "right/back"
    void reopenSearchMode();    // close then open the search mode, silently
    void setCorridorPlaceLabel(int iLine);  // line of "CSV/placename" on the place label
    static void describeCorridor(eng::ClassBuilder<StgBase>& b);

    // ---- Footer menu, search, file and menu (StgBase_footer.cpp, StgBase_search.cpp,
    //      StgBase_file.cpp) ---------------------------------------------------------------
    // Footer buttons: [panel, sound], panel "File", "Search", "Move" or "Menu"; "SoundOn"
    // plays the button's sound, anything else is silent.
    void openFooterMenu(const eng::Args& strArrArgs);
    void closeFooterMenu(const eng::Args& strArrArgs);  // "File", "Search" or "Move"
    void initFooterMenu();                              // shows the footer
    void setButtonColorGray();                          // Search and Move grey, no taps
    void setButtonColorDefult();                        // each back where the stage allows it
    void setMenuButtonColorGray();
    // Called by the talk end: reopens the panel a talk closed, unless a fade, a question, a
    // route out or the footer lock follows. A flag whose conditions fail waits for the next end.
    void setEndFooterMenu(const std::string& strFadeTime, const std::string& strQuestion,
                          const std::string& strDicNum);
    void setFooterBtnParam(int iNowBgNumber);  // no caller
    void chkFileMenuOverRayDepth();            // 89 during a talk or with the move menu, else 60
    void setTwpItem();                         // slides the file panel in
    void setTwaItemTag(eng::ObjRef goTagetMenu, const std::string& strMenuName);  // no caller
    eng::Routine scMenuOpen();
    void closeMenuPopUp();
    // Search mode.
    eng::Routine scSearchMenuOpen();
    bool isCloseSearchMenu();  // true when the mode was on
    void chkChangeViewBtn();   // views 3, 5, 11, 19: the "changeView" button flips
    // File.
    eng::Routine scFileMenuOpen();
    void isCloseFileMenu();
    void initTeijiFileBar();   // the tab bar at a talk's start
    void setFileItemBtn();
    void setFileCharaBtn();
    void openFileChange(const eng::Args& strArrArgs);  // [item key, sound]: plain or detail picture
    void openFileChangeOpt(const std::string& strTargetItem);
    void openFileDetail(const eng::Args& strArrArgs);  // [item key]
    void openFileDetailOpt(const std::string& strTargetItem);
    void closeDetailItem();
    void resetArchiveItemDetaili();
    void setTeijiFileMenu(const std::string& strTargetChara, const std::string& strDicNum);
    static void describeFooter(eng::ClassBuilder<StgBase>& b);

    // ---- Characters (StgBase_chara.cpp) --------------------------------------------------
    // Row operations, in the order the talk engine calls them for every row.
    void setFullBody(const std::string& strCharaNum);  // shows the body, atlases, eye sprite
    void setBody(const std::string& strCharaNum);
    void setFace(const std::string& strFaceNum, const std::string& strCharaNum);
    void resetChara(const std::string& strCharaNum);   // "" clears; a new character fades in
    void setNameLabelandColor(const std::string& strSpeakerNum);
    // Standing character and talk end.
    void resetStandChara();
    void chkEndStandChara();
    void chkCharaTap(const std::string& strTalkingCharaNum, const std::string& strDicNum);
    bool isCharaStand() const { return bCharaStandBg; }
    eng::Routine scFadeAfterStand(std::string strFadeType, std::string strCharaNum);
    void setCharaNameForText(const std::string& strCharaName);  // "char1".."char12" -> "%"

    // ---- Gauge (StgBase_gauge.cpp) -------------------------------------------------------
    // Run index of the stage played (1..7 in a run, 1 before it, 7 after; 0 outside chapters
    // 2, 3 and 5), kept in AppManager.iChallengeJINMON2/3/5 at start-up step 9.
    void setJINMONStatus(int iChapter);
    int ctrlJINMONStatus();
    // Start hook of interrogation stages: shows the gauge, restores the previous stage's save
    // (a stored 0.0 or none keeps the scene's fill).
    void setPowerGauge();
    void setSavePower();      // the shown fill, rounded, under setPrefsJINMON(), saved at once
    void allKaifukuJinmon();  // the run's saved gauges so far := 1.0 (ending and game-over routes)
    std::string setPrefsJINMON();  // "fJINMON_" + chapter + "_" + stage of the stage played
    // Talk-end step with column 7: settles a reserved drop ("good" after a right answer, else
    // "miss") and reserves the new one. bPowerValueLock skips it once.
    void setPowerValue(const std::string& strValue);
    void setPowerDownReserve(const std::string& strValue);  // shown fill lowered, loss checked
    void setChkPower();    // logic fill (rounded) at 0: bGameOver, Menu greyed
    // The empty-gauge check of a tap that would advance a talk (a Next row or the End row):
    // true when the gauge had run out; the tap then does not advance the talk.
    bool chkGaugeLossOnTap();
    bool setChkEndType();  // opens the stage's losing talk; true when it did
    eng::Routine scChkPower();  // by name: 1 s, then the chapter's bad end
    eng::Routine scChkKaifuku(int iChapter, int iNextStg);  // "good" at once, 2 s, result route
    // Values whose text form is longer than three characters go to two decimals, halves to
    // even (0.2999999 -> 0.3, 0.004 -> 0); shorter ones are kept. The second always rounds.
    static float setMarumeProccese(float fValue);
    static float setValueRounding(float fValue);
    // Effect codes "good"/"good2" (with or without the panel) and "miss"; nothing without a
    // reserved drop.
    void setEffectGood(bool bPanel);
    void setEffectMiss();
    bool reservedDrop(float& fDrop) const;
    static void describeGauge(eng::ClassBuilder<StgBase>& b);

    // ---- Effects (StgBase_effects.cpp) ---------------------------------------------------
    // Column 5 of every row shown; codes outside the table and "" do nothing.
    void setEffect(const std::string& strEffect);
    void startFlash(const std::string& strFlashName);  // "Effect/" + name in the middle layer
    void startQuake();  // camera shake along x for 0.5 s
    void startQuake(float fAmplitude, float fInterval);  // interval unused
    void startVibe();   // reads "iVibeMode"; never vibrates
    // Flashback film: talk ends arm a start or end, talk-end fades apply one at a time.
    void chkKaisou(const std::string& strEffect);
    void chkKaisou();
    void setKaisouStart();
    void setKaisouAsyuStart();
    void setKaisouEnd();
    void chkKaisouText();  // start-up step 8: "sk"/"swk" in talk 1's first row
    // Earthquake of the current view (goBg); nothing without one. status is unused.
    void earthQuake(bool bOn, bool bSound, const std::string& strStatus);
    void chkQuakeText();  // start-up step 11: "sq"/"sqs" in talk 1's first row
    void chkQuake(const std::string& strEffect);  // after a view move: "eq_auto"/"eqs_auto" stop it
    void setUpQuake();
    void quakeOn(bool bSound);
    void quakeOff();

    // ---- Items, people, file (StgBase_items.cpp, StgBase_itemtap.cpp) --------------------
    void cacheItemManager();  // GC_ItemManager, at creation
    void initHaveItem();      // start-up step 6: the chapter's and stage's starting items
    void initCharaAdd();      // start-up step 7: the people met so far
    // Icons of the file, one per list entry at the grid position of its index. An index past
    // the grid's 15 positions has no place: that icon is not created (logged).
    void setItem(const std::string& strIconName, int iIconNum);
    void setItemBox();   // every icon (hidden ones too) replaced by the items tab's
    void setCharaBox();  // the same for the people tab
    // The file shows its entries 15 to a page (the grid's positions); with more than 15 its
    // page buttons "pageNext" and "pageBack" show and turn the pages, round the end.
    void fillFilePage(const std::vector<std::string>& listEntries);
    void setFilePageNext();
    void setFilePageBack();
    void setRemoveItemBox();     // no caller
    void initItemStatus();       // no caller
    void chkOffSelectItemHide();  // no caller
    eng::ObjRef zmItemObject();  // the open item zoom (ItemManager.goZmItem)
    // A tap on an icon: [entry name]. The six cases below are tried in order; each returns
    // true when it applied and has done its work.
    void selectItem(const eng::Args& strArrArgs);
    bool isFirstClickItem(const std::string& strName);
    bool isSecondClickDiffItem(const std::string& strName);
    bool isSecondClickSameItem(const std::string& strName);
    bool isZmFirstClickItem(const std::string& strName);
    bool isZmSecondClickDiffItem(const std::string& strName);
    bool isZmSecondClickSameItem(const std::string& strName);
    // Caption of a zoom from "CSV/item" or "CSV/chara" by the entry's number.
    void setZmItemText(const std::string& strName, eng::ObjRef goZoom);
    // The caption number of a person at that point of the story; switches the name panel.
    std::string chkCharaTextChange(int iChapter, int iStage, const std::string& strNum, eng::ObjRef goZoom);
    void destroyZmItem();                               // closes a zoom opened by tapping
    void destroyZmItemTalk(const eng::Args& strArrArgs);  // closes the zoom of a gain: [item]
    void setAfterItemUse(const std::string& strName);   // used up: icon, entry and selection go
    void destroyItemUse(const std::string& strName);    // the same, selection kept
    // A combination: both items used up (icons, entries, the open item zoom, the selection
    // flags), the result gained with its zoom, the icons laid out again.
    void combineItems(const std::string& strFirst, const std::string& strSecond, const std::string& strResult);
    // The zoom's Combine: the stage's own combining, and a line saying so when the stage does
    // nothing at all with the two items (no item used, no talk, no zoom changed).
    void combineFromZoom(const eng::Args& strArrArgs);
    bool* itemGetFlag(const std::string& strName);      // bItemNGet of a gain, else null
    // Pick-ups (StgBase_pickups.cpp): buttons that send ctrlGetItem [item]. Taken means held
    // now or gained earlier in this stage (its bItemNGet set).
    bool itemHeld(const std::string& strItem) const;
    bool itemTaken(const std::string& strItem);
    void hideTakenPickUps(const eng::ObjRef& goRoot);   // a view or zoom just built
    void hidePickUpsOf(const std::string& strItem);     // every shown pick-up of a gain
    bool refuseHeldGain(const std::string& strItem);    // true (logged) for an item held
    void selectIcon(const std::string& strName);        // frame shown, selection set
    void openItemZoom(const std::string& strName);      // zoom, caption, "batu" to destroyZmItem
    static void describeItems(eng::ClassBuilder<StgBase>& b);

    // ---- Zoom views (StgBase_zoom.cpp) ---------------------------------------------------
    void setBgZm(const std::string& strZoomName);  // "Still/" + name in the middle layer
    void resetBgZm(const eng::Args& strArrArgs);   // ["SoundOn"] plays "cancel"; dials to 0
    static void describeZoom(eng::ClassBuilder<StgBase>& b);

    // ---- Pop-ups, help, hints, tickets (StgBase_popups.cpp) ------------------------------
    // Message pop-ups: [name, common line]. "Review" and "ReviewAfter" always open; any other
    // name leads to the my page during a side story or an ending, else closes the open one
    // ("TyuudanTyuui" then opens its own).
    void setPopUp(const eng::Args& args);
    void resetPopUp();
    void closePopUp(const eng::Args& args);  // [name]: closes that object's parent
    // Help pages.
    void showHelpPopUp();
    void showHelp();
    void showHelpFromSerch();
    void closeHelp();
    void setNextHelp(const eng::Args& args);  // [page count, page set]
    void setNextHelpFromSearch();
    void setBackHelp();
    void closeHelpPopUp();
    void closeHelpPopUpSetting();
    // Hints: the hint article, and the walkthrough page for one ticket.
    void setHintBtn();
    void showHintPopUp();
    void closeHintPopUp();
    eng::Routine scShowMovie();
    void moveAppGetLinkHint();
    void moveAppGetLinkAns();
    bool chkTicketNum();  // spends a free ticket, else a stock one; false when none is left
    // A hint or walkthrough page shown in the game ("Common/HintPage"), and its close button.
    void showHintPage(const std::string& strText);
    void closeHintPage();
    void showMovieAfter();          // no caller
    void ctrlPopUpAfterMovieCM();   // no caller
    // Header tickets.
    void setTicket();       // start-up step 12
    void setTicketStock();  // start-up step 13
    std::string makeTotalTicket() const;
    std::string makeTotalTicketForGui();
    void closeHelpPages(bool bCallHook);  // closes the open set; the counter back to 1
    static void describePopups(eng::ClassBuilder<StgBase>& b);

    // ---- Cards, dials, hands (StgBase_cards.cpp) -----------------------------------------
    void setGallaryStatus();  // start-up step 5
    // Against the status read at stage start: a card written later in the stage is not seen.
    bool chkGallaryHaveStatus(int iTargetCardNum, const std::string& strCardKind) const;
    void sGalleryCardGeted(const std::string& strTargetCharaName, int iCharaNum);  // analytics
    void InitDaiyaruCounter();
    void InitRotate();
    void setTyousinBtn();  // long hand
    void setTansinBtn();   // short hand
    void openHankati();
    void turnHand(float& fAngle, const std::string& strHandPath);  // one button press
    static void describeCards(eng::ClassBuilder<StgBase>& b);

    // ======================================================================================
    // Fields by role.
    // ======================================================================================
    // Managers (cached at creation).
    eng::CompRef<GameManager> GC_GameManager;
    eng::CompRef<ItemManager> GC_ItemManager;

    // Script and tables. The talk table points at the script reader's single table once a
    // script is loaded (every later load replaces it), at an empty table of its own before.
    std::string taStgCsvFile;
    std::string taItemCsvFile;
    std::string taCharaCsvFile;
    std::string taPlaceNameCsvFile;
    std::string taCharaTapCsvFile;
    MyCSV::TalkList* dicTalkListStgBase = &noTalks_;
    MyCSV::Grid strStgLoadText;  // rows of the talk being shown
    std::vector<std::string> strStgTmpLoadText;
    MyCSV::Grid strStgTmpLoadAllText;
    LineTable strItemTmpLoadText;
    LineTable strCharaTmpLoadText;
    LineTable strPlaceTmpLoadText;
    LineTable strCharaTapTmpLoadText;
    std::string nl = "\n";  // the platform's line separator

    // Talk.
    eng::CompRef<TypingText> ttTypingText;
    bool bTalkingFlg = false;
    int iCtrlSkipNum = 0;
    bool bSkipflg = false;
    bool bAutoFadeMoveTalk = false;
    bool bEndFooterMenuLock = false;
    bool bItemViewTalk = false;
    std::string strBeforeCharaNum;
    std::vector<std::string> listStrBackLog;
    eng::ObjRef goTalkMenu;
    std::string strTalkingChara;
    bool bTalkingChara = false;
    bool bSearchModeTalking = false;
    bool bFileModeTalking = false;
    bool bReikaTalk = false, bTorimakiTalk = false, bKirisimaTalk = false, bAnasakuTalk = false;  // nothing sets them
    std::string strNaoyaTalkStatus = "0000";
    std::string strNagiTalkStatus = "0000";
    std::string strYamatoTalkStatus = "0000";
    std::string strHanauriTalkStatus = "0000";
    std::string strChiyoTalkStatus = "0000";
    std::string strHasimotoTalkStatus = "0000";
    std::string strRotensyouTalkStatus = "0000";
    std::string strMituruTalkStatus = "0000";

    // Questions, evidence, pointing.
    eng::ObjRef goQuestionMenu;
    std::string strQuestionText;
    std::string strDicNumQuestion;
    bool bQuestionAns = false;
    eng::ObjRef goWrongPoint;
    bool bTriggerPoint = false;
    bool bWrongModeQuestion = false;
    bool bTeijiPart = false;
    bool bTeijiFileMenuFirst = false;

    // Routes out.
    bool bLeaving = false;                      // a route out has begun
    std::string strLeavingRoute;                // the route that began it
    std::vector<std::string> listLeavingNext;   // routes it handed over to
    bool bScGoToResult = false;
    eng::ObjRef goEnding;
    eng::ObjRef goSceneFadeOut;

    // Audio.
    std::vector<std::string> listSoundBGM;
    std::vector<std::string> listSoundSE;
    std::string strBeforBGMName;

    // Views, moving, zooms, corridor.
    int iNowBg = 0;
    eng::ObjRef goBg;
    eng::ObjRef goStill;
    eng::ObjRef goStillEvent;
    eng::ObjRef goZmBg;
    eng::ObjRef goZmBg2;
    eng::ObjRef goFadeInOut;
    std::string strStillNameTmp;
    std::string strBgNameTmp;
    std::string strRoomName;
    bool bFirstShowPlaceBg01 = false, bFirstShowPlaceBg02 = false, bFirstShowPlaceBg03 = false,
         bFirstShowPlaceBg04 = false, bFirstShowPlaceBg05 = false, bFirstShowPlaceBg06 = false,
         bFirstShowPlaceBg07 = false, bFirstShowPlaceBg08 = false, bFirstShowPlaceBg09 = false,
         bFirstShowPlaceBg10 = false, bFirstShowPlaceBg11 = false, bFirstShowPlaceBg12 = false,
         bFirstShowPlaceBg13 = false, bFirstShowPlaceBg14 = false, bFirstShowPlaceBg15 = false,
         bFirstShowPlaceBg16 = false, bFirstShowPlaceBg17 = false, bFirstShowPlaceBg18 = false,
         bFirstShowPlaceBg19 = false, bFirstShowPlaceBg20 = false, bFirstShowPlaceBg21 = false,
         bFirstShowPlaceBg22 = false, bFirstShowPlaceBg23 = false, bFirstShowPlaceBg30 = false;
    MovePlaceList dicStrMovePossiblePlace;  // buttons in the order the stage adds places
    bool bMoveInPossible = false;
    bool bSerchInPossible = false;
    bool bMoveMenuOpen = false;
    bool bMoveViewBtn = false;
    int iCounter = 0;
    bool bMap1 = false;
    bool bMap2 = false;
    bool bRightGorrelTap = false;
    bool bLeftGorrelTap = false;
    bool bEreveter = false;
    bool bOriFlg = false;
    bool bLever1On = false;
    bool bLeverMove = false;
    bool bGoToRoukaBackLock = false;
    std::vector<FooterBtnData> C_FooterBtnData;  // nothing fills or reads it

    // Footer, search, file.
    bool bFileMenuOpen = false;
    bool bSearchMenuOpen = false;
    eng::ObjRef goDetailItem;
    bool bFirstDetailClick = false;

    // Characters.
    std::string strStandChara;
    bool bCharaStandBg = false;
    bool bNotCharaTap = false;
    bool bCharaNoStand = false;

    // Gauge.
    std::string strDamagePowerCommon;
    bool bPowerDownReserve = false;
    bool bPowerValueLock = false;
    bool bGameOver = false;
    bool bChkPower = false;
    bool bEndTypeFlg = false;
    bool bGood2Effect = false;

    // Effects.
    eng::ObjRef goEffect;
    eng::ObjRef goKaisouEffect;
    bool bKaisouEndFlg = false;
    bool bkaisouStartFlg = false;
    bool bKaisouAsyuEndFlg = false;
    bool bkaisouAsyuStartFlg = false;
    bool bQuakeStatus = false;
    eng::CompRef<eng::TweenPosition> twTmp;  // the quake tween of the view it was set up on
    eng::Vec3 vQuakeHomePos{};               // that view's own place, shaken around and restored
    eng::Vec3 vQuakeHomeScale{1, 1, 1};
    eng::ObjRef goGareki;

    // Items, people, file.
    std::vector<std::string> listStrItem;
    std::vector<std::string> listStrChara;
    eng::ObjRef goItem;
    eng::ObjRef goSelectItem;
    std::string strSelectItemName;
    std::string strItemNameForUse;
    bool bItem1Get = false, bItem2Get = false, bItem3Get = false, bItem4Get = false, bItem5Get = false,
         bItem6Get = false, bItem7Get = false, bItem8Get = false, bItem9Get = false, bItem10Get = false,
         bItem11Get = false, bItem12Get = false, bItem13Get = false, bItem14Get = false, bItem15Get = false,
         bItem16Get = false, bItem17Get = false, bItem18Get = false, bItem19Get = false, bItem20Get = false,
         bItem21Get = false, bItem22Get = false, bItem23Get = false, bItem24Get = false, bItem25Get = false,
         bItem26Get = false, bItem27Get = false, bItem28Get = false, bItem29Get = false, bItem30Get = false,
         bItem31Get = false, bItem32Get = false, bItem33Get = false, bItem34Get = false, bItem35Get = false,
         bItem36Get = false, bItem37Get = false, bItem38Get = false, bItem39Get = false, bItem40Get = false,
         bItem41Get = false, bItem42Get = false, bItem43Get = false, bItem44Get = false, bItem45Get = false,
         bItem46Get = false, bItem47Get = false, bItem48Get = false, bItem49Get = false, bItem50Get = false,
         bItem51Get = false, bItem52Get = false, bItem53Get = false, bItem54Get = false, bItem55Get = false,
         bItem56Get = false, bItem57Get = false, bItem58Get = false, bItem59Get = false, bItem60Get = false,
         bItem61Get = false, bItem62Get = false, bItem63Get = false, bItem64Get = false, bItem65Get = false,
         bItem66Get = false, bItem67Get = false, bItem72Get = false;
    int iFilePage = 0;  // the file page shown, from 0
    bool bItemDeleteGard = false;
    bool bItemWrongTalking = false;
    bool bDestroyZmItemTalking = false;
    // Set by a stage when closing the zoom of an item just gained starts no talk; the stage
    // then rewires the file menu's close button itself and clears it.
    bool bDestroyTalkNo = false;

    // Cards, dials, hands.
    eng::ObjRef goCardItem;
    eng::ObjRef goArchiveItem;
    eng::ObjRef goArchiveItemDetail;
    std::string strGalleryStatus;
    bool bCardItem1 = false, bCardItem2 = false, bCardItem3 = false, bCardItem4 = false, bCardItem5 = false,
         bCardItem6 = false, bCardItem7 = false, bCardItem8 = false, bCardItem9 = false;
    bool bCard2Item1 = false, bCard2Item2 = false, bCard2Item3 = false, bCard2Item4 = false,
         bCard2Item5 = false, bCard2Item6 = false, bCard2Item7 = false, bCard2Item8 = false,
         bCard2Item9 = false;
    int iDaiyaruCounterFour = 0;
    int iDaiyaruCounterThree = 0;
    int iDaiyaruCounterTwo = 0;
    int iDaiyaruCounterOne = 0;
    float fDaiyaruRotateThree = 0;
    float fDaiyaruRotateTwo = 0;  // short hand
    float fDaiyaruRotateOne = 0;  // long hand
    float fDaiyaruPositionThree = 0;
    float fDaiyaruPositionTwo = 0;
    float fDaiyaruPositionOne = 0;
    bool bDaiyaruOne = false, bDaiyaruTwo = false, bDaiyaruThree = false, bDaiyaruFour = false;
    bool bDaiyaruLockOpen = false;
    bool bDaiyaruLockOpen2 = false;
    bool bRadioLockOpen = false;  // the radio lock (clock hands) is open

    // Pop-ups, help, hints.
    eng::ObjRef goHelp;
    int iHelpCounter = 1;
    eng::ObjRef goPopUp;
    eng::ObjRef goHintPopUp;
    eng::ObjRef goHintPage;  // the page shown in the game, over the hint pop-up
    eng::ObjRef goMenuPopUp;

    // Scratch references: short-lived holders that many operations borrow and clear.
    eng::ObjRef goTmp;
    eng::ObjRef goTmp2;
    eng::ObjRef goTmp3;
    eng::ObjRef goTmp4;
    eng::CompRef<eng::BoxCollider> bcTmp;
    eng::CompRef<eng::TweenPosition> twpTmp;
    eng::CompRef<eng::TweenPosition> twpTmp2;
    eng::CompRef<eng::TweenColor> twcTmp;
    eng::CompRef<eng::TweenScale> twsTmp;
    eng::CompRef<eng::TweenAlpha> twaTmp;
    eng::CompRef<eng::TweenRotation> twrTmp;
    eng::CompRef<eng::Sprite> uisTmp;

private:
    // Script helpers (StgBase_script.cpp).
    bool loadTalkScript(const std::string& path);  // false: missing or refused, no talks
    void loadItemTable();
    void loadCharaTable();
    void loadPlaceNameTable();
    void loadCharaTapTable();
    void loadSharedTables();

    MyCSV::TalkList noTalks_;  // what the talk table shows before (or without) a script
};
