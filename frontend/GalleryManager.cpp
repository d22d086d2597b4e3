/*
 * Runs the card gallery: start reads the text table and the card flags, then makeGallerySelect
 * draws the tiles from those flags. A tile's button reaches showGalleryDetail, which fills the
 * detail page, notes in bBtnBlock whether the second card is missing and binds the face and card
 * buttons. From then on each button carries its own arguments, so cycleFace and switchPage learn
 * the character or the page from the binding and not from a field. The face counter and the lock
 * flag are the state that later taps read back.
 */
#include "frontend/GalleryManager.h"

#include <charconv>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyDT.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "frontend/ShortStoryManager.h"
#include "stage/SceneOps.h"

namespace {

// Pads a one-digit face number, so "1" and "01" lead to the same sprite name; longer and empty
// strings pass through unchanged.
std::string twoDigits(const std::string& s) { return s.size() == 1 ? "0" + s : s; }

// The whole string has to be the number: "3" gives 3, while "3a", " 3", an empty string and a
// value too large for int give the fallback.
int parseInt(const std::string& s, int fallback) {
    int v = fallback;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : fallback;
}

// The lists are filled from the scene and may be shorter than kCards. An index outside the list
// gives null, as an unset reference does, and callers skip that element.
template <class T>
T* at(std::vector<eng::CompRef<T>>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)].get() : nullptr;
}

eng::ObjRef at(const std::vector<eng::ObjRef>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)] : eng::ObjRef{};
}

std::string at(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)] : std::string();
}

}  // namespace

ENG_DEFINE_COMPONENT(GalleryManager)

void GalleryManager::describe(eng::ClassBuilder<GalleryManager>& b) {
    b.field("goMiddleObj", &GalleryManager::goMiddleObj);
    b.field("goAllNotActive", &GalleryManager::goAllNotActive);
    b.field("goPanel_GallerySelect", &GalleryManager::goPanel_GallerySelect);
    b.field("goPanel_GalleryDetail", &GalleryManager::goPanel_GalleryDetail);
    b.field("goPanel_GalleryDetail2", &GalleryManager::goPanel_GalleryDetail2);
    b.field("uisCard", &GalleryManager::uisCard);
    b.field("bcCard", &GalleryManager::bcCard);
    b.field("goHint", &GalleryManager::goHint);
    b.field("goGet_Tags", &GalleryManager::goGet_Tags);
    b.field("goStoryBtn", &GalleryManager::goStoryBtn);
    b.field("uilCardCompNo", &GalleryManager::uilCardCompNo);
    b.field("uisBody", &GalleryManager::uisBody);
    b.field("uisFace", &GalleryManager::uisFace);
    b.field("uisEye", &GalleryManager::uisEye);
    b.field("uisaEye", &GalleryManager::uisaEye);
    b.field("uiaChara", &GalleryManager::uiaChara);
    b.field("uiaGalleryDetail2", &GalleryManager::uiaGalleryDetail2);
    b.field("uisGalleryDetail2_Img", &GalleryManager::uisGalleryDetail2_Img);
    b.field("uilName", &GalleryManager::uilName);
    b.field("uilNameRoma", &GalleryManager::uilNameRoma);
    b.field("uilProf", &GalleryManager::uilProf);
    b.field("uilStory", &GalleryManager::uilStory);
    b.field("uilAnotherStory", &GalleryManager::uilAnotherStory);
    b.field("uilScrollText", &GalleryManager::uilScrollText);
    b.field("uiwScrollText", &GalleryManager::uiwScrollText);
    b.field("goScrollText", &GalleryManager::goScrollText);
    b.field("goFaceUp", &GalleryManager::goFaceUp);
    b.field("goFaceDown", &GalleryManager::goFaceDown);
    b.field("goBtn_CardChoice", &GalleryManager::goBtn_CardChoice);
    b.field("goCard1Set", &GalleryManager::goCard1Set);
    b.field("goCard2Set", &GalleryManager::goCard2Set);
    // The names registered here are also the strings this class passes to MyMethod::setBm, so a
    // spelling such as crtlGalleryDetail has to change in both places or in neither.
    b.method("showGalleryDetail", &GalleryManager::showGalleryDetail);
    b.method("crtlGalleryDetail", &GalleryManager::crtlGalleryDetail);
    b.method("setFaceUp", &GalleryManager::setFaceUp);
    b.method("setFaceDown", &GalleryManager::setFaceDown);
    b.method("retuenSellect", &GalleryManager::retuenSellect);
    b.method("panel_GallerySelectOff", &GalleryManager::panel_GallerySelectOff);
    b.method("resetGalleryDetail", &GalleryManager::resetGalleryDetail);
    b.method("setCard1", &GalleryManager::setCard1);
    b.method("setCard2", &GalleryManager::setCard2);
    b.method("popupHint", &GalleryManager::popupHint);
    b.method("closeHint", &GalleryManager::closeHint);
    b.method("setHelpGallery", &GalleryManager::setHelpGallery);
    b.method("closeHelpGallery", &GalleryManager::closeHelpGallery);
    b.routine("scGoToShortStory", &GalleryManager::scGoToShortStory);
    b.routine("scGoToNextScene", &GalleryManager::scGoToNextScene);
    b.method("testAllOn", &GalleryManager::testAllOn);
    b.method("testAllReset", &GalleryManager::testAllReset);
    b.routine("startGameStart", &GalleryManager::startGameStart);
    b.routine("scResetChara", &GalleryManager::scResetChara);
}

// The order matters: registerSounds passes on the volumes copied here, and makeGallerySelect reads
// the flags that loadGalleryData has stored.
void GalleryManager::start() {
    AppManager* app = AppManager::instance();
    if (app) {
        fBGMVolme = app->fBGMVolme;
        fSEVolme = app->fSEVolme;
        app->goMiddleObj = goMiddleObj;
    }
    registerSounds();
    setGalleryCsvData();
    loadGalleryData();
    makeGallerySelect();
    eng::PrefStore& prefs = saveStore();
    if (prefs.getString("GalleryNew", "0") == "1" && PPManager::instance())
        PPManager::instance()->setPP("GalleryNew", std::string("0"));
}

void GalleryManager::registerSounds() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    for (const char* se : {"button", "startbutton", "cancel"})
        audio->_SetData(se, enumSoundType::SE, false, fSEVolme, false);
    audio->_SetData("gallery", enumSoundType::BGM, false, fBGMVolme, true);
    if (audio->isPlaySound("title")) audio->_StopEffect("title", 2.0f);
    audio->_Play("gallery");
}

void GalleryManager::setGalleryCsvData() {
    auto text = eng::world().resources().readText("CSV/gallery");
    if (!text) eng::Log::write("GalleryManager: no text table CSV/gallery");
    // A missing table is parsed as empty text. The scene still opens, and cell() checks its
    // bounds, so the profile labels merely turn out empty.
    strGalleryLoadText = MyCSVLoad::CSVLoad(text.value_or(""), false, false);
}

void GalleryManager::loadGalleryData() {
    eng::PrefStore& prefs = saveStore();
    // Nine zeros, one flag per character, stand for a gallery without cards. Should the string
    // still come back short, its readers take every position past the end as '0'.
    if (!prefs.hasKey("sGalleryCard") && PPManager::instance())
        PPManager::instance()->setPP("sGalleryCard", std::string("000000000"));
    strsGalleryCardLoad = prefs.getString("sGalleryCard");
}

void GalleryManager::makeGallerySelect() {
    const bool storiesOpen = ShortStoryManager::trueEndingSeen();
    int count = 0;
    // Each owned tile adds its level to the count, so flags "201000000" give 2 + 1 and the label
    // reads "3/18"; 18 is nine characters with two cards each. The story button is set for every
    // tile, but the rest of an unowned tile stays as the scene made it.
    for (int i = 0; i < kCards; ++i) {
        char level = i < int(strsGalleryCardLoad.size()) ? strsGalleryCardLoad[size_t(i)] : '0';
        sceneops::show(at(goStoryBtn, i), storiesOpen && owns(level));
        if (!owns(level)) continue;
        showTile(i, level);
        count += level - '0';
    }
    if (uilCardCompNo) uilCardCompNo->text = std::to_string(count) + "/18";
}

// The index is zero-based and the sprite names start at one: i = 0 takes gallery_icon1. The badge
// takes the flag character itself, so level '2' gives gallery_icon_card2. The hint goes away only
// at that level, since at '1' there is still a card to find.
void GalleryManager::showTile(int i, char level) {
    if (auto* s = at(uisCard, i)) s->spriteName = "gallery_icon" + std::to_string(i + 1);
    if (auto* c = at(bcCard, i)) c->setEnabled(true);
    eng::ObjRef badge = at(goGet_Tags, i);
    sceneops::show(badge, true);
    if (auto* s = badge ? badge->getComponent<eng::Sprite>() : nullptr)
        s->spriteName = std::string("gallery_icon_card") + level;
    if (level == '2') sceneops::show(at(goHint, i), false);
}

// Zero is never a valid character, so callers can test it and leave before they compute n - 1 as a
// list index.
int GalleryManager::charaNumber(const std::string& s) const {
    int n = parseInt(s, 0);
    if (n >= 1 && n <= kCards) return n;
    eng::Log::write("GalleryManager: no character \"" + s + "\"");
    return 0;
}

std::string GalleryManager::cell(int line, int c) const {
    if (line < 0 || line >= int(strGalleryLoadText.size())) return {};
    return at(strGalleryLoadText[size_t(line)], c);
}

void GalleryManager::showGalleryDetail(const eng::Args& a) {
    int n = charaNumber(a[0]);
    if (!n) return;
    // Has to match the face "1" drawn below, because cycleFace steps on from this counter.
    iFaceCounter = 1;
    sceneops::playSound("pera");
    ctrlTweenPos(goPanel_GalleryDetail, true);
    showCardSet(1);  // each character opens on its first card, whatever the last one showed
    setChara(a[0], "1");
    setProfile(a[0]);
    char level = n - 1 < int(strsGalleryCardLoad.size()) ? strsGalleryCardLoad[size_t(n - 1)] : '0';
    // Set before ctrlBtnCardChoice(1) at the end, which reads it to choose the locked sprite and
    // switch the collider off. The face buttons likewise appear only when both cards are owned.
    bBtnBlock = level != '2';
    showFaceButtons(!bBtnBlock);
    if (!bBtnBlock) {
        // All nine characters share these two buttons, so each opening binds them anew with the
        // character number and its face count.
        MyMethod::setBm(goFaceUp, "setFaceUp", MyDT::EnumBtnTarget::SceneManager, {a[0], a[1]}, false);
        MyMethod::setBm(goFaceDown, "setFaceDown", MyDT::EnumBtnTarget::SceneManager, {a[0], a[1]}, false);
    }
    ctrlBtnCardChoice(1);
}

void GalleryManager::showFaceButtons(bool on) {
    sceneops::show(goFaceUp, on);
    sceneops::show(goFaceDown, on);
}

// The number goes through strCharName, whose order is not plain counting: character 3 maps to
// "04", so with face "2" the body is chara_04 and the face chara_04_face02. The atlas is chosen by
// the number itself, not by that name.
void GalleryManager::setChara(const std::string& strCharaNum, const std::string& strFaceNo) {
    int n = charaNumber(strCharaNum);
    if (!n) return;
    atlasChange(n);
    std::string id = "chara_" + at(strCharName, n - 1);
    if (uisBody) uisBody->spriteName = id;
    if (uisFace) uisFace->spriteName = id + "_face" + twoDigits(strFaceNo);
    if (uisEye) uisEye->spriteName = id + "_me1";
    if (uisaEye) uisaEye->namePrefix = id + "_me";
}

// iAtlasAry is the character number from 1, hence the subtraction; body, face and eyes share one
// atlas. A number without an entry gives an empty atlas name.
void GalleryManager::atlasChange(int iAtlasAry) {
    std::string atlas = at(uiaChara, iAtlasAry - 1);
    for (auto* s : {uisBody.get(), uisFace.get(), uisEye.get()})
        if (s) s->atlas = atlas;
    if (uisGalleryDetail2_Img) {
        uisGalleryDetail2_Img->atlas = at(uiaGalleryDetail2, iAtlasAry - 1);
        uisGalleryDetail2_Img->spriteName = "gallery_" + std::to_string(iAtlasAry);
    }
}

void GalleryManager::setProfile(const std::string& strCharaNum) {
    int n = charaNumber(strCharaNum);
    if (!n) return;
    // Row n belongs to character n, so row 0 of the table is not used here. Columns 0 to 4 hold
    // the name, the name in roman letters, the profile and the two stories.
    if (uilName) uilName->text = cell(n, 0);
    if (uilNameRoma) uilNameRoma->text = cell(n, 1);
    std::string profile = MyCSVLoad::_TextReplacement(cell(n, 2), '@');
    if (uilProf) uilProf->text = profile;
    fitScrollText(profile);
    if (uilStory) uilStory->text = MyCSVLoad::_TextReplacement(cell(n, 3), '@');
    if (uilAnotherStory) uilAnotherStory->text = MyCSVLoad::_TextReplacement(cell(n, 4), '@');
}

// The scroll view's reach is its colliders, so the label's box and collider take the text's
// height; the top stays where the scene put it, so a longer text runs further down the view.
void GalleryManager::fitScrollText(const std::string& text) {
    if (!uilScrollText) return;
    uilScrollText->text = text;
    // Measured after the text has been assigned, or the size would be that of the previous
    // profile.
    eng::Vec2 printed = uilScrollText->printedSize();
    auto& o = uilScrollText->object();
    // y points up and the position is the box's centre. With y = 0, height 100 and a printed
    // height of 300, the top is 50 and the new centre 50 - 150 = -100, which leaves the top at 50.
    float top = o.localPosition.y + uilScrollText->height / 2;
    uilScrollText->height = printed.y;
    o.localPosition.y = top - printed.y / 2;
    if (auto* box = o.getComponent<eng::BoxCollider>()) {
        box->size = {uilScrollText->width, printed.y};
        box->center = {};
    }
    auto* shown = goScrollText ? goScrollText->getComponent<eng::Widget>() : nullptr;
    if (uiwScrollText && shown) uiwScrollText->height = shown->height;
}

void GalleryManager::ctrlBtnCardChoice(int iNo) {
    sceneops::playSound("button");
    if (!goBtn_CardChoice) return;
    auto* sprite = goBtn_CardChoice->getComponent<eng::Sprite>();
    if (sprite) sprite->spriteName = "gyallery_card" + std::to_string(iNo) + "_on";
    // With the select panel hidden the call ends here, having changed just the sprite. The binding
    // that switchPage made a moment earlier then stays, whereas the code below binds the button to
    // page 2.
    if (!goPanel_GallerySelect || !goPanel_GallerySelect->activeSelf()) return;
    goBtn_CardChoice->setActive(true);
    // Replaces the "_on" sprite set above; a locked button stays visible, but its collider is off.
    if (bBtnBlock && sprite) sprite->spriteName = "gyallery_card2_lock";
    if (auto* box = goBtn_CardChoice->getComponent<eng::BoxCollider>()) box->setEnabled(!bBtnBlock);
    if (auto* tween = goBtn_CardChoice->getComponent<eng::TweenAlpha>()) {
        // Rewound first, so that the fade runs from its start each time, even if it had already
        // finished.
        tween->resetToBeginning();
        tween->playForward();
    }
    MyMethod::setBm(goBtn_CardChoice, "crtlGalleryDetail", MyDT::EnumBtnTarget::SceneManager, {"2"}, false);
}

void GalleryManager::crtlGalleryDetail(const eng::Args& a) {
    sceneops::playSound("pera");
    if (a[0] == "1") switchPage(1);
    else if (a[0] == "2") switchPage(2);
}

// Page 2, for example, shows goPanel_GalleryDetail2, tweens the first page away and has it hidden
// by sc_Panel_GalleryDetailOff(3 - 2 = 1), while the card button is bound to lead back to page 1.
void GalleryManager::switchPage(int page) {
    eng::ObjRef shown = page == 1 ? goPanel_GalleryDetail : goPanel_GalleryDetail2;
    eng::ObjRef other = page == 1 ? goPanel_GalleryDetail2 : goPanel_GalleryDetail;
    sceneops::show(shown, true);
    // The scroll view keeps its place between visits, so it is put back to the start after the
    // page has been made active.
    if (page == 2 && shown) {
        eng::ObjRef scroll = shown->findChild("Scroll View");
        if (auto* view = scroll ? scroll->getComponent<eng::ScrollView>() : nullptr) view->resetPosition();
    }
    ctrlTweenPos(shown, true);
    ctrlTweenPos(other, false);
    startRoutine(sc_Panel_GalleryDetailOff(3 - page), "sc_Panel_GalleryDetailOff");
    std::string back = page == 1 ? "2" : "1";
    MyMethod::setBm(goBtn_CardChoice, "crtlGalleryDetail", MyDT::EnumBtnTarget::SceneManager, {back}, false);
    ctrlBtnCardChoice(page);
}

// Waits 0.3 seconds before hiding page iNo, since deactivating it at once would cut off its tween.
// goAllNotActive is shown for just that time.
eng::Routine GalleryManager::sc_Panel_GalleryDetailOff(int iNo) {
    showBlocker(true);
    co_await eng::seconds(0.3);
    sceneops::show(iNo == 1 ? goPanel_GalleryDetail : goPanel_GalleryDetail2, false);
    showBlocker(false);
}

// Activates the object even for bTweenAct false, so a page on its way out is visible while it
// moves; hiding it is left to sc_Panel_GalleryDetailOff. An object without a TweenPosition is
// merely activated.
void GalleryManager::ctrlTweenPos(eng::ObjRef goTweenObj, bool bTweenAct) {
    if (!goTweenObj) return;
    if (!goTweenObj->activeSelf()) goTweenObj->setActive(true);
    if (auto* tween = goTweenObj->getComponent<eng::TweenPosition>()) tween->play(bTweenAct);
}

void GalleryManager::setFaceUp(const eng::Args& a) { cycleFace(a, 1); }
void GalleryManager::setFaceDown(const eng::Args& a) { cycleFace(a, -1); }

// Wraps at both ends: with three faces, up from 3 gives 1 and down from 1 gives 3. A face count
// that is unreadable or below one counts as one, which keeps the counter between 1 and the
// maximum.
void GalleryManager::cycleFace(const eng::Args& a, int step) {
    sceneops::playSound("button");
    iMaxFaceNum = std::max(1, parseInt(a[1], 1));
    if (step > 0) iFaceCounter = iFaceCounter < iMaxFaceNum ? iFaceCounter + 1 : 1;
    else iFaceCounter = iFaceCounter >= 2 ? iFaceCounter - 1 : iMaxFaceNum;
    setChara(a[0], twoDigits(std::to_string(iFaceCounter)));
}

void GalleryManager::showBlocker(bool on) { sceneops::show(goAllNotActive, on); }
