// The README's first run: casefile, headless, from a fresh data folder, plays
// tests/play/prologue.play from the title through the my page into the prologue and through
// its first talk, and writes a screenshot of the second talk.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/play/HeadlessRun.h"

namespace fs = std::filesystem;

namespace {

TEST(ProloguePlay, ANewPlayerTapsIntoThePrologueAndThroughItsFirstTalk) {
    const HeadlessRun run("prologue", "--seconds 50 --play tests/play/prologue.play --screenshot 49 '@DIR@/shot.png'");
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* line : {"scene Title", "scene MyPage", "scene StartStage", "scene Game", "sound kowai",
                             "talk 1 0: Rain on the dormitory roof.", "talk 1 4: Whose hand was that?",
                             "talk 2 0: Tetsu wakes with a start."})
        EXPECT_NE(run.find(line), std::string::npos) << line;
    EXPECT_GT(fs::exists(run.dir / "shot.png") ? fs::file_size(run.dir / "shot.png") : 0u, 0u);
}

}  // namespace
