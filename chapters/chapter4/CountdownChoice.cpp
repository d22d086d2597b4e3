// Stage 34, the countdown choice.
#include "chapters/chapter4/CountdownChoice.h"

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr int kSteps = 5;  // sprites "countdown_5" .. "countdown_1", one second each

}  // namespace

ENG_DEFINE_COMPONENT(Stg4_34)

void Stg4_34::describe(eng::ClassBuilder<Stg4_34>& b) { b.method("startCount", &Stg4_34::startCount); }

Ch45Plan Stg4_34::plan() const { return {.iView = 9, .music = Ch45Music::Play, .strMusic = "kintyou"}; }

void Stg4_34::onTalkEnd(int iTalk) {
    if (iTalk != 1) return;
    MyMethod::setObj("Common/CountDown", "Middle", goCountDown);
    eng::ObjRef no = goCountDown ? goCountDown->findChild("No") : eng::ObjRef{};
    uisCountNo = eng::CompRef<eng::Sprite>(no ? no->getComponent<eng::Sprite>() : nullptr);
    startCount();
}

void Stg4_34::startCount() {
    if (iCounter < kSteps) {
        if (eng::Sprite* sprite = uisCountNo.get()) sprite->spriteName = "countdown_" + std::to_string(kSteps - iCounter);
        ++iCounter;
        invoke("startCount", 1.0);
        return;
    }
    // Time-up: the quake goes too, as on the answer path, or its rumble would loop on.
    cancelInvoke();
    MyMethod::setDestroyObj(goCountDown);
    stopQuake();
    goToEnding(4, 35);
}

// The countdown stops at the press; its last sprite stays on screen.
void Stg4_34::answerPressed(const std::string& strAnswer) {
    (void)strAnswer;
    cancelInvoke();
}

int Stg4_34::answerTalk(const std::string& strAnswer) {
    if (!questionStillShown()) return 0;
    if (strAnswer != "3" && strAnswer != "4") return 0;
    stopQuake();
    goToEnding(4, strAnswer == "3" ? 35 : 36);
    return 0;
}
