/*
 * Passes the interface component types to registerClass in one function, the general ones ahead of
 * those built on them. A new interface component is added here as well as defined in its own file.
 */
#include "engine/ui/UiClasses.h"

#include "engine/scene/ClassInfo.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace eng {

void registerUiClasses() {
    registerClass<Widget>();
    registerClass<Sprite>();
    registerClass<Label>();
    registerClass<Panel>();
    registerClass<BoxCollider>();
    registerClass<ScrollView>();
    registerClass<Slider>();
    registerClass<SpriteAnimation>();
    registerClass<UICamera>();
    registerClass<CameraShake>();
    // Tween has a pure virtual apply(), so no plain Tween object can exist; only the concrete
    // tweens below can be created.
    registerClass<Tween>();
    registerClass<TweenAlpha>();
    registerClass<TweenColor>();
    registerClass<TweenPosition>();
    registerClass<TweenRotation>();
    registerClass<TweenScale>();
}

}  // namespace eng
