// The maintainers' screen tour (scripts/screen-tour.sh) run as a maintainer runs it: every
// screen it names is written, each picture differs from the others (a run that stalled on one
// screen writes the same picture twice), and the contact sheet is there.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/services/Reachability.h"
#include "tests/play/HeadlessRun.h"

namespace fs = std::filesystem;

namespace {

TEST(ScreenTour, WritesEveryScreenOnceAndAContactSheet) {
    // The between-stages scene offers no stage without a network connection.
    if (!eng::anyOutsideInterface(eng::listInterfaces())) GTEST_SKIP() << "no network interface other than loopback";
    const fs::path out = fs::temp_directory_path() / ("casefile-tour-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string cmd = "cd '" CASEFILE_SOURCE_DIR "' && bash scripts/screen-tour.sh '" + out.string() +
                            "' '" CASEFILE_BINARY "' >'" + out.string() + ".log' 2>&1";
    const int raw = std::system(cmd.c_str());
    const std::string log = readWholeFile(out.string() + ".log");
    ASSERT_TRUE(raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << log;

    const char* screens[] = {"01-title",          "02-my-page",        "03-chapter-list",
                             "04-stage-list",     "05-chapter-card",   "06-talk",
                             "07-help-page",      "08-search-mode",    "09-question",
                             "10-file-with-items", "11-search-painting-room", "12-zoom",
                             "13-dial-zoom",      "14-between-stages", "15-settings-menu",
                             "16-gallery",        "17-side-stories",   "18-game-over",
                             "19-ending-panel"};
    std::map<std::string, std::string> seen;  // picture bytes to the screen that wrote them
    for (const char* screen : screens) {
        const fs::path file = out / (std::string(screen) + ".png");
        ASSERT_TRUE(fs::exists(file)) << screen << " was not written\n" << log;
        const std::string bytes = readWholeFile(file);
        EXPECT_EQ(bytes.substr(1, 3), "PNG") << screen;
        const auto [at, fresh] = seen.emplace(bytes, screen);
        EXPECT_TRUE(fresh) << screen << " shows the same picture as " << at->second;
    }
    EXPECT_GT(fs::exists(out / "contact-sheet.png") ? fs::file_size(out / "contact-sheet.png") : 0u, 0u);
    std::error_code ec;
    fs::remove_all(out, ec);
    fs::remove(out.string() + ".log", ec);
}

}  // namespace
