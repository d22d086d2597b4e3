/*
 * Shows a downloader's state on a gauge and a label: awake looks the downloader up, scStart writes
 * the first count, and changeGuageFill then polls its getters.
 */
#include "core/AssetLoading.h"

#include "engine/scene/World.h"

ENG_DEFINE_COMPONENT(AssetLoading)

void AssetLoading::describe(eng::ClassBuilder<AssetLoading>& b) {
    b.field("goGuageBg", &AssetLoading::goGuageBg);
    b.field("uisGuage", &AssetLoading::uisGuage);
    b.field("uilProgress", &AssetLoading::uilProgress);
}

void AssetLoading::awake() {
    eng::ObjRef app = eng::world().findWithTag("AppManager");
    abd = eng::CompRef<AssetBundleDownlader>(app ? app->getComponent<AssetBundleDownlader>() : nullptr);
    ObjName = object().name();
}

void AssetLoading::start() { startRoutine(scStart(), "Start"); }

eng::Routine AssetLoading::scStart() {
    if (ObjName != "AssetLoading") co_return;
    // showCount reads abd without a test, so the first label has to wait for it.
    co_await eng::until([this] { return bool(abd); });
    showCount(abd->getDLNum() + 1);
}

void AssetLoading::changeGuageFill() {
    if (!abd) return;
    bDLFlg = abd->getDLFlg();
    if (uisGuage) uisGuage->setFillAmount(abd->getLoadProgress());
    // getDLNum counts finished bundles, so the running one is that plus 1: with 1 of 3 stored, the
    // label reads 2／3.
    if (uisGuage && uisGuage->fillAmount() == 1.0f && !abd->getSuccessFlg() && abd->getNowDLFlg())
        showCount(abd->getDLNum() + 1);
    if (bDLFlg && goGuageBg && !goGuageBg->activeSelf()) goGuageBg->setActive(true);
    if (abd->getSuccessFlg()) showCount(abd->getAssetBundleNum());
}

// "<shown>／<count>" with the full-width solidus.
void AssetLoading::showCount(int shown) {
    if (uilProgress) uilProgress->text = std::to_string(shown) + "／" + std::to_string(abd->getAssetBundleNum());
}
