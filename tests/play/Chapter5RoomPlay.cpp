/*
 * Seeds a player's saved progress, starts the game on it and hands the world to a StagePlayer,
 * then reads the running stage back for the checks. enter has to come first, because it creates
 * the player that the other methods dereference. goOn then moves through the between-stages scene
 * to the following stage. The readers look at whatever stage the driver holds at that moment, so
 * their answers change as play goes on.
 */
#include "tests/play/Chapter5RoomPlay.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

StagePlayer& Chapter5RoomPlay::enter(int iStage, const Store& store) {
    const auto flags = [](int ones, int length) {
        return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0');
    };
    for (int c = 1; c <= 4; ++c) {
        const int n = c == 1 ? 28 : c == 2 ? 35 : c == 3 ? 32 : 37;
        prefs.setString("sStage" + std::to_string(c) + "_Comp", flags(n, n));
        prefs.setString("sStage" + std::to_string(c) + "_Lock_Open", flags(n, n));
    }
    // For stage 3 this is three '1's and 29 '0's, so stages 0 to 2 count as cleared. The lock
    // string below gets one '1' more, which opens stage 3 itself.
    std::string comp = flags(iStage, 32);
    if (store.bTrueEnding) comp[30] = '1';
    prefs.setString("sStage5_Comp", comp);
    prefs.setString("sStage5_Lock_Open", flags(iStage + 1, 32));
    prefs.setString("sGalleryCard", store.gallery);
    // Tickets for the between-stages scene, and no pop-ups of a first start.
    prefs.setInt("iNowTicketNo", 5);
    prefs.setInt("iLogInBonusShow", 1);
    prefs.setInt("iFirstKidou", 1);
    network.setReachable(true);
    auto& w = startGame();
    player = std::make_unique<StagePlayer>(w);
    EXPECT_TRUE(player->enter(5, iStage)) << "stage 5_" << iStage << " did not start";
    return *player;
}

bool Chapter5RoomPlay::goOn(int iStage) {
    StageDriver& d = player->driver();
    if (!d.waitForScene("LoadForGame", 15) || !d.acceptNextStage() || !d.waitForScene("Game", 15)) return false;
    // The scene alone is not enough: the stage object must exist, have started and carry the
    // expected name.
    return d.runUntil([&] {
        StgBase* s = d.stage();
        return s && s->isStarted() && s->info().name == "Stg5_" + std::to_string(iStage);
    });
}

StgBase& Chapter5RoomPlay::stage() { return *player->driver().stage(); }

int Chapter5RoomPlay::heldCount(const std::string& strItem) {
    const auto& items = stage().listStrItem;
    return int(std::count(items.begin(), items.end(), strItem));
}

bool Chapter5RoomPlay::viewShows(const std::string& strPath) {
    eng::ObjRef o = stage().goBg ? stage().goBg->findChild(strPath) : eng::ObjRef{};
    // A child that is active under an inactive parent counts as not shown.
    return o && o->activeInHierarchy();
}

std::string Chapter5RoomPlay::zoomSprite(const std::string& strPath) {
    eng::ObjRef o = stage().goZmBg ? stage().goZmBg->findChild(strPath) : eng::ObjRef{};
    auto* s = o ? o->getComponent<eng::Sprite>() : nullptr;
    return s ? s->spriteName : "";
}

std::string Chapter5RoomPlay::zoomName() {
    if (!stage().goZmBg) return "";
    std::string name = stage().goZmBg->name();
    // Instances carry this suffix, so "desk(Clone)" is reported as "desk".
    const auto clone = name.find("(Clone)");
    return clone == std::string::npos ? name : name.substr(0, clone);
}

void Chapter5RoomPlay::expectOpening(const char* strMusic, bool bHint) {
    EXPECT_EQ(AppManager::instance()->strBGMName, strMusic);
    GameManager* gm = player->driver().game();
    ASSERT_TRUE(gm && gm->goHintBtn);
    EXPECT_EQ(gm->goHintBtn->activeSelf(), bHint);
}
