#include "core/CoreClasses.h"

#include "core/AppManager.h"
#include "core/AssetBundleDownlader.h"
#include "core/AssetLoading.h"
#include "core/AudioManager.h"
#include "core/BtnMng.h"
#include "core/LoadManager.h"
#include "core/MyDT.h"
#include "core/MyDebugView.h"
#include "core/MyLibDebug.h"
#include "core/PPManager.h"
#include "engine/scene/ClassInfo.h"

void registerCoreClasses() {
    eng::registerClass<AppManager>();
    eng::registerClass<PPManager>();
    eng::registerClass<LoadManager>();
    eng::registerClass<MyDebugView>();
    eng::registerClass<AudioManager>();
    eng::registerClass<BtnMng>();
    eng::registerClass<MyDT>();
    eng::registerClass<MyLibDebug>();
    eng::registerClass<AssetBundleDownlader>();
    eng::registerClass<AssetLoading>();
}
