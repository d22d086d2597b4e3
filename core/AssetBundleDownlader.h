#pragma once
// Downloads the configured asset bundles, one after another, through the platform's
// version-keyed download cache, and loads assets from them. It sits on the application
// object (tag "AppManager"), where the loading gauge looks for it. Nothing starts it by
// itself: the routine "getAssetBundle" runs the whole download.
//
// The server is the setting "assetBundleUrl" ("assetBundleUrlSandbox" with
// isDebugForAssetBundle); it must be an https address. It serves base + "/Version.txt" (the
// bundle version as a decimal whole number) and base + "/Android/" + bundle name. Every
// reply is checked before it is used; any failure shows a native dialog and quits the
// application 3 s later, and nothing is stored.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetBundle.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/services/Network.h"

class AssetBundleDownlader : public eng::Component {
    ENG_COMPONENT(AssetBundleDownlader, eng::Component)
public:
    using Asset = AssetBundle::Asset;

    // Takes the server addresses from the settings.
    void awake() override;
    // Unloads the cache with the component.
    void onDestroy() override;

    // The whole download (routine "getAssetBundle").
    eng::Routine getAssetBundle();
    // One bundle into the next free slot.
    eng::Routine getAssetBundle(std::string getAssetBundleName, int version);
    // Waits until the request is done or fTimeOut seconds of game time have passed, then one
    // more frame.
    // Shares the request, so it stays valid however the two routines end.
    eng::Routine ResponceCheckForTimeOutWWW(std::shared_ptr<const eng::HttpRequest> request, float fTimeOut);

    int getAssetBundleNum() const { return int(assetBundleInfoList.size()); }
    float getLoadProgress() const { return fLoadProgress; }
    bool getSuccessFlg() const { return bDLSuccessFlg; }
    bool getNowDLFlg() const { return bNowDL; }
    int getDLNum() const { return dlNum; }
    bool getDLFlg() const { return bDLFlg; }

    // Position of the first asset of that name, counted across the cached bundles in slot
    // order; 9999 when none has it.
    int getAssetBundleIndex(const std::string& fileName) const;

    // Getters by slot or by bundle name (the first list entry of that name; a name in no
    // entry reads slot 0). An empty slot or a missing asset gives null / nothing, logged.
    Asset getABUIAtlas(int index, const std::string& key) const;
    Asset getABUIAtlas(const std::string& assetBundleName, const std::string& key) const;
    // Every atlas whose name holds the template file ending ".json", in the bundle's order.
    std::vector<Asset> getABUIAtlasArr(int index) const;
    Asset getABUIFont(int index, const std::string& key) const;
    Asset getABUIFont(const std::string& assetBundleName, const std::string& key) const;
    Asset getABAsset(const std::string& type, int index, const std::string& key) const;
    Asset getABAsset(const std::string& type, const std::string& assetBundleName, const std::string& key) const;
    std::vector<Asset> getABAssetArr(const std::string& type, int index) const;
    std::vector<Asset> getABAssetArr(const std::string& type, const std::string& assetBundleName) const;
    // Name to asset for every asset of the type; empty when no entry has that bundle name.
    std::map<std::string, Asset> getABAssetDict(const std::string& type, const std::string& assetBundleName) const;

    // Unloads every cached bundle (or one slot); assets already loaded stay with their holders.
    void memoryRelease();
    void memoryRelease(int index);

    // The bundle version text as a whole number (ASCII blanks around it allowed), or nothing.
    static std::optional<int> parseVersion(const eng::Bytes& body);
    // A bundle name that can only name a file below "/Android/".
    static bool validBundleName(const std::string& name);

    bool isDebug = false;
    bool isDebugForAssetBundle = false;
    std::string assetBundleUrl;
    std::string assetBundleUrl_sandbox;
    std::vector<std::string> assetBundleInfoList;  // bundle names, in download order
    std::vector<std::optional<AssetBundle>> assetBundleCache;
    int dlNum = 0;
    int version = 1;
    bool bNowDL = false;
    bool bDLFlg = false;
    bool bDLSuccessFlg = false;
    float fLoadProgress = 0.0f;
    std::string errMsg = "サーバーと通信ができませんでした。アプリを再起動して、再度お試しください。";

private:
    eng::Routine scQuitAfterError(std::string error, std::string submitLog);
    const AssetBundle* bundleAt(int index) const;
    int slotOf(const std::string& assetBundleName) const;
};
