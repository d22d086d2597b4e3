/*
 * Hands the component classes of the application core to the engine in a single call, one
 * eng::registerClass line per class. The class is passed as a template argument, so each entry
 * needs its header included above. Plain helpers such as CsvGrid, DebugLog and DebugExamine are
 * not components and have no entry. Nothing is stored or returned here.
 */
#include "core/CoreClasses.h"

#include "core/AfterTweenManager.h"
#include "core/HelpPageText.h"
#include "core/AppManager.h"
#include "core/AssetBundleDownlader.h"
#include "core/AssetLoading.h"
#include "core/AudioManager.h"
#include "core/BtnMng.h"
#include "core/DestoryObj.h"
#include "core/Destory_Fade.h"
#include "core/EyeBlink.h"
#include "core/FogMng.h"
#include "core/HandBuru.h"
#include "core/LoadForGameManager.h"
#include "core/LoadManager.h"
#include "core/Minamo.h"
#include "core/MyDT.h"
#include "core/MyDebugView.h"
#include "core/MyLibDebug.h"
#include "core/NtpTimeManager.h"
#include "core/PPManager.h"
#include "core/RandomAlphaTweenManager.h"
#include "core/RenderFrontThanTaph.h"
#include "core/buruburu.h"
#include "core/selfOnIOS.h"
#include "core/tenmetu.h"
#include "engine/scene/ClassInfo.h"

// A new core component needs both its include and a line in this list.
void registerCoreClasses() {
    eng::registerClass<AppManager>();
    eng::registerClass<PPManager>();
    eng::registerClass<LoadManager>();
    eng::registerClass<LoadForGameManager>();
    eng::registerClass<MyDebugView>();
    eng::registerClass<AudioManager>();
    eng::registerClass<BtnMng>();
    eng::registerClass<AfterTweenManager>();
    eng::registerClass<HelpPageText>();
    eng::registerClass<MyDT>();
    eng::registerClass<NtpTimeManager>();
    eng::registerClass<MyLibDebug>();
    eng::registerClass<AssetBundleDownlader>();
    eng::registerClass<AssetLoading>();
    eng::registerClass<tenmetu>();
    eng::registerClass<buruburu>();
    eng::registerClass<EyeBlink>();
    eng::registerClass<Minamo>();
    eng::registerClass<HandBuru>();
    eng::registerClass<RandomAlphaTweenManager>();
    eng::registerClass<FogMng>();
    // Destory_Fade and DestoryObj end in the same MyMethod call, but each binds its own method
    // name, so both stay registered.
    eng::registerClass<Destory_Fade>();
    eng::registerClass<DestoryObj>();
    eng::registerClass<RenderFrontThanTaph>();
    eng::registerClass<selfOnIOS>();
}
