// Between-stages scene: accepting (ticket gate, spending, recording) and the closing fades.
#include <string>

#include "core/AppManager.h"
#include "core/LoadForGameManager.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "core/TicketConfirm.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/TweenAlpha.h"

namespace {

// Each of these is both the length of a fade and the wait before relay(), so the scene changes
// when the fade has run out.
constexpr float kStageFadeSeconds = 0.5f;
constexpr float kMyPageFadeSeconds = 1.5f;

// Goes through the scene "Load", which reads strLoadScene when it starts, so beginClosingFade must
// have set the target first.
void relay() { AppManager::instance()->setMoveScene("Load"); }

}  // namespace

void LoadForGameManager::goToNextScene(const eng::Args& strNextSceneName) {
    const eng::Args& a = strNextSceneName;
    // With no ticket at all no stage starts from here but a replay, a free one neither: the
    // open pop-up stays, and the player starts a free stage from the my page instead.
    const bool gated = a[0] != "MyPage" && !isCleared(a);
    // One ticket of either kind passes: counts of 0 and 1 go on, 0 and 0 return. Nothing is spent
    // here.
    if (gated && saveStore().getInt("iNowTicketNo") == 0 && saveStore().getInt("iStockTicketNo") == 0) return;
    startRoutine("scGoToNextScene", strNextSceneName);
}

// The argument is taken by value, so that `a` stays valid across the wait.
eng::Routine LoadForGameManager::scGoToNextScene(eng::Args strNextSceneName) {
    const eng::Args& a = strNextSceneName;
    PPManager* pp = PPManager::instance();
    std::string target;
    // An open confirmation is tested first, because it alone spends a ticket. setGoToMypagePop
    // clears the reference beforehand; otherwise an accepted "MyPage" would land here, cost a
    // ticket and be stored as the challenge.
    if (goConfirm_TicketUse) {
        playSE("startbutton");
        spendTicket();
        setChallenge(a);
        pp->saveAmazonAndKilnLocal("sNowNewChallenge", a[0] + "_" + a[1]);
        // Reads the challenge numbers back from the application object, so it has to follow
        // setChallenge.
        setPlayingStgSave();
        target = stageTarget();
    } else if (a[0] == "MyPage") {
        playSE("button");
        target = "MyPage";
    } else if (isCleared(a) || chkNonTicket(a)) {
        playSE("startbutton");
        setChallenge(a);
        pp->setPP("sPlayingGameChapter", a[0]);
        pp->setPP("sPlayingGameStg", a[1]);
        target = stageTarget();
    } else {
        // Only the confirmation may start a stage that costs a ticket.
        eng::Log::write("LoadForGameManager.scGoToNextScene: stage " + a[0] + "_" + a[1] +
                        " needs a ticket but no confirmation is open; nothing starts");
        // Leaves before the fade begins, so the input blocker stays off and strLoadScene keeps its
        // value.
        co_return;
    }
    beginClosingFade(target, kStageFadeSeconds);
    co_await eng::seconds(kStageFadeSeconds);
    relay();
}

void LoadForGameManager::spendTicket() { ticket::spendOne(goConfirm_TicketUse); }

void LoadForGameManager::setPlayingStgSave() {
    const AppManager* app = AppManager::instance();
    PPManager* pp = PPManager::instance();
    pp->setPP("sPlayingGameChapter", std::to_string(app->iChallengeChapter));
    pp->setPP("sPlayingGameStg", std::to_string(app->iChallengeStgNum));
}

eng::Routine LoadForGameManager::scGoToMyPage() {
    beginClosingFade("MyPage", kMyPageFadeSeconds);
    co_await eng::seconds(kMyPageFadeSeconds);
    relay();
}

void LoadForGameManager::beginClosingFade(const std::string& target, float seconds) {
    AppManager::instance()->strLoadScene = target;
    if (goAllNotActive) goAllNotActive->setActive(true);
    setObj("Common/BlackFadeOut_Panel5", "Middle", goBlackFadeOut);
    eng::ObjRef fade = goBlackFadeOut ? goBlackFadeOut->findChild("Fade") : eng::ObjRef{};
    auto* tween = fade ? fade->getComponent<eng::TweenAlpha>() : nullptr;
    // Without the tween only the fade's length goes unset: the callers still wait and change the
    // scene.
    if (tween) tween->duration = seconds;
    else eng::Log::write("LoadForGameManager: the black fade has no alpha tween at Fade");
}
