// Characters, faces and name plates: the picture rows of a talk (body, face, eyes, fade-in),
// the speaker's name plate and talk-text colours (from the speaker table), the standing character that a
// tap on its body reaches, and the name that "%" stands for.
//
// Character numbers are two digits; a one-character number is read with a "0" in front.
// Picture numbers (script column 2) and speaker numbers (column 1) are separate keys.
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "stage/TalkSpeakers.h"

namespace {

using talkspeakers::kBlack;
using talkspeakers::kClear;
using talkspeakers::kNoName;
using talkspeakers::kWhite;
using talkspeakers::Rgba;
using talkspeakers::Speaker;

// "5" becomes "05". An empty number stays empty, which resetChara relies on to recognise a row
// without a character.
std::string pad(const std::string& num) { return num.size() == 1 ? "0" + num : num; }

// The atlas field of the game manager for a picture number; null for numbers without one.
const std::string* atlasOf(const GameManager& gm, std::string_view nn) {
    using Field = std::string GameManager::*;
    struct Entry {
        std::string_view no;
        Field field;
    };
    // The rows hold pointers to members, so one static table serves whichever GameManager is
    // passed in. The array size must equal the number of rows: a spare slot would have an empty
    // number and a null field, and an empty key would match it and dereference that null.
    static const std::array<Entry, 27> kAtlases = {{
        {"01", &GameManager::uiaFullBodyChara_01}, {"02", &GameManager::uiaFullBodyChara_02},
        {"03", &GameManager::uiaFullBodyChara_03}, {"04", &GameManager::uiaFullBodyChara_04},
        {"05", &GameManager::uiaFullBodyChara_05}, {"06", &GameManager::uiaFullBodyChara_06},
        {"07", &GameManager::uiaFullBodyChara_07}, {"08", &GameManager::uiaFullBodyChara_08},
        {"09", &GameManager::uiaFullBodyChara_09}, {"10", &GameManager::uiaFullBodyChara_10},
        {"11", &GameManager::uiaFullBodyChara_11}, {"40", &GameManager::uiaFullBodyChara_40},
        {"41", &GameManager::uiaFullBodyChara_41}, {"42", &GameManager::uiaFullBodyChara_42},
        {"43", &GameManager::uiaFullBodyChara_43}, {"44", &GameManager::uiaFullBodyChara_44},
        {"47", &GameManager::uiaFullBodyChara_47}, {"48", &GameManager::uiaFullBodyChara_48},
        {"49", &GameManager::uiaFullBodyChara_49}, {"50", &GameManager::uiaFullBodyChara_50},
        {"51", &GameManager::uiaFullBodyChara_51}, {"53", &GameManager::uiaFullBodyChara_53},
        {"54", &GameManager::uiaFullBodyChara_54}, {"55", &GameManager::uiaFullBodyChara_55},
        {"56", &GameManager::uiaFullBodyChara_56}, {"57", &GameManager::uiaFullBodyChara_57},
        {"58", &GameManager::uiaFullBodyChara_58},
    }};
    for (const auto& e : kAtlases)
        if (e.no == nn) return &(gm.*e.field);
    return nullptr;
}


// Null both for an unset reference and for an object without that component, so callers need a
// single test.
template <class T>
T* part(const eng::ObjRef& obj) {
    return obj ? obj->getComponent<T>() : nullptr;
}

// Body, face and eyes share one atlas per character, so the three are switched together; a missing
// part is skipped.
void setAtlases(GameManager& gm, const std::string& atlas) {
    for (const eng::ObjRef* o : {&gm.goFullBody, &gm.goFace, &gm.goEye})
        if (auto* sp = part<eng::Sprite>(*o)) sp->atlas = atlas;
}

void setTalkTextColours(GameManager& gm, Rgba text, Rgba outline) {
    if (!gm.uilFullLabel) return;
    gm.uilFullLabel->color = text.color();
    gm.uilFullLabel->effectColor = outline.color();
}

// Both standing forms: pictures with face 01, the comment check, the body as a button. The
// tap arguments start with the padded number.
void standChara(StgBase& s, const std::string& chara, eng::Args tapArgs) {
    // setFullBody switches the object on and picks the atlas; setBody and setFace then only name
    // sprites within it.
    s.setFullBody(chara);
    s.setBody(chara);
    s.setFace("1", chara);
    if (!s.bDestroyZmItemTalking) s.chkComment(chara);
    GameManager* gm = s.GC_GameManager.get();
    if (gm) {
        // The collider receives the tap and setBm names the method it calls, so the body needs
        // both to act as a button.
        if (auto* collider = part<eng::BoxCollider>(gm->goFullBody)) collider->setEnabled(true);
        MyMethod::setBm(gm->goFullBody, "setCharaTap", MyDT::EnumBtnTarget::SceneManager, std::move(tapArgs), false);
    }
    // While this flag is set, chkEndStandChara leaves the body on screen after a talk.
    s.bCharaStandBg = true;
    s.strStandChara = chara;
}

// Seconds written in the first three characters of a fade type ("0.7b" is 0.7 s).
double fadeSeconds(const std::string& fade) {
    double secs = 0;
    const std::string head = fade.substr(0, 3);
    auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), secs);
    // All of the characters taken must belong to the number. "0.7b" is cut to "0.7" and passes,
    // while "1b" stops at the 'b' and gives 0, as does an empty type.
    if (ec != std::errc() || end != head.data() + head.size()) {
        eng::Log::write("stage: fade type \"" + fade + "\" does not begin with its seconds; no wait");
        return 0;
    }
    return secs;
}

}  // namespace

// Shows the body object and prepares atlas and eyes for the character. The body and face sprites
// keep their names until setBody and setFace are called.
void StgBase::setFullBody(const std::string& strCharaNum) {
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->goFullBody) return;
    const std::string nn = pad(strCharaNum);
    gm->goFullBody->setActive(true);
    const std::string* atlas = atlasOf(*gm, nn);
    // A number without an atlas sets an empty name, so the previous character's atlas is not kept.
    setAtlases(*gm, atlas ? *atlas : std::string());
    if (auto* eye = part<eng::Sprite>(gm->goEye)) eye->spriteName = "chara_" + nn + "_me1";
    if (auto* anim = part<eng::SpriteAnimation>(gm->goEye)) {
        // For character "5" the prefix is "chara_05_me". It has to be set before rebuild(), which
        // would otherwise work from the previous character's prefix.
        anim->namePrefix = "chara_" + nn + "_me";
        anim->rebuild();
    }
}

// Sets the sprite name only, "5" giving "chara_05"; the atlas must come from setFullBody for the
// same character.
void StgBase::setBody(const std::string& strCharaNum) {
    GameManager* gm = GC_GameManager.get();
    if (auto* body = gm ? part<eng::Sprite>(gm->goFullBody) : nullptr) body->spriteName = "chara_" + pad(strCharaNum);
}

// Face "3" of character "5" gives "chara_05_face03". An empty face number clears the sprite name,
// so the row has no face.
void StgBase::setFace(const std::string& strFaceNum, const std::string& strCharaNum) {
    GameManager* gm = GC_GameManager.get();
    auto* face = gm ? part<eng::Sprite>(gm->goFace) : nullptr;
    if (!face) return;
    face->spriteName = strFaceNum.empty() ? std::string() : "chara_" + pad(strCharaNum) + "_face" + pad(strFaceNum);
}

void StgBase::resetChara(const std::string& strCharaNum) {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    const std::string nn = pad(strCharaNum);  // "5" and "05" are the same character
    // Returns without touching strBeforeCharaNum, so a character who comes back after an empty row
    // counts as unchanged and does not fade in again.
    if (nn.empty()) {
        if (gm->goNamePlate) gm->goNamePlate->setActive(false);
        setAtlases(*gm, {});
        return;
    }
    // The fade-in is restarted only when the character differs from the last one, so consecutive
    // rows of one character do not flicker.
    if (nn != strBeforeCharaNum) {
        if (auto* fade = part<eng::TweenAlpha>(gm->goFullBody)) {
            fade->resetToBeginning();
            fade->setEnabled(true);
        }
    }
    strBeforeCharaNum = nn;
}

// Handles three cases: no speaker hides the plate, a speaker in the table brings its own text
// colours, and an unknown one falls back to the default colours.
void StgBase::setNameLabelandColor(const std::string& strSpeakerNum) {
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    eng::Label* name = gm->UilNameRabel.get();
    if (strSpeakerNum.empty()) {
        if (name) name->text.clear();
        if (gm->goNamePlate) gm->goNamePlate->setActive(false);
        setTalkTextColours(*gm, kWhite, kClear);
        return;
    }
    const std::string key = pad(strSpeakerNum);
    const Speaker* sp = talkspeakers::find(key);
    // Only a speaker marked kNoName hides the plate here; a key that is not in the table still
    // shows it, with an empty name.
    if (gm->goNamePlate) gm->goNamePlate->setActive(!(sp && sp->line == kNoName));
    if (sp) {
        // kNoName is a marker and not a line number, so it has to be tested before the line is
        // used as an index.
        if (name) name->text = sp->line == kNoName ? std::string() : strCharaTmpLoadText[sp->line];
        setTalkTextColours(*gm, sp->text, sp->outline);
    } else {
        // A key the table lacks (a typing slip in a script) costs that row its name only.
        eng::Log::write("chara: speaker \"" + strSpeakerNum + "\" is not in the name table; no name on this row");
        if (name) name->text.clear();
        setTalkTextColours(*gm, kWhite, kClear);
    }
    // Reached by known and unknown speakers alike: the name itself has the same colours for
    // everyone, and only the talk text varies.
    if (name) name->setEnabled(true);
    if (name) {
        name->color = eng::Color::from8(48, 22, 21, 255);
        name->effectColor = kBlack.color();
    }
}

// The tap on this character passes two arguments to setCharaTap, number and strDicNum; the
// overload below passes the number alone.
void StgBase::setStandChara(const std::string& strCharaNum, const std::string& strDicNum) {
    standChara(*this, pad(strCharaNum), eng::Args{pad(strCharaNum), strDicNum});
}

void StgBase::setStandChara(const std::string& strCharaNum) {
    standChara(*this, pad(strCharaNum), eng::Args{pad(strCharaNum)});
}

void StgBase::setCharaAllProcess(const std::string& strCharaNum, const std::string& strDicNum) {
    // The reset must come first, because it switches the body off and setStandChara switches it on
    // again.
    resetStandChara();
    setStandChara(strCharaNum, strDicNum);
    // Runs whatever bDestroyZmItemTalking says, unlike the check inside standChara.
    chkComment(pad(strCharaNum));
}

// Leaves bCharaStandBg and strStandChara as they are. A caller that wants the background character
// gone for good clears the flag itself, as the laboratory routines do.
void StgBase::resetStandChara() {
    if (GameManager* gm = GC_GameManager.get()) {
        if (gm->goFullBody) gm->goFullBody->setActive(false);
        if (gm->goSkip) gm->goSkip->setActive(false);
        setAtlases(*gm, {});
    }
    strTalkingChara.clear();
    bTalkingChara = false;
}

void StgBase::chkEndStandChara() {
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->goFullBody || !gm->goFullBody->activeSelf()) return;
    // The body is hidden only when nobody is talking and no character stands in the background.
    if (!bTalkingChara && !bCharaStandBg) gm->goFullBody->setActive(false);
}

// Passes a tap on to setCharaTap unless taps are locked or the question menu is open. An empty
// character number gets through only while bItemWrongTalking is set.
void StgBase::chkCharaTap(const std::string& strTalkingCharaNum, const std::string& strDicNum) {
    if (bNotCharaTap || goQuestionMenu) return;
    if (bItemWrongTalking || (bTalkingChara && !strTalkingCharaNum.empty()))
        setCharaTap(eng::Args{strTalkingCharaNum, strDicNum});
}

// The strings are taken by value because the routine resumes after the caller has returned, when
// references could dangle. Type "0.5b" places "Common/FadeInOut0.5b", waits 0.5 s and then stands
// the character.
eng::Routine StgBase::scFadeAfterStand(std::string strFadeType, std::string strCharaNum) {
    setBottomObj("Common/FadeInOut" + strFadeType);
    co_await eng::seconds(fadeSeconds(strFadeType));
    setCharaAllProcess(strCharaNum, "");
}

// Stores the name that setBackLog later puts in place of '%'. Any other text leaves the current
// choice unchanged.
void StgBase::setCharaNameForText(const std::string& strCharaName) {
    constexpr std::string_view kPrefix = "char";
    // A bare "char" is rejected here too, so digits has at least one character when front() is
    // read below.
    if (strCharaName.size() <= kPrefix.size() || strCharaName.compare(0, kPrefix.size(), kPrefix) != 0) return;
    const std::string_view digits = std::string_view(strCharaName).substr(kPrefix.size());
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Only the exact names "char1".."char12": no leading zeros, nothing after the number.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.front() == '0' || n < 1 || n > 12) return;
    if (GameManager* gm = GC_GameManager.get()) gm->strChoiceName = strCharaTmpLoadText[32 + n];
}

void StgBase::setStandCharaZoom() {
    GameManager* gm = GC_GameManager.get();
    if (!gm || !gm->goTalkCommon) return;
    // Switches the parts of the talk window back on one by one; a child that is not found is
    // skipped.
    for (const char* child : {"WindowBack", "Tap", "FullLabel", "NameLabel"})
        if (eng::ObjRef c = gm->goTalkCommon->findChild(child)) c->setActive(true);
}
