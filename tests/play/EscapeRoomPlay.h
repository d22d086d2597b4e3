#pragma once
// EscapeRoomPlay: the fixture of the prison floor's escape rooms played by taps. A store in
// which chapters 1 to 3 are cleared and chapter 4 is played up to the room, the game started
// and the room entered through the relay; then routes of StagePlayer steps, and what the
// checks read: the held items, the view's and the open zoom's children, a dial's wheels.
#include <memory>
#include <string>

#include "stage/StgBase.h"
#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

class EscapeRoomPlay : public eng::test::GameTest {
protected:
    // gallery: "sGalleryCard"; trueEnding: position 30 of "sStage5_Comp" (the true ending seen).
    StagePlayer& enterRoom(int stage, const std::string& gallery, bool trueEnding = false);
    StgBase& stage() { return *player->driver().stage(); }
    bool held(const std::string& item);
    bool viewShown(const std::string& path);  // a child of the current view, shown on screen
    bool zoomShown(const std::string& path);  // a child of the open background zoom
    std::string wheel(int n);                 // the sprite of wheel n of the open dial zoom
    static std::string turns(int w, int n);   // n taps of wheel w: " zoom:num/W" repeated

    std::unique_ptr<StagePlayer> player;
};
