// The README's first run: casefile, headless, from a fresh data folder, plays
// tests/play/prologue.play from the title through the my page into the prologue and through
// its first talk, and writes a screenshot of the second talk.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ProloguePlay, ANewPlayerTapsIntoThePrologueAndThroughItsFirstTalk) {
    const fs::path dir = fs::temp_directory_path() / ("casefile-prologue-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const std::string cmd = "'" CASEFILE_BINARY "' --headless --data-dir '" + (dir / "data").string() +
                            "' --seconds 50 --play '" CASEFILE_SOURCE_DIR "/tests/play/prologue.play' --screenshot 49 '" +
                            (dir / "shot.png").string() + "' --log >'" + (dir / "out").string() + "' 2>'" +
                            (dir / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    const std::string out = slurp(dir / "out");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(dir / "err");
    for (const char* line : {"scene Title", "scene MyPage", "scene StartStage", "scene Game", "sound kowai",
                             "talk 1 0: Rain on the dormitory roof.", "talk 1 4: Whose hand was that?",
                             "talk 2 0: Tetsu wakes with a start."})
        EXPECT_NE(out.find(line), std::string::npos) << line;
    EXPECT_GT(fs::exists(dir / "shot.png") ? fs::file_size(dir / "shot.png") : 0u, 0u);
    fs::remove_all(dir);
}

}  // namespace
