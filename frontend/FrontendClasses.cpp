/*
 * Enters the front end's component classes in the engine's class registry through one call,
 * registerFrontendClasses. The side-story classes form a group of their own, because the ten story
 * classes must also be entered in StageRegistry.
 */
#include "frontend/FrontendClasses.h"

#include "engine/scene/ClassInfo.h"
#include "frontend/GalleryManager.h"
#include "frontend/MenuManager.h"
#include "frontend/MypageManager.h"
#include "frontend/PreTitleManager.h"
#include "frontend/PushManager.h"
#include "frontend/SSChara1.h"
#include "frontend/SSChara2.h"
#include "frontend/SSChara3.h"
#include "frontend/SSChara4.h"
#include "frontend/SSChara5.h"
#include "frontend/SSChara6.h"
#include "frontend/SSChara7.h"
#include "frontend/SSChara8.h"
#include "frontend/SSChara9.h"
#include "frontend/SSChara10.h"
#include "frontend/ShortStoryManager.h"
#include "frontend/SideStoryStage.h"
#include "frontend/SocialManager.h"
#include "frontend/TitleManager.h"
#include "stage/StageRegistry.h"

namespace {

// The game scene attaches these by name while a side story runs.
template <class... T>
void addSideStories() {
    (eng::registerClass<T>(), ...);
    (StageRegistry::add<T>(), ...);
}

void registerSideStories() {
    eng::registerClass<ShortStoryManager>();
    eng::registerClass<SideStoryStage>();
    // ShortStoryManager and SideStoryStage enter the class registry alone; these ten enter both.
    // The two folds in addSideStories run one after the other, so all ten classes are registered
    // before the first StageRegistry entry is made.
    addSideStories<SSChara1, SSChara2, SSChara3, SSChara4, SSChara5, SSChara6, SSChara7, SSChara8, SSChara9,
                   SSChara10>();
}

}  // namespace

void registerFrontendClasses() {
    eng::registerClass<MypageManager>();
    eng::registerClass<GalleryManager>();
    eng::registerClass<MenuManager>();
    eng::registerClass<PreTitleManager>();
    eng::registerClass<PushManager>();
    eng::registerClass<SocialManager>();
    eng::registerClass<TitleManager>();
    registerSideStories();
}
