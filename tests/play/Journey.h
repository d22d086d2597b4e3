#pragma once
// One player's whole game, played as a player plays it: an empty data folder and the real
// store (SQLite in the data folder), the pre-title, the title, the my page, and every stage
// of the main road entered through the real relay (the between-stages scene, its ticket
// question, the chapter title cards). Tickets come as a player gets them: the first-run stock
// and the free stages, and when they run out a day passes on the game's clock and the time
// server on 127.0.0.1 brings the daily refill when the my page asks it.
//
// A stage is played by its route (StagePlayer's steps, tests/play/JourneyRoutes.cpp) and then
// by tapping through whatever talks follow until the game scene is left; a stage without a
// route only has its talks tapped through.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/SocketNetwork.h"
#include "engine/services/SqlitePrefStore.h"
#include "tests/support/GameTest.h"
#include "tests/play/StagePlayer.h"
#include "tests/support/StageDriver.h"

namespace eng::test {
class UdpResponder;
}

using StageId = std::pair<int, int>;  // chapter, stage

// What a player does in the stages of the main road that need more than their talks tapped
// through (StagePlayer's steps).
const std::map<StageId, std::string>& journeyRoutes();
// The main road, in the order the relay leads through it.
const std::vector<StageId>& mainRoad();

class Journey : public eng::test::GameTest {
protected:
    Journey();
    ~Journey() override;

    eng::PrefStore& store() { return *store_; }

    // The store of a player who has played the main road up to `id` and stands before it:
    // every stage before it cleared, it open and offered next, with `free` tickets.
    void standAt(StageId id, int free = 5);
    // The game started from an empty data folder (or the store standAt left), up to the title.
    void startAtTheTitle();
    // The program quits (its quit pass, the store saved and closed) and starts again on the
    // same data folder, up to the title.
    void quitAndStartAgain();
    // Forgets the game played so far: a new empty data folder, the clock back at the first
    // morning, no world (startAtTheTitle begins again).
    void startAfresh();
    // Title -> my page (its time query answered) -> the start button.
    void titleToMyPage();
    // Plays from wherever the game stands up to the end of the main road (the epilogue's
    // way back to the title).
    void playMainRoad();

    std::string lastRows() const;  // the last talk rows shown, for failure messages
    void tapEndingControls();      // the staff roll's logo, the review request
    // Waits until the scene has given way to another.
    void leave(const std::string& scene);
    // Records the title's picture (and checks it is the stored one).
    void noteTitlePicture();
    // Starts the stage from the my page's stage list.
    void startFromStageList(StageId id);
    // From the my page after the epilogue: the side-story index, a talk-only story and the
    // interactive one (which ends on the title).
    void playSideStories();
    // From the my page: the gallery shows every card the store holds.
    void checkGallery();

    // The stage the game scene is playing, or {0, 0} outside it.
    StageId stageShown() const;
    // Plays the stage on screen: its route, then its talks until the game scene is left.
    void playStage(StageId id);
    // From the scene after a stage into the next stage (or to the title after the epilogue).
    // False when the game reached the title instead of a stage.
    bool relayToNextStage();

    // A day passes: the clock moves on by 24 hours (the time server answers the new date).
    void aDayPasses();
    // Runs frames until the time query the scene started has ended (bounded in real time:
    // the answer comes from a socket).
    void waitForTimeQuery();
    bool tapIfShown(const std::string& path);
    bool shown(const std::string& path) const;
    std::string labelText(const std::string& path) const;

    std::vector<StageId> played;     // stages entered, in order
    std::vector<std::string> notes;  // one line per chapter end, day passed and ticket spent
    int daysPassed = 0;
    std::vector<int> titlePictures;
    std::string galleryCards;  // the title's picture at each visit

    std::unique_ptr<StagePlayer> player;
    StageDriver* driver = nullptr;  // the player's

private:
    void handleMyPage();
    bool declineToMyPage();
    void closeLoginBonus();
    void handleChapterEnd(int chapter);
    int chapterEnded_ = 1;
    int runs_ = 0;

    std::unique_ptr<eng::SqlitePrefStore> store_;
    eng::SocketNetwork net_;
    std::unique_ptr<eng::test::UdpResponder> timeServer_;
    std::size_t rowsAtEntry_ = 0;
};
