/*
 * Drives stages as a player would and checks what the screen, the talk log and the store then
 * show. enterStage writes the store, builds the world once and sets two marks in the growing list
 * of talk rows: the talk helpers move `seen` forward, while talkSeen looks from `stageFrom`. It
 * must run first, since the other helpers use the StageDriver it makes. A failed ASSERT ends just
 * the helper it stands in, so playTalks and search test HasFatalFailure before going on.
 */
#include "tests/play/Chapter1Play.h"

#include <algorithm>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "stage/ChildWidgets.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

namespace {
// `ones` must not exceed `size`: a negative difference cast to size_t is huge and the string
// constructor throws.
std::string flags(int ones, int size) { return std::string(std::size_t(ones), '1') + std::string(std::size_t(size - ones), '0'); }
}  // namespace

void Chapter1Play::enterStage(int n) { enterStage(1, n); }

void Chapter1Play::enterStage(int chapter, int n) {
    // For stage 6 of chapter 1 this gives six ones (0 to 5 cleared) and, below, seven (0 to 6
    // open). Another chapter gets all 28 set in both.
    prefs.setString("sStage1_Comp", flags(chapter == 1 ? n : 28, 28));
    prefs.setString("sStage1_Lock_Open", flags(chapter == 1 ? n + 1 : 28, 28));
    // Kept when present, so cards a test sets before entering, or gains in an earlier stage,
    // survive.
    if (!prefs.hasKey("sGalleryCard")) prefs.setString("sGalleryCard", flags(0, 9));
    if (!play) {
        auto& w = makeWorld();
        w.loadSceneNow("PreTitle");
        w.runFrames(3);
        play = std::make_unique<StageDriver>(w);
    }
    // From another scene, as the hub or the between-stages scene enters a stage: a stage
    // still running in "Game" would pass for the new one.
    if (world().activeScene() == "Game") {
        world().loadSceneNow("Title");
        world().runFrames(2);
    }
    ASSERT_TRUE(play->enter(chapter, n)) << "stage " << chapter << "_" << n;
    seen = stageFrom = play->talkRows().size();
}

bool Chapter1Play::reachTalk(int t, double seconds) {
    // The spaces and the colon keep talk 1 from matching "talk 11 0:", and the 0 picks the first
    // row.
    const std::string prefix = "talk " + std::to_string(t) + " 0:";
    return play->runUntil(
        [&] {
            const auto rows = play->talkRows();
            for (std::size_t i = seen; i < rows.size(); ++i)
                if (rows[i].rfind(prefix, 0) == 0) {
                    seen = i + 1;
                    return true;
                }
            return false;
        },
        seconds);
}

void Chapter1Play::playTalk(int t, double seconds) {
    ASSERT_TRUE(reachTalk(t, seconds)) << "talk " << t << " never opened";
    play->tapThroughTalk();
    // Also skips the rows of a talk that opened inside the last tap; look for such a talk with
    // talkSeen, as reachTalk would miss it.
    seen = play->talkRows().size();
}

bool Chapter1Play::tapUntilTalk(int t, double seconds) {
    const std::string prefix = "talk " + std::to_string(t) + " 0:";
    // Time is counted as 0.1 per round of five frames, so 20 means about 200 rounds. Looking
    // before tapping leaves talk t on its first row.
    for (double waited = 0; waited < seconds; waited += 0.1) {
        const auto rows = play->talkRows();
        for (std::size_t i = seen; i < rows.size(); ++i)
            if (rows[i].rfind(prefix, 0) == 0) {
                seen = i + 1;
                return true;
            }
        if (play->talking()) play->tap(play->game()->goTap);
        world().runFrames(5);
    }
    return false;
}

void Chapter1Play::playTalks(const std::vector<int>& talks) {
    for (int t : talks) {
        playTalk(t);
        if (HasFatalFailure()) return;
    }
}

void Chapter1Play::answer(const std::string& label) { ASSERT_TRUE(play->answer(label)) << label; }

void Chapter1Play::openSearch() {
    GameManager* gm = play->game();
    // A talk's end may be reopening the menu it closed: let that finish first.
    play->runUntil([&] { return !gm->goAllNotActive->activeSelf(); }, 3);
    if (!stg().bSearchMenuOpen) {
        ASSERT_TRUE(play->runUntil([&] { return gm->goSearchBtn && gm->goSearchBtn->activeInHierarchy(); }, 3));
        ASSERT_TRUE(play->tap(gm->goSearchBtn));
    }
    ASSERT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen; }, 3)) << "the Search menu did not open";
    // The menu slides in behind the input blocker and the overlay; a player taps once it is up.
    ASSERT_TRUE(play->runUntil([&] { return !gm->goAllNotActive->activeSelf() && searchSettled(*gm); }, 3));
}

// The overlay the search raises while it slides in is down, unless a zoom keeps it up.
bool Chapter1Play::searchSettled(const GameManager& gm) {
    return !gm.goOverRay->activeSelf() || gm.bZmBgSelect || gm.bZmItemSelect;
}

void Chapter1Play::search(const std::string& path) {
    openSearch();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tapIn(stg().goBg, path)) << "hotspot " << path;
}

bool Chapter1Play::tapIn(const eng::ObjRef& root, const std::string& path) {
    eng::ObjRef o = childwidgets::child(root, path);
    if (!o) return false;
    // A player taps once the screen takes taps again (a menu sliding, a fade running).
    GameManager* gm = play->game();
    // The wait's result is ignored: if the blocker stays up, the tap is still tried and its own
    // result returned.
    if (gm) play->runUntil([&] { return !gm->goAllNotActive->activeSelf(); }, 3);
    return play->tap(o);
}

void Chapter1Play::tapPath(const std::string& path) { ASSERT_TRUE(play->tap(world().at(path))) << path; }

void Chapter1Play::expectResult(int cleared, int next) {
    ASSERT_TRUE(play->waitForScene("LoadForGame", 12)) << "stage " << cleared << " never left";
    // After enterStage(6), digit 6 here and digit 7 of the open flags are both 0, so finding 1 in
    // each shows that the stage wrote them.
    EXPECT_EQ(prefs.getString("sStage1_Comp", "").substr(std::size_t(cleared), 1), "1");
    EXPECT_EQ(prefs.getString("sNextChapter", ""), "1");
    EXPECT_EQ(prefs.getString("sNextStg", ""), std::to_string(next));
    EXPECT_EQ(prefs.getString("sStage1_Lock_Open", "").substr(std::size_t(next), 1), "1");
}

bool Chapter1Play::shown(const eng::ObjRef& root, const std::string& path) const {
    eng::ObjRef o = childwidgets::child(root, path);
    return o && o->activeInHierarchy();
}

bool Chapter1Play::shownInView(const std::string& path) const { return shown(stg().goBg, path); }

int Chapter1Play::sounds(const std::string& name) const {
    // Counts over the whole trace, so a test compares the number before and after an action.
    const auto& t = const_cast<Chapter1Play*>(this)->world().log.trace();
    return int(std::count(t.begin(), t.end(), "sound " + name));
}

bool Chapter1Play::talkSeen(int t) const {
    const std::string prefix = "talk " + std::to_string(t) + " 0:";
    const auto rows = play->talkRows();
    // The clamp keeps the start iterator within the list.
    return std::any_of(rows.begin() + long(std::min(stageFrom, rows.size())), rows.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

// Looked up on each call because the stage changes; one must be running, as the pointer is
// dereferenced unchecked.
StgBase& Chapter1Play::stg() const { return *play->stage(); }
