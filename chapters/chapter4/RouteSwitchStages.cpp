// The route-switch stages of chapter 4.
#include "chapters/chapter4/RouteSwitchStages.h"

#include "core/PPManager.h"

namespace {

constexpr int kLetterAgreed = 1;      // "iTegamiSansei"
constexpr int kMedicineRight = 2;     // "iItemGeted_54"
constexpr int kChapter5Title = 5;     // "iTitleImgType" once chapter 5 is reached

}  // namespace

CH45_DEFINE_STAGE(Stg4_28)
CH45_DEFINE_STAGE(Stg4_29)

Ch45Plan Stg4_28::plan() const { return {.iView = 12, .music = Ch45Music::Play, .strMusic = "kintyou"}; }

void Stg4_28::onTalkEnd(int iTalk) {
    if (iTalk != 3) return;
    if (prefInt("iTegamiSansei") == kLetterAgreed && prefInt("iItemGeted_54") == kMedicineRight) {
        // Saved at once, so the title picture is right even if the game stops on the way.
        if (prefInt("iTitleImgType") < kChapter5Title)
            if (PPManager* pp = PPManager::instance()) pp->saveAmazonAndKilnLocal("iTitleImgType", kChapter5Title);
        goToNextChapter(5);
    } else {
        goToResult(4, 29);
    }
}

Ch45Plan Stg4_29::plan() const { return {.iView = 12, .music = Ch45Music::Play, .strMusic = "kanashi"}; }

void Stg4_29::onRow(int iTalk, int iRow) {
    if (iTalk == 1 && iRow == 24) placeRowFade("Common/BlackFadeOut", goFadeTmp);
}

void Stg4_29::onTalkEnd(int iTalk) {
    if (iTalk != 1) return;
    if (prefInt("iItemGeted_54") == kMedicineRight)
        goToResult(4, 31);
    else
        goToEnding(4, 30);
}
