// The seal of chapter 5's search stages and their card pop-up.
#include "chapters/chapter5/Ch5SearchStage.h"

#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "stage/GameManager.h"

// Makes item62 in two steps: combineSeal recognises the pair and opens the caller's talk, and
// gainSeal, meant for that talk's end, gives the item and saves the stamp record.
ENG_DEFINE_COMPONENT(Ch5SearchStage)
void Ch5SearchStage::describe(eng::ClassBuilder<Ch5SearchStage>& b) { (void)b; }

bool Ch5SearchStage::combineSeal(const std::string& strZoomed, bool bBothWays, int iTalk) {
    const bool bForward = strSelectItemName == "item61" && strZoomed == "item9";
    const bool bReverse = bBothWays && strSelectItemName == "item9" && strZoomed == "item61";
    if (!bForward && !bReverse) return false;
    destroyZmItem();
    talk(iTalk);
    setAfterItemUse("item61");
    if (GameManager* gm = GC_GameManager.get()) gm->bItemSelect = false;
    // With the selection empty, a repeated call matches neither pair and returns false, so item61
    // is not used up twice.
    strSelectItemName.clear();
    return true;
}

void Ch5SearchStage::closeCard() {
    MyMethod::setDestroyObj(goCardItem);
    goCardItem.reset();
}

void Ch5SearchStage::gainSeal(const char* strStamp) {
    ctrlGetItem(eng::Args{"item62"});
    if (PPManager* pp = PPManager::instance()) pp->saveAmazonAndKilnLocal("sStampBreak", std::string(strStamp));
}
