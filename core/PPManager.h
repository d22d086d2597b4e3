#pragma once
// The save-data component over the preference store (reached through saveStore()). Every
// write through it is saved at once, with one save per write. It keeps four stored stage numbers and the two volumes mirrored in the
// application object, and reads and changes flag strings (one character per stage, card or
// story flag) one position at a time.
//
// Values that other code sets straight into saveStore() without a save become durable at the
// next save, and at the latest when the application quits (onApplicationQuit saves).
#include <string>

#include "engine/scene/ClassBuilder.h"

class PPManager : public eng::Component {
    ENG_COMPONENT(PPManager, eng::Component)
public:
    // The single save-data component, or null before the entry scene has created it.
    static PPManager* instance();

    void awake() override;
    void onApplicationQuit() override;

    void saveAmazonAndKilnLocal(const std::string& key, int value);
    void saveAmazonAndKilnLocal(const std::string& key, float value);
    void saveAmazonAndKilnLocal(const std::string& key, const std::string& value);

    void setPP(const std::string& strName, int iVal);
    // Also mirrors "fBGMVolume" / "fSEVolume" into AppManager.fBGMVolme / fSEVolme.
    void setPP(const std::string& strName, float iVal);
    // Stage code writes fractions as plain literals (0.5); they are stored as floats.
    void setPP(const std::string& strName, double dVal) { setPP(strName, static_cast<float>(dVal)); }
    // Stores the text as given. When it is a decimal integer, "sPlayingGameChapter",
    // "sPlayingGameStg", "sNextChapter" and "sNextStg" are mirrored into AppManager's
    // iChallengeChapter, iChallengeStgNum, iNextChapter and iNextStgNum, and "Review" into
    // iReviewFlg; any other text mirrors nothing (logged).
    void setPP(const std::string& strName, const std::string& strVal);

    // The character at the position of the stored flag string, as a one-character text; "0"
    // when the key is absent, its string empty, or the position outside it (logged).
    std::string chkStrFlg(const std::string& strTargetKey, int strTargetNum);
    // Only for an existing key and a position inside its string: that character becomes cNo
    // and the string is saved. iStrNo has no effect. An absent key is not created.
    void upDateStringPrefs(const std::string& sKeyName, int iCharaNo, int iStrNo, char cNo);
    // How many characters of the stored string equal cChk; 0 when the key is absent.
    int checkStrAryData(const std::string& strData, char cChk);

    // Copies the stored "ClearFlg", "ClearStgNum" or "iReview" into its field.
    void getPP(const std::string& key);
    // "iAudio" (default 1) into iAudioSetting / iAudioSetting into "iAudio", saved.
    void getPPAudioSetting();
    void setPPAudioSetting();
    // The stored string cut after n characters (at most its length) with "1" appended.
    std::string ctrlOverRideStrPrefs(const std::string& key, int n);

    int iClearFlg = 0;
    int iClearStgNum = 0;
    int iReviewFlg = 0;
    int iAudioSetting = 1;
};
