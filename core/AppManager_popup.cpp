// The application object's reward-movie pop-up.
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

void AppManager::closePopUpObj() {
    if (auto* audio = AudioManager::instance()) audio->_Play("cancel");
    eng::world().destroy(goPopUpObj);
    // Emptied before the unload, so this handle no longer refers to the pop-up when unused
    // resources are looked for.
    goPopUpObj.reset();
    eng::world().resources().unloadUnused();
}

void AppManager::finishedMovieAD() {
    goPopUpObj = MyMethod::setInstantiate("Game/Gallery/PopUpCompMovieAD");
    // A failed instantiation leaves goPopUpObj empty and goSetParrent as it was.
    if (!goPopUpObj) return;
    goSetParrent = eng::world().find("BottomObj");
    MyMethod::setParrent(goPopUpObj, goSetParrent);
    eng::ObjRef text = goPopUpObj->findChild("CompImg/HintText");
    auto* sprite = text ? text->getComponent<eng::Sprite>() : nullptr;
    if (!sprite) {
        eng::Log::write("AppManager.finishedMovieAD: the pop-up has no sprite at CompImg/HintText");
        return;
    }
    // iHintItemNo has to be set before the call. The number is not padded: 7 gives
    // "Garally_CM2_7".
    sprite->spriteName = "Garally_CM2_" + std::to_string(iHintItemNo);
}
