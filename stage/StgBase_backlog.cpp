// Talk engine: the backlog, one entry per row shown for the whole stage; the panel shows the
// last ten.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"

using sceneops::show;

namespace {
constexpr std::size_t kBackLogShown = 10;
const std::string kBackLogSeparator = "\r\n-----------------------------------\r\n";

// The view scrolls as far as the colliders inside it reach, so the label and its collider take
// the printed height of the text, its top at the top of the view; the view then opens at its
// far end, where the newest entry is.
void fitBackLogText(GameManager& gm) {
    eng::Label* label = gm.uilBackLog.get();
    auto* scroll = gm.goBackLog ? sceneops::comp<eng::ScrollView>(gm.goBackLog->findChild("Scroll View")) : nullptr;
    if (!label || !scroll) return;
    const float height = label->printedSize().y;
    eng::GameObject& text = label->object();
    label->height = height;
    text.localPosition.y = scroll->size.y / 2 - height / 2;
    auto* box = text.getComponent<eng::BoxCollider>();
    if (!box) box = text.addComponent<eng::BoxCollider>();
    box->size = {label->width, height};
    box->center = {};
    scroll->scrollBy(height);
}

}  // namespace

void StgBase::setBackLog(const std::string& strBackLogText) {
    GameManager* gm = GC_GameManager.get();
    std::string entry = gm && gm->UilNameRabel ? gm->UilNameRabel->text : std::string();
    entry += "\r\n";
    const std::string chosen = gm ? gm->strChoiceName : std::string();
    for (char c : strBackLogText) {
        if (c == '%' && !chosen.empty())
            entry += chosen;
        else
            entry += c == '@' ? '\n' : c;
    }
    listStrBackLog.push_back(std::move(entry));
}

void StgBase::openBackLog() {
    sceneops::playSound("button");
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    show(gm->goBackLog, true);
    if (gm->goBackLog)
        if (auto* scroll = sceneops::comp<eng::ScrollView>(gm->goBackLog->findChild("Scroll View"))) scroll->resetPosition();
    removeBackLogText();
    makeBakcLogText();
    fitBackLogText(*gm);
}

// Keeps the newest ten entries.
void StgBase::removeBackLogText() {
    if (listStrBackLog.size() > kBackLogShown)
        listStrBackLog.erase(listStrBackLog.begin(), listStrBackLog.end() - kBackLogShown);
}

// Appends every entry, oldest first, each after the separator; the label is not emptied
// first, so opening twice without closing shows the entries twice.
void StgBase::makeBakcLogText() {
    GameManager* gm = GC_GameManager.get();
    eng::Label* label = gm ? gm->uilBackLog.get() : nullptr;
    if (!label) return;
    for (const std::string& entry : listStrBackLog) label->text += kBackLogSeparator + entry;
}

void StgBase::resetBackLog() {
    sceneops::playSound("cancel");
    GameManager* gm = GC_GameManager.get();
    if (!gm) return;
    if (gm->uilBackLog) gm->uilBackLog->text.clear();
    show(gm->goBackLog, false);
}
