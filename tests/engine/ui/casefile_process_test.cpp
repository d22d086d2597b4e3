// The casefile program run headless as a separate process, as tools and CI run it.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/ui/canvas_support.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

struct ProcessResult {
    int code = -1;
    std::string out, err;
};

std::string slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Casefile : ::testing::Test {
    TempDir dir;
    std::string resources = fixtureDir() + "/ui";

    ProcessResult run(const std::string& args, const std::string& env = "") {
        std::string cmd = env + " '" CASEFILE_BINARY "' " + args + " >'" + dir.file("out") + "' 2>'" +
                          dir.file("err") + "'";
        int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir.file("out")), slurp(dir.file("err"))};
    }
    std::string script(const std::string& text) {
        std::ofstream(dir.file("play.txt")) << text;
        return dir.file("play.txt");
    }
    std::string headless() { return "--headless --resources '" + resources + "' --data-dir '" + dir.file("data") + "'"; }
    // A copy of the bundled pack with one file removed or replaced, run headless for a while.
    std::string brokenPack(const std::string& name, const std::string& file, const char* replacement) {
        std::string pack = dir.file(name);
        std::filesystem::copy(resourceDir(), pack, std::filesystem::copy_options::recursive);
        std::filesystem::remove(pack + "/" + file);
        if (replacement) std::ofstream(pack + "/" + file) << replacement;
        return "--headless --seconds 20 --resources '" + pack + "' --data-dir '" + dir.file("data") + "'";
    }
};

// A start where nothing can be written (writes past 512 bytes fail, as on a full disk): the
// player is told once and why, the game plays on, and the earlier run's save file is left as
// it was, neither moved aside nor written. The limit's signal would kill the game unheard;
// the game ignores it, so the shell leaves it as it comes.
TEST_F(Casefile, SavesThatFailAreToldOnceAndTouchNothing) {
    ProcessResult first = run(headless() + " --seconds 2");
    ASSERT_EQ(first.code, 0) << first.err;
    std::string store = dir.file("data") + "/prefs.sqlite3";
    std::string before = slurp(store);
    ASSERT_FALSE(before.empty());
    ProcessResult full = run(headless() + " --seconds 3", "ulimit -f 1;");
    EXPECT_EQ(full.code, 0) << full.err;
    std::size_t told = 0;
    for (std::size_t at = 0; (at = full.err.find("dialog: [Saved data]", at)) != std::string::npos; ++at) ++told;
    EXPECT_EQ(told, 1u) << full.err;
    EXPECT_NE(full.err.find("the save file has reached the size limit"), std::string::npos) << full.err;
    EXPECT_EQ(slurp(store), before) << "the save file was changed";
    EXPECT_FALSE(std::filesystem::exists(store + ".unreadable-1"));
    ProcessResult after = run(headless() + " --seconds 1");
    EXPECT_EQ(after.code, 0);
    EXPECT_EQ(after.err.find("dialog: [Saved data]"), std::string::npos) << "once there is room, all is well: " << after.err;
}

// The colour of a screen pixel of a PNG written by the program.
Color pixel(const std::string& png, int x, int y) {
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return {0, 0, 0, 0};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Color c = Color::from8(p[0], p[1], p[2], p[3]);
    SDL_FreeSurface(rgba);
    return c;
}

// A scripted tap at 1 s reaches the slider in the frame of 1 s: the frame before still shows
// the empty bar, that frame shows it half full.
TEST_F(Casefile, PlayedTapRunsItsHandlerAtTheScriptedTime) {
    std::string play = script("at 1 tap Root/Slider\nwait-label Root/Status \"ready\" 1\n");
    ProcessResult r = run(headless() + " --log --play '" + play + "' --screenshot 0.98 '" + dir.file("before.png") +
                "' --screenshot 1.0 '" + dir.file("after.png") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("scene PreTitle\n"), std::string::npos) << r.out;
    // The bar's left quarter: x = 120, y = 679 on the 540 x 959 screen.
    EXPECT_TRUE(near(pixel(dir.file("before.png"), 120, 679), kBlue));
    EXPECT_TRUE(near(pixel(dir.file("after.png"), 120, 679), Color::from8(255, 255, 255)));
    EXPECT_TRUE(near(pixel(dir.file("after.png"), 270, 479), kRed));
    EXPECT_TRUE(std::filesystem::exists(dir.file("data") + "/prefs.sqlite3")) << "the store is saved at quit";
}

TEST_F(Casefile, FailuresEndTheRunWithACodeAndAReason) {
    const struct {
        std::string what, args, env;
        int code;
        std::string err;
    } cases[] = {
        {"a wait that times out", headless() + " --play '" + script("\nwait-label Root/Status \"done\" 0.5\n") + "'",
         "", 3, "line 2: label Root/Status did not show \"done\""},
        {"a screenshot after the end", headless() + " --seconds 1 --screenshot 2 '" + dir.file("late.png") + "'", "",
         4, "the run ended before 2 s"},
        {"no display without --headless", "--resources '" + resources + "'",
         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 2, "casefile --headless"},
        {"an unknown option", "--fast", "", 2, "unknown option --fast"},
        {"a missing entry scene", "--headless --seconds 1 --resources '" + dir.file("nothing") + "' --data-dir '" +
                                      dir.file("data") + "'",
         "", 1, "PreTitle could not be loaded"},
        {"a play script without end", headless() + " --play /dev/zero", "", 1, "at most 1048576 bytes"},
        // Writes past 512 bytes fail, as on a full disk: the screenshot is not reported as taken.
        {"a screenshot that cannot be written", headless() + " --seconds 1 --screenshot 0.5 '" + dir.file("full.png") + "'",
         "ulimit -f 1;", 4, "full.png could not be written: cannot write"},
        {"a folder as play script", headless() + " --play '" + dir.file("") + "'", "", 1, "is a folder"},
        {"the common text table missing", brokenPack("nocommon", "CSV/AppCommon.csv", nullptr), "", 1,
         "cannot go on: the common text table CSV/AppCommon is missing"},
        {"a scene of the main road refused", brokenPack("notitle", "Scenes/Title.json", "{\"roots\": 7}"), "", 1,
         "cannot go on: the scene Title could not be loaded (Scenes/Title.json: a scene needs a \"roots\" list)"},
    };
    for (auto& c : cases) {
        ProcessResult r = run(c.args, c.env);
        EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << "\n" << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("full.png"))) << "no half-written picture";
}

// A screenshot replaces only a regular file, by a temporary name: a device or a pipe is
// written as it is and stays what it was (a device once became a plain file, and the run
// said it had succeeded), and a link to a picture stays a link, its target replaced.
TEST_F(Casefile, ScreenshotsWriteIntoWhatThePathNames) {
    namespace fs = std::filesystem;
    const std::string full = dir.file("full"), pipe = dir.file("pipe"), target = dir.file("target.png"),
                      link = dir.file("link.png"), fullLink = dir.file("full-link.png");
    const bool device = ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;  // as /dev/full
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(target) << "old";
    fs::create_symlink(target, link);
    if (device) fs::create_symlink(full, fullLink);
    const struct {
        std::string what, file;
        int code;
        std::string err;
    } cases[] = {
        {"a full device", full, 4, "full could not be written: cannot write " + full + ": No space left on device"},
        {"a link to a full device", fullLink, 4, "No space left on device"},
        {"a pipe nobody reads", pipe, 4, "pipe could not be written: cannot open " + pipe},
        {"a link to a picture", link, 0, ""},
    };
    for (auto& c : cases) {
        if (!device && (c.file == full || c.file == fullLink)) continue;
        ProcessResult r = run(headless() + " --seconds 1 --screenshot 0.5 '" + c.file + "'");
        EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << "\n" << r.err;
    }
    if (device) {
        EXPECT_TRUE(fs::is_character_file(full)) << "the device was replaced";
        EXPECT_TRUE(fs::is_symlink(fullLink));
    }
    EXPECT_TRUE(fs::is_fifo(pipe)) << "the pipe was replaced";
    EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced";
    EXPECT_EQ(slurp(target).substr(1, 3), "PNG") << "the link's target holds the picture";
    for (auto& e : fs::directory_iterator(fs::path(dir.file(""))))
        EXPECT_EQ(e.path().string().find(".part-"), std::string::npos) << e.path();
    if (!device) GTEST_SKIP() << "no device node can be made here; the pipe and the link were checked";
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A pack that cannot start the game is reported once, however many layers noticed it.
TEST_F(Casefile, AMissingPackIsReportedOnce) {
    ProcessResult r = run("--headless --seconds 1 --resources '" + dir.file("nothing") + "' --data-dir '" +
                          dir.file("data") + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(count(r.err, "PreTitle could not be loaded"), 1u) << r.err;
}

// The window on a machine without a sound device (SDL's offscreen video here, so no display is
// needed): the sound library's own search for a device stays off the terminal, the game says
// in one line that it plays silently, and it plays. (Under the address sanitizer the sound
// library it tried, loaded and unloaded again, leaves leaks no suppression can name; they are
// not the game's, so the child does not look for leaks.)
TEST_F(Casefile, NoSoundDeviceIsOneQuietLine) {
    ProcessResult r = run("--seconds 1 --resources '" + resourceDir() + "' --data-dir '" + dir.file("data") + "'",
                          "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen "
                          "ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
    EXPECT_LE(count(r.err, "playing silently"), 1u) << r.err;
}

}  // namespace
}  // namespace eng::test
