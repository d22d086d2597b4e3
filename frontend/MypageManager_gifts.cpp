// My page: the gift campaign, information pop-ups, the other-games advert, the clear-data
// reset, the moves to other scenes and the debug-build tools.
#include <charconv>
#include <string>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/NativeServices.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "frontend/MypageManager.h"

namespace {

// Hands out gift tickets and runs the page's smaller actions: information windows, web pages, the
// clear-data reset, faded moves to other scenes and the debug tools. Each gift has a saved flag
// that becomes 1 once it is given, and the buttons are greyed, swapped or hidden from those flags.
// The share gift spans two calls: ctrlSnsPresent arms bSNSButton, and onApplicationPause pays out
// when the game comes back to the front. Scene moves share beginLeaving for the fade, followed by
// a wait of the same length.
constexpr int kLineGiftInfo = 59;
constexpr int kLineGiftCaution = 60;
constexpr int kLineCampaign = 68;
constexpr int kLineThanks = 69;
constexpr int kLineThankYouGift = 78;
constexpr int kThankYouTickets = 15;

// A gift counts as given only at exactly 1.
bool given(const char* key) { return saveStore().getInt(key) == 1; }
bool bothCampaignGiftsGiven() { return given("iPresentKyouyu") && given("iPresentTwitter"); }

void openPage(const std::string& url) {
    // Without native services the request is dropped silently.
    if (eng::NativeServices* native = eng::platform().native) native->openUrl(url);
}

std::string setting(const char* key) {
    const eng::Settings* settings = eng::platform().settings;
    // Missing settings give an empty text, so callers need no null check of their own.
    return settings ? settings->text(key) : "";
}

// The default share of the social component.
void share() {
    if (eng::ObjRef social = eng::world().findWithTag("SocialManager")) eng::world().sendMessage(social, "call_SNS_Default");
    else eng::Log::write("MypageManager: no social component; nothing is shared");
}

void greyOut(const eng::ObjRef& popup, const std::string& button) {
    // A missing pop-up or button ends the call early, which lets openCampaign use it without
    // checking the layout.
    eng::ObjRef btn = popup ? popup->findChild(button) : eng::ObjRef{};
    if (!btn) return;
    MyMethod::ctrlChild(btn, "Lock", true);
    // The tint is 120 / 255, about 0.47 on each colour channel, with full opacity.
    if (auto* sprite = btn->getComponent<eng::Sprite>()) sprite->color = eng::Color{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};
    // A gift already given cannot be taken again from the locked button.
    if (auto* collider = btn->getComponent<eng::BoxCollider>()) collider->setEnabled(false);
}

}  // namespace

// --- Gift buttons and the campaign ------------------------------------------------------------

void MypageManager::chkPresentBtn() {
    // The option button changes only when both gifts are given: "Present" gives way to the two
    // separate buttons. closeGiftPopUp calls this after a campaign window closes, so a gift just
    // taken shows at once.
    if (bothCampaignGiftsGiven() && goOptionBtn) {
        MyMethod::ctrlChild(goOptionBtn, "Present", false);
        MyMethod::ctrlChild(goOptionBtn, "kyouyu", true);
        MyMethod::ctrlChild(goOptionBtn, "orvel", true);
    }
    if (given("iKansyaPresent") && goOptionBtn2) MyMethod::ctrlChild(goOptionBtn2, "Present", false);
}

void MypageManager::openCampaign() {
    playSE("button");
    if (!setObj("Common/Kyanpen", "Middle", goPopUp)) return;
    setText(goPopUp, "Window/Label1", commonLine(kLineCampaign));
    // Each button is locked by its own flag, so one gift can still be taken after the other.
    if (given("iPresentKyouyu")) greyOut(goPopUp, "Window/Label1/Btns/kyouyu");
    if (given("iPresentTwitter")) greyOut(goPopUp, "Window/Label1/Btns/orvel");
}

void MypageManager::ctrlSnsPresent() {
    playSE("button");
    // With both gifts given this is a plain share: the pop-up stays as it is and no gift is armed.
    if (bothCampaignGiftsGiven()) return share();
    MyMethod::setDestroyObj(goPopUp);
    goPopUp = {};
    share();
    // The gift follows the return to the game, once.
    bSNSButton = !given("iPresentKyouyu");
}

void MypageManager::onApplicationPause(bool paused) {
    // Pausing itself does nothing; only a return with the flag armed pays. The flag is dropped at
    // the end, so further returns give no second ticket.
    if (paused || !bSNSButton) return;
    startRoutine("scTimeLagPopSNS");
    addPresentTicket();
    PPManager::instance()->saveAmazonAndKilnLocal("iPresentKyouyu", 1);
    bSNSButton = false;
}

void MypageManager::ctrlTwitterPresent() {
    playSE("button");
    const std::string page = setting("makerMicroblogPage");
    if (bothCampaignGiftsGiven()) return openPage(page);
    // Read before the flag is saved below. Reading it afterwards would always find the gift given,
    // and neither the ticket nor the thanks would follow.
    const bool due = !given("iPresentTwitter");
    if (due) addPresentTicket();
    MyMethod::setDestroyObj(goPopUp);
    goPopUp = {};
    PPManager::instance()->saveAmazonAndKilnLocal("iPresentTwitter", 1);
    openPage(page);
    // The thanks come only with a ticket. On a repeat visit the page still opens, without the
    // pop-up.
    if (due) startRoutine("scTimeLagPop");
}

eng::Routine MypageManager::scTimeLagPop() {
    // The blocker covers the page during the 0.7 second wait, so no other button can be pressed
    // before the thanks appear.
    if (goAllNotActive) goAllNotActive->setActive(true);
    co_await eng::seconds(0.7);
    if (goAllNotActive) goAllNotActive->setActive(false);
    if (!setObj("Common/ThankPopUp", "Middle", goPopUp)) co_return;
    // Closing under the name "Kyanpen" makes closeGiftPopUp refresh the gift buttons as well.
    wire(goPopUp, "PopUp/HintBtn", "closePopupObj", {"Kyanpen"});
    setText(goPopUp, "PopUp/Label", commonLine(kLineThanks));
}

eng::Routine MypageManager::scTimeLagPopSNS() {
    if (goAllNotActive) goAllNotActive->setActive(true);
    co_await eng::seconds(0.7);
    if (goAllNotActive) goAllNotActive->setActive(false);
    // Works like scTimeLagPop but keeps its window in goPopUpSNS, so it does not replace what
    // goPopUp holds. The closing name differs to match.
    if (!setObj("Common/ThankPopUpSNS", "Middle", goPopUpSNS)) co_return;
    wire(goPopUpSNS, "PopUp/HintBtn", "closePopupObj", {"KyanpenSNS"});
    setText(goPopUpSNS, "PopUp/Label", commonLine(kLineThanks));
}

void MypageManager::setKansyaPresent() {
    if (setObj("Common/Info2", "Middle", goInfo)) {
        setText(goInfo, "Img/ThanksMsg", commonLine(kLineThankYouGift));
        setText(goInfo, "Img/Tyui", commonLine(kLineGiftCaution));
    }
    // Once only: the button is gone afterwards, and a stray second call gives nothing.
    if (!given("iKansyaPresent")) ctrlAdTicket(kThankYouTickets);
    PPManager::instance()->saveAmazonAndKilnLocal("iKansyaPresent", 1);
    if (goOptionBtn2) MyMethod::ctrlChild(goOptionBtn2, "Present", false);
}

void MypageManager::addPresentTicket() { ctrlAdTicket(1); }

void MypageManager::ctrlAdTicket(int n) {
    if (saveStore().hasKey("iStockTicketNo"))
        PPManager::instance()->saveAmazonAndKilnLocal("iStockTicketNo", saveStore().getInt("iStockTicketNo") + n);
    // The label is redrawn from the saved count, not from n, so it shows what is stored.
    setTicketStock();
}

// --- Information and the advert ------------------------------------------------------------

eng::Routine MypageManager::scInfoPopUp() {
    // Keeps the page blocked for half a second, then plays the sound and opens the window before
    // releasing it.
    if (goAllNotActive) goAllNotActive->setActive(true);
    co_await eng::seconds(0.5);
    if (AudioManager* audio = AudioManager::instance()) {
        // The sound is loaded at the current effect volume before it is played; with no audio
        // manager the window still opens.
        audio->_SetData("get", enumSoundType::SE, false, fSEVolme, false);
        audio->_Play("get");
    }
    if (setObj("Common/Info", "Middle", goInfo)) {
        setText(goInfo, "Img/ThanksMsg", commonLine(kLineGiftInfo));
        setText(goInfo, "Img/Tyui", commonLine(kLineGiftCaution));
    }
    if (goAllNotActive) goAllNotActive->setActive(false);
}

void MypageManager::openADurl() { openPage(strAD_URLAndroid); }

void MypageManager::openURL(const eng::Args& address) {
    playSE("button");
    openPage(address[0]);
}

// --- Clear-data reset ----------------------------------------------------------------------

void MypageManager::confirmReset() {
    playSE("button");
    if (setObj("Mypage/Confirm_ResetData", "Middle", goConfirm_ResetData))
        setText(goConfirm_ResetData, "Window/Label", MyCSVLoad::_TextReplacement(cell(5, 0), '@'));
}

void MypageManager::resetClearData() {
    // Only the completion strings are zeroed. The lock strings stay, so chapters and stages
    // already opened remain open.
    setStageStrings('0', false);
    if (goConfirm_ResetData) {
        setText(goConfirm_ResetData, "Window/Label", MyCSVLoad::_TextReplacement(cell(6, 0), '@'));
        // The same window turns from question to result: Yes and No go, leaving Close, so the
        // reset cannot be confirmed twice.
        MyMethod::ctrlChild(goConfirm_ResetData, "Window/Btns/No", false);
        MyMethod::ctrlChild(goConfirm_ResetData, "Window/Btns/Yes", false);
        MyMethod::ctrlChild(goConfirm_ResetData, "Window/Btns/Close", true);
    }
    // Closing and reopening the chapter list makes openChapterList count again; otherwise it would
    // keep showing the rates from before the reset.
    closePopupObj({"SelectStage"});
    popUpObj({"SelectStage"});
}

// Every chapter's completion string (and with lockToo its lock string) as all `c`.
void MypageManager::setStageStrings(char c, bool lockToo) {
    PPManager& pp = *PPManager::instance();
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // One character per stage: a chapter with 4 stages and '0' gives "0000". The length must
        // follow stageCount, because the flags are looked up by stage position.
        const std::string all(std::size_t(stageCount(chapter)), c);
        pp.saveAmazonAndKilnLocal("sStage" + std::to_string(chapter) + "_Comp", all);
        if (lockToo) pp.saveAmazonAndKilnLocal("sStage" + std::to_string(chapter) + "_Lock_Open", all);
    }
}

void MypageManager::closeLoginPop() {
    playSE("cancel");
    AppManager& app = *AppManager::instance();
    // The notice belongs to AppManager, so the reference is emptied there and not in this class.
    MyMethod::setDestroyObj(app.goLogin);
    app.goLogin = {};
}

// --- Moves to other scenes -------------------------------------------------------------------

eng::Routine MypageManager::scGoToScene(eng::Args args) {
    float seconds = 0;
    const std::string& text = args[1];
    // The whole text must be a number: "0.7" is accepted, while "", "0.7s" and "-1" are refused.
    // Checking the end pointer is what catches trailing characters, since from_chars stops at them
    // without an error.
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (err != std::errc() || end != text.data() + text.size() || seconds < 0) {
        eng::Log::write("MypageManager.scGoToScene: \"" + text + "\" is no number of seconds; staying here");
        co_return;
    }
    playSE("button");
    // Waits for the inner routine, so this one ends only after the scene change has been
    // requested.
    co_await eng::waitFor(startRoutine(leaveFor(args[0], seconds, goMiddleObj), "leaveFor"));
}

eng::Routine MypageManager::scGoToSSStory(std::string scene) {
    playSE("button");
    co_await eng::waitFor(startRoutine(leaveFor(scene, 0.7f, goMiddleObj), "leaveFor"));
}

eng::Routine MypageManager::scGoToZebApp(eng::Args args) {
    playSE("startbutton");
    AppManager& app = *AppManager::instance();
    // The story number and flag are set before the fade starts, so they are in place when "Game"
    // is loaded.
    app.iSSNum = stageNumber(args[0]);
    app.bSSFlg = true;
    // The holder is looked up by tag here instead of using goMiddleObj. If none is found,
    // beginLeaving skips the parenting and the move goes on.
    eng::ObjRef middle = eng::world().findWithTag("Middle");
    co_await eng::waitFor(startRoutine(leaveFor("Game", 3.0f, middle), "leaveFor"));
}

// Scene and holder are copies, because the caller's values may be gone by the time the wait ends.
eng::Routine MypageManager::leaveFor(std::string scene, float seconds, eng::ObjRef holder) {
    beginLeaving(seconds, holder);
    co_await eng::seconds(seconds);
    AppManager& app = *AppManager::instance();
    app.strLoadScene = scene;
    app.setMoveScene("Load");
}

void MypageManager::reStartThisScene() {
    // Goes straight to loading "Title", with no fade and no blocker.
    AppManager& app = *AppManager::instance();
    app.strLoadScene = "Title";
    app.setMoveScene("Load");
}

// --- Debug-build tools -------------------------------------------------------------------------

void MypageManager::debugAllKaihou() {
    // Marks every stage of the five chapters as both cleared and unlocked; without bDebugTools the
    // call does nothing.
    if (bDebugTools) setStageStrings('1', true);
}

void MypageManager::debugAllSyokika() {
    if (!bDebugTools) return;
    // Wipes the whole store, not just the stage strings, and saves at once so that the wipe is
    // written before the page is left.
    saveStore().deleteAll();
    saveStore().save();
    startRoutine("scGoToScene", eng::Args{"PreTitle", "0.7"});
}
