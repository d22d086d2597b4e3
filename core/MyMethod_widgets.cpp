// The helpers of MyMethod that act on widgets and tweens.
#include <functional>

#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"

namespace {

// The night and day tints, shared by changeNight, changeNightObj and tweenAlphaOFFObj.
const eng::Color kNight = eng::Color::from8(140, 140, 210, 255);
const eng::Color kDay = eng::Color::from8(255, 255, 255, 255);

// Calls f on the tween T of every shown object with the tag, then unloads unused resources.
template <class T>
void eachTween(const std::string& tag, const std::function<void(T&)>& f) {
    // The search is left at its default, which finds shown objects only. Callers must name T
    // explicitly, because it cannot be deduced from a lambda.
    for (auto& obj : eng::world().findAllWithTag(tag))
        if (auto* t = obj ? obj->getComponent<T>() : nullptr) f(*t);
    eng::world().resources().unloadUnused();
}

// Touches only the sprite on obj itself. A missing object or sprite is logged and the caller
// carries on.
void setSpriteColor(const eng::ObjRef& obj, const eng::Color& c) {
    auto* sprite = obj ? obj->getComponent<eng::Sprite>() : nullptr;
    if (!sprite) {
        eng::Log::write("MyMethod: " + (obj ? "\"" + obj->name() + "\" has no sprite" : std::string("no object")) +
                        " to tint");
        return;
    }
    sprite->color = c;
}

}  // namespace

void MyMethod::setTweenTag(const std::string& strArg) {
    eachTween<eng::TweenAlpha>(strArg, [](eng::TweenAlpha& t) {
        // Reset before enabling, so a tween that had already run starts over from its beginning.
        t.resetToBeginning();
        t.setEnabled(true);
    });
}

// Does not use eachTween, because each object found gets a new tween instead of a restart of the
// one it has. The start, end and duration are set before the tween is enabled.
void MyMethod::setTweenLongTag(const std::string& strArg) {
    for (auto& obj : eng::world().findAllWithTag(strArg)) {
        if (!obj) continue;
        eng::world().destroyComponent(obj->getComponent<eng::TweenAlpha>());
        auto* t = obj->addComponent<eng::TweenAlpha>();
        t->from = 1;
        t->to = 0;
        t->duration = 5;
        t->setEnabled(true);
    }
    eng::world().resources().unloadUnused();
}

void MyMethod::setTweenPTag(const std::string& strArg) {
    eachTween<eng::TweenPosition>(strArg, [](eng::TweenPosition& t) {
        t.resetToBeginning();
        t.setEnabled(true);
    });
}

void MyMethod::stopTweenPTag(const std::string& strArg) {
    eachTween<eng::TweenPosition>(strArg, [](eng::TweenPosition& t) {
        // The reset puts the tween back at its beginning, so it is not left switched off halfway.
        t.resetToBeginning();
        t.setEnabled(false);
    });
}

void MyMethod::resetTweenTag(const std::string& strArg) {
    eachTween<eng::TweenAlpha>(strArg, [](eng::TweenAlpha& t) { t.resetToBeginning(); });
}

void MyMethod::resetReverseTweenTag(const std::string& strArg) {
    eachTween<eng::TweenAlpha>(strArg, [](eng::TweenAlpha& t) { t.playReverse(); });
}

void MyMethod::setPlayForwardTweenTag(const std::string& strArg) {
    eachTween<eng::TweenAlpha>(strArg, [](eng::TweenAlpha& t) { t.playForward(); });
}

void MyMethod::tweenAlphaOFFObj(eng::ObjRef obj, bool bScreen) {
    if (!obj) return;
    setSpriteColor(obj, kDay);
    // A tween left running could change the alpha again after the white was set. An object without
    // a sprite or tween is still shown or hidden below.
    if (auto* t = obj->getComponent<eng::TweenAlpha>()) t->setEnabled(false);
    obj->setActive(bScreen);
}

void MyMethod::changeNight(bool bNightNow, eng::ObjRef obj) {
    // The whole view changes, hidden parts too: a two-part view shows its other half later.
    int tinted = 0;
    // The list starts with obj itself, so its own sprite is tinted along with those below it.
    // Parts without a sprite are passed over silently.
    for (const eng::ObjRef& part : GetChildren(obj, true))
        if (auto* sprite = part ? part->getComponent<eng::Sprite>() : nullptr) {
            sprite->color = bNightNow ? kNight : kDay;
            ++tinted;
        }
    // Reached with no sprite found anywhere, this call changes no colour and only logs. The lights
    // are switched either way.
    if (!tinted) setSpriteColor(obj, bNightNow ? kNight : kDay);  // says what is missing
    // Day must find the lights that night hid, so it looks at hidden objects too.
    for (auto& light : eng::world().findAllWithTag("Light", !bNightNow))
        if (light) light->setActive(!bNightNow);
}

// Unlike changeNight, this leaves the objects below obj and the lights alone.
void MyMethod::changeNightObj(eng::ObjRef obj) { setSpriteColor(obj, kNight); }
