#pragma once
// The escape rooms of chapter 4's prison floor played by route (StagePlayer): the store of a
// player who has cleared chapters 1 to 3 and chapter 4 up to the room, the room entered as
// the between-stages scene enters it, and the items it holds.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/StgBase.h"
#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

class PrisonFloorStore : public eng::test::GameTest {
protected:
    static std::string flags(int ones, int length) {
        return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0');
    }
    // `gallery` and `comp5` say which cards are owned and how far chapter 5 has been cleared
    // (its position 30: the true ending seen).
    StagePlayer& enterRoom(int stage, const std::string& gallery, const std::string& comp5 = flags(0, 32)) {
        prefs.setString("sStage1_Comp", flags(28, 28));
        prefs.setString("sStage1_Lock_Open", flags(28, 28));
        prefs.setString("sStage2_Comp", flags(35, 35));
        prefs.setString("sStage2_Lock_Open", flags(35, 35));
        prefs.setString("sStage3_Comp", flags(32, 32));
        prefs.setString("sStage3_Lock_Open", flags(32, 32));
        prefs.setString("sStage4_Comp", flags(stage, 37));
        prefs.setString("sStage4_Lock_Open", flags(stage + 1, 37));
        prefs.setString("sStage5_Comp", comp5);
        prefs.setString("sGalleryCard", gallery);
        auto& w = startGame();
        player = std::make_unique<StagePlayer>(w);
        EXPECT_TRUE(player->enter(4, stage)) << "stage 4_" << stage << " did not start";
        return *player;
    }
    StgBase& stage() { return *player->driver().stage(); }
    bool held(const std::string& item) {
        for (const std::string& s : stage().listStrItem)
            if (s == item) return true;
        return false;
    }
    // A child of the current view, or of the open background zoom, shown on screen.
    bool viewShown(const std::string& path) {
        eng::ObjRef o = stage().goBg ? stage().goBg->findChild(path) : eng::ObjRef{};
        return o && o->activeInHierarchy();
    }
    bool zoomShown(const std::string& path) {
        eng::ObjRef o = stage().goZmBg ? stage().goZmBg->findChild(path) : eng::ObjRef{};
        return o && o->activeInHierarchy();
    }
    // The sprite of wheel n of the open dial zoom.
    std::string wheel(int n) {
        eng::ObjRef o = stage().goZmBg ? stage().goZmBg->findChild("num/" + std::to_string(n)) : eng::ObjRef{};
        auto* s = o ? o->getComponent<eng::Sprite>() : nullptr;
        return s ? s->spriteName : "";
    }
    // The result route has reached the between-stages scene: `from` cleared, `next` open and
    // recorded as the next stage.
    void expectResult(int from, int next) {
        ASSERT_TRUE(player->driver().waitForScene("LoadForGame", 15)) << "no result route from 4_" << from;
        EXPECT_EQ(prefs.getString("sNextChapter"), "4");
        EXPECT_EQ(prefs.getString("sNextStg"), std::to_string(next));
        EXPECT_EQ(prefs.getString("sStage4_Comp")[std::size_t(from)], '1');
        EXPECT_EQ(prefs.getString("sStage4_Lock_Open")[std::size_t(next)], '1');
    }
    std::unique_ptr<StagePlayer> player;
};
