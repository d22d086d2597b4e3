#include "frontend/FrontendClasses.h"

#include "engine/scene/ClassInfo.h"
#include "frontend/GalleryManager.h"
#include "frontend/MenuManager.h"
#include "frontend/MypageManager.h"
#include "frontend/PreTitleManager.h"
#include "frontend/PushManager.h"
#include "frontend/SocialManager.h"
#include "frontend/TitleManager.h"

void registerFrontendClasses() {
    eng::registerClass<MypageManager>();
    eng::registerClass<GalleryManager>();
    eng::registerClass<MenuManager>();
    eng::registerClass<PreTitleManager>();
    eng::registerClass<PushManager>();
    eng::registerClass<SocialManager>();
    eng::registerClass<TitleManager>();
}
