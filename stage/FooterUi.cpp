/*
 * Null-tolerant helpers that change sprites, colliders and visibility. Unlike the childwidgets
 * functions, they skip a missing part without logging it.
 */
#include "stage/FooterUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"

namespace footerui {

// The two parts are independent: a button without a sprite still has its taps switched, and one
// without a collider is still tinted.
void setButton(const eng::ObjRef& button, const eng::Color& tint, bool bTaps) {
    if (!button) return;
    if (auto* sprite = button->getComponent<eng::Sprite>()) sprite->color = tint;
    if (auto* collider = button->getComponent<eng::BoxCollider>()) collider->setEnabled(bTaps);
}

void setDepth(const eng::ObjRef& obj, int depth) {
    if (auto* sprite = obj ? obj->getComponent<eng::Sprite>() : nullptr) sprite->depth = depth;
}

eng::ObjRef child(const eng::ObjRef& obj, const std::string& path) {
    return obj ? obj->findChild(path) : eng::ObjRef{};
}

void showChild(const eng::ObjRef& obj, const std::string& path, bool on) {
    if (eng::ObjRef c = child(obj, path)) c->setActive(on);
}

}  // namespace footerui
