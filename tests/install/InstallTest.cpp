// The game installed as a Linux game: `cmake --install` into a prefix, then run from a copy
// of that prefix somewhere else, so nothing but the installed files can be what it uses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ResourceLookup.h"

namespace {
namespace fs = std::filesystem;

// Runs shell commands against a real install in a temporary folder and judges them by exit code
// and captured output. Commands whose output matters go through one helper that redirects both
// streams to files under the test's root and reads them back, and the game is launched through
// that helper too. Installing must succeed before anything is run or validated, so a failed
// install ends the test at once. The last test needs no install: it calls the resource lookup
// directly on small made-up folder trees.
struct Outcome {
    int code = -1;
    std::string out, err;
};

class Installed : public ::testing::Test {
protected:
    // The process id keeps test processes running at once apart. Tests within one process share
    // this path, so TearDown has to empty it before the next begins.
    fs::path root = fs::temp_directory_path() / ("casefile-install-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override { fs::remove_all(root); }

    // A file that cannot be opened reads as an empty string, not as an error.
    std::string slurp(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The redirections are appended to the text, so the command must be a single one with its
    // paths already quoted. Each run overwrites the two files, which is why the outcome carries
    // their contents.
    Outcome run(const std::string& command) {
        std::string cmd = command + " >'" + (root / "out").string() + "' 2>'" + (root / "err").string() + "'";
        int status = std::system(cmd.c_str());
        // The status from system is a packed wait status: an exit with 1 arrives as 256 on Linux
        // and is unpacked to 1. An end by signal gives -1, which no expected code matches.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(root / "out"), slurp(root / "err")};
    }
    // No resource folder is passed, so the program has to find its pack itself. The data folder
    // lies outside the prefix and is shared by successive runs in one test.
    Outcome play(const fs::path& prefix) {
        return run("'" + (prefix / "bin" / "casefile").string() + "' --headless --seconds 5 --log --data-dir '" +
                   (root / "data").string() + "'");
    }
};

TEST_F(Installed, RunsFromACopyOfItsPrefixWithItsOwnPack) {
    fs::path prefix = root / "prefix";
    Outcome installed = run("'" CASEFILE_CMAKE "' --install '" CASEFILE_BUILD_DIR "' --strip --prefix '" + prefix.string() + "'");
    ASSERT_EQ(installed.code, 0) << installed.out << installed.err;
    for (const char* file : {"bin/casefile", "share/casefile/Scenes/PreTitle.json", "share/casefile/settings.json",
                             "share/applications/casefile.desktop", "share/icons/hicolor/128x128/apps/casefile.png",
                             "share/metainfo/invalid.example.casefile.metainfo.xml"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;

    fs::path moved = root / "elsewhere" / "games";
    // The recursive copy creates the last folder but not its parents.
    fs::create_directories(moved.parent_path());
    fs::copy(prefix, moved, fs::copy_options::recursive);
    fs::remove_all(prefix);
    Outcome title = play(moved);
    EXPECT_EQ(title.code, 0) << title.err;
    EXPECT_NE(title.out.find("scene Title\n"), std::string::npos) << title.out << title.err;

    // The copy's pack is the one in use: without its title scene the game cannot go on,
    // although the build tree still has one.
    fs::remove(moved / "share/casefile/Scenes/Title.json");
    Outcome broken = play(moved);
    // Exactly 1 means a reported failure; a crash would not pass as one.
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.err.find("the scene Title could not be loaded"), std::string::npos) << broken.err;
}

TEST_F(Installed, TheDesktopEntryIsValid) {
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/install-deps.sh installs it)";
    Outcome r = run("desktop-file-validate '" CASEFILE_SOURCE_DIR "/packaging/casefile.desktop'");
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    // The validator can print warnings and still exit with 0, so the code alone is not enough.
    EXPECT_EQ(r.out + r.err, "") << "no warnings either";
}

// What software centres read of the game: appstreamcli checks it as they do, offline.
TEST_F(Installed, TheMetainfoIsValid) {
    if (std::system("command -v appstreamcli >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "appstreamcli is not installed (scripts/install-deps.sh installs it)";
    fs::path prefix = root / "prefix";
    Outcome installed = run("'" CASEFILE_CMAKE "' --install '" CASEFILE_BUILD_DIR "' --prefix '" + prefix.string() + "'");
    ASSERT_EQ(installed.code, 0) << installed.out << installed.err;
    Outcome r = run("appstreamcli validate --no-net '" +
                    (prefix / "share/metainfo/invalid.example.casefile.metainfo.xml").string() + "'");
    EXPECT_EQ(r.code, 0) << r.out << r.err;
}

TEST(ResourceLookup, TakesTheOptionThenThePackBesideTheProgramThenTheBuildTree) {
    fs::path root = fs::temp_directory_path() / ("casefile-lookup-" + std::to_string(getpid()));
    fs::create_directories(root / "usr/share/casefile/Scenes");
    fs::create_directories(root / "build/resources/Scenes");
    fs::create_directories(root / "empty/share/casefile");  // a folder without scenes is no pack
    fs::path build = root / "build/resources";
    // Each row gives the inputs and the expected folder. The program's path need not exist: from
    // usr/bin/casefile the lookup reaches usr/share/casefile. A given option wins even though
    // /my/pack is not there.
    const struct {
        std::optional<std::string> given;
        fs::path exe, buildPack, found;
    } cases[] = {
        {"/my/pack", root / "usr/bin/casefile", build, "/my/pack"},
        {std::nullopt, root / "usr/bin/casefile", build, root / "usr/share/casefile"},
        {std::nullopt, root / "empty/bin/casefile", build, build},
        {std::nullopt, "", build, build},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_EQ(ResourceLookup::find(c.given, c.exe, c.buildPack, error), std::optional<fs::path>(c.found)) << error;
    }
    std::string error;
    // With no usable pack in either place the lookup returns nothing, and its error must name both
    // folders tried and the option that overrides them.
    EXPECT_FALSE(ResourceLookup::find(std::nullopt, root / "empty/bin/casefile", root / "gone", error));
    EXPECT_NE(error.find((root / "empty/share/casefile").string()), std::string::npos) << error;
    EXPECT_NE(error.find((root / "gone").string()), std::string::npos) << error;
    EXPECT_NE(error.find("--resources"), std::string::npos) << error;
    // This test has no fixture to clean up for it; the EXPECT checks above do not stop it, so this
    // line is reached even when one fails.
    fs::remove_all(root);
}

}  // namespace
