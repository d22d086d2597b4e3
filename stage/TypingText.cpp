#include "stage/TypingText.h"

#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"

ENG_DEFINE_COMPONENT(TypingText)

void TypingText::describe(eng::ClassBuilder<TypingText>& b) {
    b.field("fNormalSpeedText", &TypingText::fNormalSpeedText);
    b.field("fFastSpeedText", &TypingText::fFastSpeedText);
    b.method("textshow", &TypingText::textshow);
    b.method("setTenmetu", &TypingText::setTenmetu);
}

namespace {

// Byte length of the UTF-8 code point that starts at `at`; a stray byte counts as one
// character, so broken text still types to its end.
std::size_t codePointLength(const std::string& s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    for (std::size_t i = 1; i < n; ++i)
        if (at + i >= s.size() || (static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return 1;
    return n;
}

// Byte offset of code point `index`, or npos when the text has no such character.
std::size_t offsetOfCharacter(const std::string& s, int index) {
    std::size_t at = 0;
    for (int i = 0; i < index; ++i) {
        if (at >= s.size()) return std::string::npos;
        at += codePointLength(s, at);
    }
    return at < s.size() ? at : std::string::npos;
}

}  // namespace

void TypingText::awake() {
    eng::ObjRef holder = eng::world().find("SceneManager");
    GC_GameManager = eng::CompRef<GameManager>(holder ? holder->getComponent<GameManager>() : nullptr);
    if (!GC_GameManager) eng::Log::write("TypingText: no game manager on \"SceneManager\"; nothing is typed");
}

eng::ObjRef TypingText::marker() const {
    GameManager* gm = GC_GameManager.get();
    return gm && gm->goTalkCommon ? gm->goTalkCommon->findChild("tenmetu") : eng::ObjRef{};
}

void TypingText::textshow() {
    if (strMessageText.empty()) return;  // ends the chain of ticks
    bAnimeStart = true;
    fSumTimeQ += static_cast<float>(eng::world().deltaTime());
    if (fSumTimeQ > fIntervalQ) {
        if (offsetOfCharacter(strMessageText, iTextQLen) != std::string::npos)
            showNextCharacter();
        else
            completeLine();
    }
    // One chain of ticks at a time: when the next row's first tick comes before the last
    // tick of the line before has run, that tick would find the new message and keep a
    // second chain alive, and every later line would type faster.
    cancelInvoke("textshow");
    invoke("textshow", fIntervalQ);
}

void TypingText::showNextCharacter() {
    cancelInvoke("setTenmetu");
    if (eng::ObjRef m = marker()) m->setActive(false);
    const std::size_t at = offsetOfCharacter(strMessageText, iTextQLen);
    const std::size_t n = codePointLength(strMessageText, at);
    GameManager* gm = GC_GameManager.get();
    if (strMessageText[at] == '@')
        strViewText += '\n';
    else if (strMessageText[at] == '%')
        strViewText += gm ? gm->strChoiceName : std::string();
    else
        strViewText.append(strMessageText, at, n);
    ++iTextQLen;
    if (gm && gm->uilFullLabel) gm->uilFullLabel->text = strViewText;
    fSumTimeQ = 0;
    bAnimeStatus = true;
}

void TypingText::completeLine() {
    strMessageText.clear();
    strViewText.clear();
    iTextQLen = 0;
    bAnimeStatus = false;
    bAnimeStart = false;
    setTenmetu();
}

void TypingText::setTenmetu() {
    if (eng::ObjRef m = marker()) m->setActive(!m->activeSelf());
    invoke("setTenmetu", 0.4);
}
