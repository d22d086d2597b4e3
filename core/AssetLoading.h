#pragma once
// The loading gauge of the asset-bundle download: once per frame it shows the running
// bundle's progress as the sprite's fill and "<bundle>／<count>" on the label. It finds the
// downloader on the application object (tag "AppManager") when it is created.
#include <string>

#include "core/AssetBundleDownlader.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class AssetLoading : public eng::Component {
    ENG_COMPONENT(AssetLoading, eng::Component)
public:
    void awake() override;
    void start() override;
    void update() override { changeGuageFill(); }

    void changeGuageFill();

    eng::ObjRef goGuageBg;
    eng::CompRef<eng::Sprite> uisGuage;
    eng::CompRef<eng::Label> uilProgress;
    eng::CompRef<AssetBundleDownlader> abd;
    std::string ObjName;
    bool bDLFlg = false;

private:
    eng::Routine scStart();
    void showCount(int shown);
};
