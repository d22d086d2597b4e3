#pragma once
// Chapter 5's search rooms played by taps (StagePlayer routes): a player's store at the stage,
// the stage entered as the between-stages scene enters it, and what the checks read of it.
#include <memory>
#include <string>

#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

class StgBase;

class Chapter5RoomPlay : public eng::test::GameTest {
protected:
    struct Store {
        std::string gallery = "000000000";  // "sGalleryCard"
        bool bTrueEnding = false;           // position 30 of "sStage5_Comp"
    };
    // A player who has cleared chapter 5 up to the stage before iStage, then the stage entered.
    StagePlayer& enter(int iStage, const Store& store);
    StagePlayer& enter(int iStage) { return enter(iStage, Store{}); }
    // The next stage offered by the between-stages scene, accepted with a ticket, and started.
    bool goOn(int iStage);

    StgBase& stage();
    template <class T>
    T& room() { return dynamic_cast<T&>(stage()); }
    int heldCount(const std::string& strItem);
    bool held(const std::string& strItem) { return heldCount(strItem) > 0; }
    bool viewShows(const std::string& strPath);  // the view's child is on screen
    std::string zoomSprite(const std::string& strPath);  // sprite of the open zoom's child
    std::string zoomName();  // the open background zoom's template ("" when none)
    int talksShown() { return int(player->talksShown().size()); }
    // The stage's music as it starts ("no": the music before fades and none follows) and
    // whether it shows the hint button.
    void expectOpening(const char* strMusic, bool bHint);

    std::unique_ptr<StagePlayer> player;
};
