#pragma once
// The title scene "Title". On each entry it copies the stored volumes into the application
// object, registers the title sounds, hands the music over to the title theme and shows one
// of six picture variants chosen by the stored story progress ("iTitleImgType"). The
// scene's animations call the hooks below as they run; each hook acts only for its variants.
// The start button leaves for the scene it names (the my page) through the relay scene.
#include <string>

#include "engine/scene/ClassBuilder.h"

class TitleManager : public eng::Component {
    ENG_COMPONENT(TitleManager, eng::Component)
public:
    void start() override;

    // Fades out a stage's music still playing and starts the title theme.
    void audioEffectAndPlay();
    // Publishes this scene's middle holder as AppManager::goMiddleObj.
    void setParrentObj();
    // The stored variant, 1 when absent.
    int setTitleType();
    void setStartSetting();
    // Shows variant 1..6; any other value changes nothing.
    void changeStartOn(int iTypeNo);

    // Animation hooks.
    void playLogoAnim();
    void playTopCharaAnim();
    void playLogoAnimFromHungman();
    void playHungManAnim();
    void playHungManAnimFromChara1();
    void playHungManAnimFromChara2();

    // The template at `path` into goObj, under the Top, Middle or Bottom holder (other
    // positions: left where it was made). Returns it.
    eng::ObjRef setObj(const std::string& path, const std::string& setPos, eng::ObjRef& goObj);
    void setObj(const std::string& path, const std::string& setPos);

    // Start button, with [scene to load].
    eng::Routine scGoToNextScene(eng::Args strNextSceneName);
    // Back from the data-transfer screens: "cancel", the open menu closed, the variant redrawn.
    void startTitleEffect();

    // Data-transfer screens (button-bound): the settings screen, closing by name
    // ("hikitugiMenu", "error"), the error pop-up for a code and the identifier copy.
    void openHikitugiSettei();
    void closePopupObj(const eng::Args& name);
    void chkErrorCode(int code);
    void copyMoji();

    int iTitleType = 1;
    eng::ObjRef goTmp;
    eng::ObjRef goTopObj;
    eng::ObjRef goMiddleObj;
    eng::ObjRef goBottomObj;
    eng::ObjRef goAllNotActive;
    eng::ObjRef goCharas_Top;
    eng::ObjRef goCharas_Bottom;
    eng::ObjRef goLogoObj;
    eng::ObjRef goTitleLogo;
    eng::ObjRef goHungMan;
    eng::ObjRef goHikitugi;
    eng::ObjRef goErrorPopUp;
    eng::ObjRef goFade;

private:
    void readVolumes();
    void registerSounds();
    void delayLogoTweens();
    void lowerLogo();
    void showLogo();
    void showHungMan();
    void showBottomChild(const std::string& path);
    void closeHikitugi();
    void placeSettings();
};
