#pragma once
// The black fade over everything that the true ending and the epilogue leave by: the template
// "Common/BlackFadeOut_Panel5" under the middle layer, its "Fade" child fading in over 3 s.
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"

inline void placeClosingFade(eng::ObjRef& goHolder) {
    MyMethod::setObj("Common/BlackFadeOut_Panel5", "Middle", goHolder);
    eng::ObjRef fade = goHolder ? goHolder->findChild("Fade") : eng::ObjRef{};
    if (auto* tween = fade ? fade->getComponent<eng::TweenAlpha>() : nullptr) tween->duration = 3.0f;
}
