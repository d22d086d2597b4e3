/*
 * Carries out questions, pointing and card awards while recording the calls it gets for tests to
 * read. A pointing runs in order: openPointing puts up the panel, setWrongModeTrue or
 * setWrongModeWrong sets bTriggerPoint, and setWrongModeAns turns that into bQuestionAns and
 * removes the panel.
 */
#include "tests/stage/AskProbeStage.h"

#include <array>

#include "core/AudioManager.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenColor.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"

ENG_DEFINE_COMPONENT(AskProbeStage)

void AskProbeStage::describe(eng::ClassBuilder<AskProbeStage>& b) {
    b.routine("setQuestionAns", &AskProbeStage::setQuestionAns);
    b.routine("scRadioLockOpen", &AskProbeStage::scRadioLockOpen);
}

eng::Routine AskProbeStage::setQuestionAns(eng::Args strArrArgs) {
    const std::string n = strArrArgs[0];
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("pikon2");
    eng::ObjRef button = childwidgets::child(goQuestionMenu, "Ans" + n);
    if (auto* tween = button ? button->getComponent<eng::TweenColor>() : nullptr) tween->setEnabled(true);
    setAllNotActive(true);
    co_await eng::seconds(1);
    // Fetched after the wait, so no manager pointer is held across the suspension.
    GameManager* gm = GC_GameManager.get();
    setAllNotActive(false);
    if (goQuestionMenu) eng::world().destroy(goQuestionMenu);
    if (gm) {
        gm->goTalkCommon->setActive(false);
        gm->goTap->setActive(true);
    }
    // If the label's text changed during that second, the answer is neither recorded nor judged.
    // With strRightAnswer "3", button 3 sets bQuestionAns true and button 1 sets it false; both
    // are recorded.
    if (gm && gm->uilFullLabel && gm->uilFullLabel->text == strQuestionText) {
        answers.push_back(n);
        bQuestionAns = n == strRightAnswer;
    }
    strQuestionText = "";
}

eng::Routine AskProbeStage::scRadioLockOpen() {
    ++iRadioLockOpen;
    co_return;
}

void AskProbeStage::setQuestionOpt() {
    // Empty slots are noted as "", so each call adds exactly four entries in slot order.
    for (const eng::ObjRef* r : {&goTmp, &goTmp2, &goTmp3, &goTmp4})
        scratchAtQuestionOpt.push_back(*r ? (*r)->name() : std::string());
}

void AskProbeStage::setWrongModeTrue() {
    wrongModeCalls.push_back("true");
    bTriggerPoint = true;
}

void AskProbeStage::setWrongModeWrong() {
    wrongModeCalls.push_back("wrong");
    bTriggerPoint = false;
    bQuestionAns = false;
}

void AskProbeStage::setWrongModeAns() {
    wrongModeCalls.push_back("ans");
    // Must follow the True or Wrong hook, whose bTriggerPoint it reads.
    bQuestionAns = bTriggerPoint;
    bWrongModeQuestion = false;
    if (goWrongPoint) eng::world().destroy(goWrongPoint);
}

void AskProbeStage::ctrlGetCard(const eng::Args& strTargetCardItem) {
    static const std::array<const char*, 9> kNames = {"tetsu", "nagi",     "yamato",  "mituru", "naoya",
                                                     "tiyo",  "kusama", "hasimoto", "kongou"};
    const std::string& card = strTargetCardItem[0];
    const std::string& level = strTargetCardItem[1];
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("startbutton");
    setMiddleObj("Card/" + card, goCardItem);
    PPManager* pp = PPManager::instance();
    pp->setPP("GalleryNew", std::string("1"));
    for (int i = 0; i < int(kNames.size()); ++i) {
        // The index is both the name's place in kNames and the character's position in
        // sGalleryCard, so the order of kNames matters: card_yamato with level "2" writes '2' at
        // index 2. An unlisted name, or a level not one character long, writes no level.
        if (card != std::string("card_") + kNames[std::size_t(i)] || level.size() != 1) continue;
        pp->upDateStringPrefs("sGalleryCard", i, 0, level[0]);
        sGalleryCardGeted(kNames[std::size_t(i)], i);
    }
}

void AskProbeStage::openPointing(const std::string& strPanel) {
    setBottomObj("Common/" + strPanel, goWrongPoint);
    childwidgets::setText(goWrongPoint, "text", childwidgets::commonLine(27));
    if (GameManager* gm = GC_GameManager.get()) gm->goFooter->setActive(false);
    bWrongModeQuestion = true;
}
