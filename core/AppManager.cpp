#include "core/AppManager.h"

#include "core/MyCSVLoad.h"
#include "core/MyMethod.h"
#include "core/PersistentSingleton.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

ENG_DEFINE_COMPONENT(AppManager)

void AppManager::describe(eng::ClassBuilder<AppManager>& b) {
    b.method("setMoveScene", static_cast<void (AppManager::*)(const std::string&)>(&AppManager::setMoveScene));
    b.method("setMoveScene", static_cast<void (AppManager::*)(const eng::Args&)>(&AppManager::setMoveScene));
    b.method("makeLoding", &AppManager::makeLoding);
    b.method("closePopUpObj", &AppManager::closePopUpObj);
    b.method("finishedMovieAD", &AppManager::finishedMovieAD);
    b.method("setLogInBonus", &AppManager::setLogInBonus);
    b.routine("scLastStampOn", &AppManager::scLastStampOn);
}

AppManager* AppManager::instance() { return PersistentSingleton<AppManager>::get(); }

void AppManager::awake() { PersistentSingleton<AppManager>::claim(*this); }

void AppManager::start() {
    if (instance() != this) return;
    if (!setCSVCommon()) {
        // The game cannot show any common text without the table: stop here, and say why.
        eng::world().fail("the common text table CSV/AppCommon is missing");
        return;
    }
    eng::Log::setEcho(true);
}

void AppManager::setMoveScene(const std::string& strScene) {
    eng::World& w = eng::world();
    // Through the relay the current scene would be gone before the target is found missing:
    // a target that cannot be built keeps the player where they are. The entry scene and the
    // relay hold nothing to play, though: from there the game cannot go on, and says why.
    if (strScene == "Load" && !w.loader().canBuildScene(strLoadScene)) {
        if (w.activeScene() == "PreTitle" || w.activeScene() == "Load")
            w.fail("the scene " + strLoadScene + " could not be loaded (" + w.loader().lastRefusal() + ")");
        return;
    }
    w.loadScene(strScene);
}

void AppManager::setMoveScene(const eng::Args& strArrArg) { setMoveScene(strArrArg[0]); }

eng::ObjRef AppManager::setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj) {
    goObj = MyMethod::setInstantiate(path);
    eng::ObjRef* holder = setPos == "Top"      ? &goTopObj
                          : setPos == "Middle" ? &goMiddleObj
                          : setPos == "Bottom" ? &goBottomObj
                                               : nullptr;
    if (holder && goObj) MyMethod::setParrent(goObj, *holder);
    return goObj;
}

void AppManager::makeLoding() { setObj("hikitugi/hikitugi_Loading", "Middle", goLoading); }

void AppManager::Wait(float seconds, std::function<void()> action) {
    startRoutine(_wait(seconds, std::move(action)), "_wait");
}

eng::Routine AppManager::_wait(float seconds, std::function<void()> action) {
    co_await eng::seconds(seconds);
    if (action) action();
}

bool AppManager::setCSVCommon() {
    auto text = eng::world().resources().readText("CSV/AppCommon");
    if (!text) {
        eng::Log::write("AppManager: the common text table CSV/AppCommon is missing; cannot start");
        return false;
    }
    taAppCsvFile = *text;
    // Split at line feeds only, keeping empty lines, so line N of the file is element N.
    strAppManagerLoadText = LineTable("CSV/AppCommon", MyCSVLoad::_TextSplit(taAppCsvFile, '\n'));
    return true;
}
