// My page: start-up, placing, the table and the stage flag strings.
#include "frontend/MypageManager.h"

#include <algorithm>
#include <charconv>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Network.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "stage/HolderPlacement.h"

ENG_DEFINE_COMPONENT(MypageManager)

#ifdef NDEBUG
bool MypageManager::bDebugTools = false;
#else
bool MypageManager::bDebugTools = true;
#endif

namespace {

// Index into the application's text table, not the my page's own; showOffline takes its notice
// from there.
constexpr int kLineNoNetwork = 73;

// A platform without a network service counts as offline.
bool networkReachable() {
    const eng::Network* net = eng::platform().network;
    return net && net->reachable();
}

// The ten stage strings: "sStage" + chapter + "_Comp" / "_Lock_Open".
int chapterOfStageKey(const std::string& key) {
    // The length test makes key[6] and substr(7) valid. "sStage3_Comp" has '3' at index 6 and
    // "_Comp" after it, giving 3; "sStage6_Comp" fails the range and "sStage12_Comp" leaves
    // "2_Comp", so both give 0.
    if (key.size() < 8 || key.rfind("sStage", 0) != 0) return 0;
    const int chapter = key[6] - '0';
    if (chapter < 1 || chapter > 5) return 0;
    const std::string rest = key.substr(7);
    return rest == "_Comp" || rest == "_Lock_Open" ? chapter : 0;
}

}  // namespace

void MypageManager::describe(eng::ClassBuilder<MypageManager>& b) {
    b.field("goTopObj", &MypageManager::goTopObj);
    b.field("goMiddleObj", &MypageManager::goMiddleObj);
    b.field("goBottomObj", &MypageManager::goBottomObj);
    b.field("goAllNotActive", &MypageManager::goAllNotActive);
    b.field("goSelectStagePopup", &MypageManager::goSelectStagePopup);
    b.field("goLock", &MypageManager::goLock);
    b.field("uilCompRate_Label", &MypageManager::uilCompRate_Label);
    b.field("uilRate_Label", &MypageManager::uilRate_Label);
    b.field("uilStageBtnCompIndex_Label", &MypageManager::uilStageBtnCompIndex_Label);
    b.field("uilStageBtnCompRate_Label", &MypageManager::uilStageBtnCompRate_Label);
    b.field("uisBtnShortStory", &MypageManager::uisBtnShortStory);
    b.field("goNotNetLabel", &MypageManager::goNotNetLabel);
    b.field("uilText", &MypageManager::uilText);
    b.field("goDebug", &MypageManager::goDebug);
    b.field("goDebug2", &MypageManager::goDebug2);
    b.field("goTicketGaugePoint", &MypageManager::goTicketGaugePoint);
    b.field("goAM5", &MypageManager::goAM5);
    b.field("uiliStockTicketNo", &MypageManager::uiliStockTicketNo);
    b.field("goOptionBtn", &MypageManager::goOptionBtn);
    b.field("goOptionBtn2", &MypageManager::goOptionBtn2);
    // Stage selection.
    b.method("popUpObj", &MypageManager::popUpObj);
    b.method("closePopupObj", &MypageManager::closePopupObj);
    b.method("confirmHint", &MypageManager::confirmHint);
    // Data-transfer screens.
    b.method("chkErrorCode", &MypageManager::chkErrorCode);
    b.method("copyMoji", &MypageManager::copyMoji);
    // Stage entry; the two ticket redraws are also sent by the network-time component.
    b.method("ctrlGameStart", &MypageManager::ctrlGameStart);
    b.method("startGame", &MypageManager::startGame);
    b.method("startGameNonTicket", &MypageManager::startGameNonTicket);
    b.method("popupConfirmTicketUse", &MypageManager::popupConfirmTicketUse);
    b.method("goToNextScene", &MypageManager::goToNextScene);
    b.method("setTicket", &MypageManager::setTicket);
    b.method("setTicketStock", &MypageManager::setTicketStock);
    // Gifts, information, reset, scene moves and debug tools.
    b.method("chkPresentBtn", &MypageManager::chkPresentBtn);
    b.method("ctrlSnsPresent", &MypageManager::ctrlSnsPresent);
    b.method("ctrlTwitterPresent", &MypageManager::ctrlTwitterPresent);
    b.method("setKansyaPresent", &MypageManager::setKansyaPresent);
    b.method("addPresentTicket", &MypageManager::addPresentTicket);
    b.routine("scTimeLagPop", &MypageManager::scTimeLagPop);
    b.routine("scTimeLagPopSNS", &MypageManager::scTimeLagPopSNS);
    b.routine("scInfoPopUp", &MypageManager::scInfoPopUp);
    b.method("openADurl", &MypageManager::openADurl);
    b.method("openURL", &MypageManager::openURL);
    b.method("confirmReset", &MypageManager::confirmReset);
    b.method("resetClearData", &MypageManager::resetClearData);
    b.method("closeLoginPop", &MypageManager::closeLoginPop);
    b.routine("scGoToScene", &MypageManager::scGoToScene);
    b.routine("scGoToSSStory", &MypageManager::scGoToSSStory);
    b.routine("scGoToZebApp", &MypageManager::scGoToZebApp);
    b.method("reStartThisScene", &MypageManager::reStartThisScene);
    b.method("debugAllKaihou", &MypageManager::debugAllKaihou);
    b.method("debugAllSyokika", &MypageManager::debugAllSyokika);
}

void MypageManager::awake() {
    // Without a settings service the address stays empty.
    if (const eng::Settings* settings = eng::platform().settings) strAD_URLAndroid = settings->text("otherGamesPage");
}

void MypageManager::start() {
    AppManager* app = AppManager::instance();
    // The helpers called from here on, such as setParrentObj, stageCount, addStr and
    // setChallengeGameNum, use these two instances without testing them, so this check has to stay
    // ahead of them.
    if (!app || !PPManager::instance()) {
        eng::Log::write("MypageManager: the application object or the save data is missing; the my page stays still");
        return;
    }
    // Pop-ups of other components find the holder even on the still, offline screen.
    setParrentObj();
    // Entering the hub ends any side story or ending run still marked, also one left
    // through a game over.
    app->bSSFlg = false;
    app->bEndingFlg = false;
    // Offline the page stops here: no first-run defaults are written, no sounds are registered and
    // the text table is not loaded.
    if (!networkReachable()) return showOffline(*app);
    // writeFirstRunDefaults stores iFirstKidou as 1, so later visits skip it.
    if (saveStore().getInt("iFirstKidou") == 0) writeFirstRunDefaults();
    // The tickets show what the store holds; a time answer that refills them redraws later.
    setTicket();
    setTicketStock();
    chkPresentBtn();
    if (bDebugTools) {
        if (goDebug) goDebug->setActive(true);
        if (goDebug2) goDebug2->setActive(true);
    }
    // The volumes must be read before registerSounds, which passes them on with each sound, and
    // the sounds must be registered before startTitleMusic plays one of them.
    fBGMVolme = saveStore().getFloat("fBGMVolume", 1.0f);
    fSEVolme = saveStore().getFloat("fSEVolume", 1.0f);
    registerSounds();
    startTitleMusic();
    if (uisBtnShortStory) uisBtnShortStory->spriteName = "button_ss_mypage_on";
    app->strBGMName.clear();
    setGalleryCsvData();
    setChallengeGameNum();
}

// The still screen: the notice over the page and every button under it inert.
void MypageManager::showOffline(AppManager& app) {
    if (uilText) uilText->text = MyCSVLoad::_TextReplacement(app.strAppManagerLoadText[kLineNoNetwork], '@');
    if (goNotNetLabel) goNotNetLabel->setActive(true);
    if (goAllNotActive) goAllNotActive->setActive(true);
}

void MypageManager::writeFirstRunDefaults() {
    for (const char* kind : {"_Comp", "_Lock_Open"})
        for (int chapter = 1; chapter <= 5; ++chapter) {
            const std::string key = "sStage" + std::to_string(chapter) + kind;
            // A string that already exists is kept, so running the defaults again does not wipe
            // stage progress. A new one gets one '0' per stage: a chapter with three stages gets
            // "000".
            if (!saveStore().hasKey(key)) addStr(stageCount(chapter), "0", key);
        }
    PPManager* pp = PPManager::instance();
    // The vibration flag goes in without a save of its own: the writes below carry it.
    saveStore().setInt("iVibeMode", 1);
    pp->saveAmazonAndKilnLocal("iStockTicketNo", 0);
    pp->saveAmazonAndKilnLocal("iNowTicketNo", 5);
    // Written last on purpose: if the run is interrupted earlier, iFirstKidou is still 0 and the
    // next start goes through the defaults again.
    pp->saveAmazonAndKilnLocal("iFirstKidou", 1);
}

// The names registered here are the ones startTitleMusic and playSE ask for. The effects get the
// effect volume and "title" the music volume.
void MypageManager::registerSounds() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    for (const char* name : {"button", "startbutton", "pera", "cancel", "get"})
        audio->_SetData(name, enumSoundType::SE, false, fSEVolme, false);
    audio->_SetData("title", enumSoundType::BGM, false, fBGMVolme, true);
}

void MypageManager::startTitleMusic() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    // The title music takes over from whichever track another scene left playing. If "title"
    // itself is still sounding and neither of the others is, no branch plays it, so it continues
    // without a restart.
    if (audio->isPlaySound("gallery")) {
        audio->_StopEffect("gallery", 2.0f);
        audio->_Play("title");
    }
    if (audio->isPlaySound("jinari")) {
        audio->_StopEffect("jinari", 2.0f);
        audio->_Play("title");
    } else if (!audio->isPlaySound("title")) {
        audio->_Play("title");
    }
}

void MypageManager::setParrentObj() { AppManager::instance()->goMiddleObj = goMiddleObj; }

void MypageManager::setGalleryCsvData() {
    // A missing file and an empty one are treated alike: the problem is logged and the page goes
    // on, with cell returning "" for lines the table does not have.
    taMypageCsvFile = eng::world().resources().readText("CSV/mypage").value_or("");
    if (taMypageCsvFile.empty()) eng::Log::write("MypageManager: the table CSV/mypage is missing; the lists show no names");
    strMypageLoadText = MyCSVLoad::SplitCsvGrid(taMypageCsvFile);
}

void MypageManager::setChallengeGameNum() {
    AppManager& app = *AppManager::instance();
    // The defaults are text, as the store keeps these values as strings. With nothing stored, both
    // chapters become 1 and both stages 0; text that is not a number becomes 0.
    app.iChallengeChapter = stageNumber(saveStore().getString("sPlayingGameChapter", "1"));
    app.iChallengeStgNum = stageNumber(saveStore().getString("sPlayingGameStg", "0"));
    app.iNextChapter = stageNumber(saveStore().getString("sNextChapter", "1"));
    app.iNextStgNum = stageNumber(saveStore().getString("sNextStg", "0"));
}

int MypageManager::getPPcountInKey(const std::string& key) {
    if (saveStore().hasKey(key)) {
        // cCharArray is shared: each call replaces it, so the characters have to be used before
        // the next count.
        cCharArray = saveStore().getString(key);
    } else if (const int chapter = chapterOfStageKey(key)) {
        // addStr stores the new string and also leaves it in cCharArray, so the count below runs
        // on zeros and returns 0.
        addStr(stageCount(chapter), "0", key);
    } else {
        // Emptied so that the characters of an earlier key are not counted for this one.
        cCharArray.clear();
    }
    // Other characters are not counted: "11020" gives 2.
    return int(std::count(cCharArray.begin(), cCharArray.end(), '1'));
}

// Repeats ch n times, stores the result under key and leaves it in cCharArray. With n at 0 or
// below an empty string is stored.
void MypageManager::addStr(int n, const std::string& ch, const std::string& key) {
    std::string value;
    for (int i = 0; i < n; ++i) value += ch;
    PPManager::instance()->saveAmazonAndKilnLocal(key, value);
    cCharArray = value;
}

int MypageManager::countAllClearStageNo() {
    int sum = 0;
    // Goes through getPPcountInKey, so missing chapter strings are created on the way and
    // cCharArray ends up holding chapter 5's.
    for (int chapter = 1; chapter <= 5; ++chapter) sum += getPPcountInKey("sStage" + std::to_string(chapter) + "_Comp");
    return sum;
}

bool MypageManager::ctrlStageBtnOpen(const std::string& key) {
    // Unlike getPPcountInKey, this neither creates a missing key nor touches cCharArray. "2000"
    // counts as open, while "0111" and an empty string do not.
    if (!saveStore().hasKey(key)) return false;
    const std::string value = saveStore().getString(key);
    return !value.empty() && value[0] != '0';
}

eng::ObjRef MypageManager::setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj) {
    // setPos selects among the page's three holders. The result replaces what goObj held and is
    // returned too, so callers can test it directly.
    goObj = holders::place(path, setPos, goTopObj, goMiddleObj, goBottomObj);
    return goObj;
}

void MypageManager::setObj(const std::string& path, const std::string& setPos) {
    setObj(path, setPos, goTmp);
    // goTmp served only as the output argument; emptying it keeps it from referring to the placed
    // object afterwards.
    goTmp = {};
}

void MypageManager::popUpOverRay(int depth, eng::ObjRef& goObj) {
    // Without an overlay there is no sprite to set a depth on, and goObj is left empty.
    if (!setObj("Common/OverRay", "Middle", goObj)) return;
    if (auto* sprite = goObj->getComponent<eng::Sprite>()) sprite->depth = depth;
}

std::string MypageManager::cell(int line, int column) const {
    // Negative numbers are rejected before the casts, which would turn them into huge indexes. The
    // column is checked against its own row, since rows may differ in length.
    if (line < 0 || column < 0 || std::size_t(line) >= strMypageLoadText.size()) return "";
    const auto& row = strMypageLoadText[std::size_t(line)];
    return std::size_t(column) < row.size() ? row[std::size_t(column)] : "";
}

int MypageManager::stageNumber(const std::string& text) {
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Accepted only if the number fills the whole text: "12" gives 12, while "3a" stops at the "a"
    // and becomes 0 with a log line. An empty text also gives 0 but is not logged. A minus sign is
    // accepted, so callers may get a negative value.
    if (err == std::errc() && end == text.data() + text.size()) return value;
    if (!text.empty()) eng::Log::write("MypageManager: \"" + text + "\" is no stage number; reading 0");
    return 0;
}

int MypageManager::stageCount(int chapter) {
    const AppManager& app = *AppManager::instance();
    switch (chapter) {
        case 1: return app.iStage1_Count;
        case 2: return app.iStage2_Count;
        case 3: return app.iStage3_Count;
        case 4: return app.iStage4_Count;
        case 5: return app.iStage5_Count;
        // An unknown chapter has no stages, so a string built from this count is empty.
        default: return 0;
    }
}

void MypageManager::playSE(const std::string& name) {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

std::string MypageManager::commonLine(int line) {
    // Reads the application's shared table, whereas cell reads the my page's own. The index is
    // passed on unchecked, so line has to exist there.
    return MyCSVLoad::_TextReplacement(AppManager::instance()->strAppManagerLoadText[line], '@');
}

void MypageManager::setText(const eng::ObjRef& root, const std::string& path, const std::string& text) {
    eng::ObjRef obj = root ? root->findChild(path) : eng::ObjRef{};
    auto* label = obj ? obj->getComponent<eng::Label>() : nullptr;
    // A missing root, child or label ends in the same log line with the path, and nothing else is
    // changed.
    if (!label) return eng::Log::write("MypageManager: no label at " + path);
    label->text = text;
}

void MypageManager::wire(const eng::ObjRef& root, const std::string& path, const std::string& method,
                         const eng::Args& args) {
    // goTmp is overwritten on each call, so a caller cannot keep an object of its own in it across
    // wire.
    goTmp = root ? root->findChild(path) : eng::ObjRef{};
    if (!goTmp) return eng::Log::write("MypageManager: no button at " + path);
    // The handler travels as text to the scene's manager object, so method has to match a name
    // registered in describe, not merely a C++ function.
    MyMethod::setBm(goTmp, method, MyDT::EnumBtnTarget::SceneManager, args, false);
}
