/*
 * Prepares saved progress, starts the game in a chapter 4 room, and reads back what the checks
 * compare. enterRoom must come first, because the readers reach the stage through the player it
 * creates. They look at the live stage on each call, and a missing view, zoom or child reads as
 * false or an empty string.
 */
#include "tests/play/EscapeRoomPlay.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

namespace {

// Needs 0 <= ones <= length: a negative difference would turn into a huge size_t count.
std::string flags(int ones, int length) {
    return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0');
}

}  // namespace

StagePlayer& EscapeRoomPlay::enterRoom(int room, const std::string& gallery, bool trueEnding) {
    prefs.setString("sStage1_Comp", flags(28, 28));
    prefs.setString("sStage1_Lock_Open", flags(28, 28));
    prefs.setString("sStage2_Comp", flags(35, 35));
    prefs.setString("sStage2_Lock_Open", flags(35, 35));
    prefs.setString("sStage3_Comp", flags(32, 32));
    prefs.setString("sStage3_Lock_Open", flags(32, 32));
    // Room 4 gives cleared flags at positions 0 to 3 and open locks at 0 to 4.
    prefs.setString("sStage4_Comp", flags(room, 37));
    prefs.setString("sStage4_Lock_Open", flags(room + 1, 37));
    // 31 ones reach position 30 and leave position 31 at '0'.
    prefs.setString("sStage5_Comp", trueEnding ? flags(31, 32) : flags(0, 32));
    prefs.setString("sGalleryCard", gallery);
    auto& w = startGame();
    player = std::make_unique<StagePlayer>(w);
    // A failed entry is only recorded, so the caller still gets the player.
    EXPECT_TRUE(player->enter(4, room)) << "stage 4_" << room << " did not start";
    return *player;
}

bool EscapeRoomPlay::held(const std::string& item) {
    const auto& l = stage().listStrItem;
    return std::find(l.begin(), l.end(), item) != l.end();
}

bool EscapeRoomPlay::viewShown(const std::string& path) {
    eng::ObjRef o = stage().goBg ? stage().goBg->findChild(path) : eng::ObjRef{};
    return o && o->activeInHierarchy();
}

bool EscapeRoomPlay::zoomShown(const std::string& path) {
    eng::ObjRef o = stage().goZmBg ? stage().goZmBg->findChild(path) : eng::ObjRef{};
    return o && o->activeInHierarchy();
}

std::string EscapeRoomPlay::wheel(int n) {
    eng::ObjRef o = stage().goZmBg ? stage().goZmBg->findChild("num/" + std::to_string(n)) : eng::ObjRef{};
    auto* s = o ? o->getComponent<eng::Sprite>() : nullptr;
    return s ? s->spriteName : "";
}

std::string EscapeRoomPlay::turns(int w, int n) {
    // The leading space lets the result be appended to a route: turns(2, 2) gives " zoom:num/2
    // zoom:num/2".
    std::string r;
    for (int i = 0; i < n; ++i) r += " zoom:num/" + std::to_string(w);
    return r;
}
