// My page: the data-transfer screens and their error pop-up.
#include <string>

#include "engine/scene/World.h"
#include "frontend/DataTransferScreens.h"
#include "frontend/MypageManager.h"

using dataTransfer::Screen;

bool MypageManager::openTransferScreen(const std::string& which) {
    Screen screen = Screen::Menu;
    if (which == "hikitugiMenuSettei") screen = Screen::Settings;
    else if (which == "hikitugiMenuLoad") screen = Screen::Load;
    else if (which != "hikitugiMenu") return false;
    playSE("button");
    // One tracked screen at a time: an untracked one could never be closed again.
    eng::world().destroy(goHikitugi);
    setObj(dataTransfer::templatePath(screen), "Middle", goHikitugi);
    dataTransfer::fillLabels(goHikitugi, screen);
    return true;
}

bool MypageManager::closeTransferPopUp(const std::string& which) {
    // The "cancel" of every close has been played by the dispatcher.
    if (which == "hikitugiMenu") {
        eng::world().destroy(goHikitugi);
        goHikitugi = {};
    } else if (which == "error") {
        eng::world().destroy(goErrorPopUp);
        goErrorPopUp = {};
    } else if (which == "hikitugiComp") {
        goToNextScene({"Title"});
    } else {
        return false;
    }
    return true;
}

void MypageManager::chkErrorCode(int code) {
    eng::world().destroy(goErrorPopUp);
    setObj(dataTransfer::kErrorPopup, "Middle", goErrorPopUp);
    dataTransfer::showError(goErrorPopUp, code, false);
}

void MypageManager::copyMoji() { dataTransfer::copyIdentifier(goHikitugi, false); }
