#pragma once
// The social component: a persistent single instance (see core/PersistentSingleton.h) on
// the object tagged "SocialManager", where button dispatch finds it. It shares a text with a
// picture (a packaged one or a screenshot) through the platform's share service, opens the
// store page for a review and the maker's pages, and composes the contact mail. Every
// address is a setting, read when the instance is created.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"

class SocialManager : public eng::Component {
    ENG_COMPONENT(SocialManager, eng::Component)
public:
    // The single social component, or null before the entry scene has created it.
    static SocialManager* Instance();

    void awake() override;

    // Shares entry i of PushText + add with picture i of PicturePath (below MainPath), or with
    // a screenshot (_SS). Ignored while a share runs.
    void call_SNS(int m_Index, const std::string& m_AddText);
    void call_SNS_SS(int m_Index, const std::string& m_AddText);
    void call_SNS_Default();
    void call_SNS_SS_Default();

    // Outside pages and mail (button handlers).
    void call_ReviewURL();
    void call_DevURL();
    void call_WeiboURL();
    void call_kiyakuURL();
    void call_tokuteisyouURL();
    void Call_Mall();
    void openURL(const eng::Args& a);

    // Appends the store address(es) for the platform kind (1 Android, 2 iOS, 3 both) and the
    // tags, then opens the share when the picture is ready; sharing is possible again after.
    void SNS_Share(int m_OSType, std::string m_Text, const std::filesystem::path& m_picPath);

    std::string Android_URL;
    std::string iOS_URL;
    std::string email;
    std::string strAndroidDev;
    std::string strWeibo;
    std::string kiyaku;
    std::string syoutorihiki;
    std::vector<std::string> HashTag{""};
    std::vector<std::string> PushText{""};
    std::vector<std::string> PicturePath{""};
    std::string MainPath = "Share/";
    bool SNSshareFlg = true;
    bool file_Check = false;

private:
    void readAddresses();
    eng::Routine IE_SettingPicPath(std::string m_stPushText, std::string m_stPicPath);
    eng::Routine shareScreenshot(std::string text);
    // Copies the packaged picture into the data folder; the copy's path, or empty on failure.
    std::filesystem::path copyPackagedPicture(const std::string& picPath);
    void startShare(int index, const std::string& add, bool screenshot);
};
