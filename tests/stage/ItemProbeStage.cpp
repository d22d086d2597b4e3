/*
 * Each override copies its arguments or the current lists into public vectors, which a test reads
 * back after driving the scene.
 */
#include "tests/stage/ItemProbeStage.h"

ENG_DEFINE_COMPONENT(ItemProbeStage)

void ItemProbeStage::describe(eng::ClassBuilder<ItemProbeStage>&) {}

void ItemProbeStage::StartStg() {
    itemsAtStart = listStrItem;
    peopleAtStart = listStrChara;
}

void ItemProbeStage::setItemGousei(const eng::Args& strArrArgs) {
    combined.push_back(strArrArgs);
    // Pushed together with the arguments, so equal indexes in both vectors belong to the same
    // call.
    selectedAtCombine.push_back(strSelectItemName);
}

// Keeps the base's hand reset, so the tests see both.
void ItemProbeStage::destroyZmItemOpt() {
    hooks.push_back("destroyZmItemOpt");
    StgBase::destroyZmItemOpt();
}

void ItemProbeStage::destroyZmItemTalkOpt(const eng::Args& strArrArgs) {
    hooks.push_back("destroyZmItemTalkOpt");
    gainClosed.push_back(strArrArgs);
}
