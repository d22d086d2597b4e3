/*
 * Seeds the preference store, enters a stage through StageDriver and checks what plays by reading
 * the rows of talk text in the trace. The helpers share seen_, a cursor into those rows: entering
 * a stage or an ending moves it to the end, expectTalk looks at the row it points to, and playTalk
 * moves it past that talk. A stage has to be entered first, because the other helpers go through
 * play. The void helpers stop at a failed ASSERT without stopping the test that called them.
 */
#include "tests/play/Chapter4Play.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

namespace {

// A count above the length is cut to it: flags(37, 3) is "111" and 34 zeros, flags(37, 40) is 37
// ones.
std::string flags(int length, int ones) {
    std::string s(std::size_t(length), '0');
    std::fill_n(s.begin(), std::min(ones, length), '1');
    return s;
}

int talkOf(const std::string& traceRow) {
    // "talk <talk> <row>: <text>"
    try {
        // Skips "talk " and lets stoi stop at the next blank, so "talk 12 3: Hello" gives 12. A
        // row too short or without a number throws and ends as 0.
        return std::stoi(traceRow.substr(5));
    } catch (...) {
        return 0;
    }
}

}  // namespace

void Chapter4Play::enterStage(int stage) {
    // For stage 12 this clears 0 to 11 and, one further, opens 0 to 12.
    prefs.setString("sStage4_Comp", flags(kStages, stage));
    prefs.setString("sStage4_Lock_Open", flags(kStages, stage + 1));
    // The chapter 5 and gallery keys are filled in just where missing, so values a test set
    // beforehand survive.
    if (!prefs.hasKey("sStage5_Comp")) prefs.setString("sStage5_Comp", flags(32, 0));
    if (!prefs.hasKey("sStage5_Lock_Open")) prefs.setString("sStage5_Lock_Open", flags(32, 0));
    if (!prefs.hasKey("sGalleryCard")) prefs.setString("sGalleryCard", flags(12, 0));
    reenter(stage);
}

void Chapter4Play::reenter(int stage) {
    // A test that has built its own world and driver skips startGame here and keeps that world.
    if (!play) {
        startGame();
        play = std::make_unique<StageDriver>(world());
    }
    // Entered from a stage, the stage of the scene before must not pass for the new one: the
    // handle of the scene manager before reads empty once that scene is gone.
    const eng::ObjRef before = world().findWithTag("SceneManager");
    play->enter(4, stage);
    ASSERT_TRUE(play->runUntil(
        [&] { return !before && world().activeScene() == "Game" && play->stage() && play->stage()->isStarted(); }, 5))
        << "stage 4_" << stage << " did not start";
    // Rows of a stage played earlier stay in the trace, so the cursor starts behind them.
    seen_ = play->talkRows().size();
}

int Chapter4Play::talkNow() const {
    const auto rows = play->talkRows();
    return rows.empty() ? 0 : talkOf(rows.back());
}

bool Chapter4Play::expectTalk(int talk, double maxSeconds) {
    if (!play->runUntil([&] { return play->talkRows().size() > seen_; }, maxSeconds)) {
        ADD_FAILURE() << "talk " << talk << " did not open";
        return false;
    }
    // The first unread row is judged and the cursor stays put, so playTalk may follow for the same
    // talk.
    const std::string first = play->talkRows()[seen_];
    if (talkOf(first) != talk) {
        ADD_FAILURE() << "talk " << talk << " expected, shown: " << first;
        return false;
    }
    return true;
}

// Taps on only while this talk runs, so that a talk opened by its end is left to the caller.
bool Chapter4Play::playTalk(int talk, double maxSeconds) {
    if (!expectTalk(talk, maxSeconds)) return false;
    for (int taps = 0; taps < 400 && play->talking() && talkNow() == talk; ++taps) {
        play->tap(gm().goTap);
        world().runFrames(5);
    }
    // Stops at the first row of another talk, which the next expectTalk then finds unread.
    const auto rows = play->talkRows();
    while (seen_ < rows.size() && talkOf(rows[seen_]) == talk) ++seen_;
    return true;
}

void Chapter4Play::playTalks(const std::vector<int>& talks) {
    for (int t : talks)
        if (!playTalk(t)) return;
}

void Chapter4Play::expectResult(int from, int next) {
    ASSERT_TRUE(play->waitForScene("LoadForGame", 10)) << "no result route from 4_" << from;
    EXPECT_EQ(prefs.getString("sNextChapter", ""), "4");
    EXPECT_EQ(prefs.getString("sNextStg", ""), std::to_string(next));
    // enterStage(from) set ones just below `from`, so a one at `from` was written by the game
    // during play.
    EXPECT_EQ(prefs.getString("sStage4_Comp", "")[std::size_t(from)], '1');
    EXPECT_EQ(prefs.getString("sStage4_Lock_Open", "")[std::size_t(next)], '1');
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", -1), 0);
}

void Chapter4Play::expectEnding(int next) {
    const std::string name = "Stg4_" + std::to_string(next);
    // Both stages run in the "Game" scene, so the stage's name has to tell the ending from the
    // stage before it.
    ASSERT_TRUE(play->runUntil(
        [&] { return world().activeScene() == "Game" && play->stage() && play->stage()->info().name == name; }, 6))
        << "the ending route did not start " << name;
    ASSERT_TRUE(play->runUntil([&] { return play->stage()->isStarted(); }, 1));
    EXPECT_EQ(prefs.getString("sPlayingGameStg", ""), std::to_string(next));
    EXPECT_TRUE(app().bEndingFlg);
    seen_ = play->talkRows().size();
}

void Chapter4Play::expectPanelAndTitle(const std::string& number) {
    auto titleShown = [&] { return stg().goEnding && shown(stg().goEnding->findChild("Title")); };
    ASSERT_TRUE(play->runUntil(titleShown, 6)) << "no ending panel " << number;
    auto sprite = [&](const char* path) { return stg().goEnding->findChild(path)->getComponent<eng::Sprite>()->spriteName; };
    EXPECT_EQ(sprite("Base/StageNo"), "ending" + number);
    EXPECT_EQ(sprite("Base/StageName"), "ending" + number + "_");
    EXPECT_EQ(prefs.getString("sStage4_Comp", "")[std::size_t(app().iChallengeStgNum)], '1');
    ASSERT_TRUE(tapPath(stg().goEnding->findChild("Title")));
    EXPECT_TRUE(play->waitForScene("Title", 6));
    EXPECT_FALSE(app().bEndingFlg);
}

bool Chapter4Play::tapStanding() { return play->tap(gm().goFullBody); }

bool Chapter4Play::chooseTopic(int n) {
    if (!play->runUntil([&] { return static_cast<bool>(stg().goTalkMenu); }, 2)) return false;
    return play->tap(stg().goTalkMenu->findChild("Talk" + std::to_string(n)));
}

bool Chapter4Play::openFile() {
    if (!play->tap(gm().goFileBtn)) return false;
    return play->runUntil([&] { return stg().bFileMenuOpen; }, 2) && idle(0.5);
}

bool Chapter4Play::openSearch() {
    if (!play->tap(gm().goSearchBtn)) return false;
    return play->runUntil([&] { return stg().bSearchMenuOpen; }, 2) && idle(0.5);
}

bool Chapter4Play::selectIcon(const std::string& entry) {
    // Entries of people sit behind their own tab, which has to be tapped before the icon is looked
    // up.
    if (entry.rfind("char", 0) == 0) play->tap(gm().goFileMenu->findChild("fileBar/chara"));
    eng::ObjRef icon = world().findByName(entry + "icon(Clone)", false);
    return icon && play->tap(icon);
}

bool Chapter4Play::tapViewChild(const std::string& path) {
    return stg().goBg && play->tap(stg().goBg->findChild(path));
}

bool Chapter4Play::idle(double seconds) {
    // Any new row counts, including a further row of a talk already running.
    const std::size_t before = play->talkRows().size();
    world().runSeconds(seconds);
    return play->talkRows().size() == before;
}

bool Chapter4Play::viewChildShown(const std::string& path) {
    return stg().goBg && shown(stg().goBg->findChild(path));
}

int Chapter4Play::sounds(const std::string& name) const {
    const auto& t = const_cast<Chapter4Play*>(this)->world().log.trace();
    return int(std::count(t.begin(), t.end(), "sound " + name));
}
