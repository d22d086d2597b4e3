/*
 * Checks where the data folder is placed and that nothing named by a caller can land outside it.
 * The location is computed from values passed in, so the cases need no change to the real
 * environment; the file operations run in a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/DataFolder.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// The first usable value wins. Empty, null and relative entries are passed over, and an override
// is taken as it stands, without "casefile" added. When nothing is usable the result is an empty
// path.
TEST(DataFolder, LocationFollowsOverrideThenXdgThenHome) {
    struct Case {
        std::optional<fs::path> override;
        const char* xdg;
        const char* home;
        const char* account;
        fs::path expected;
    } cases[] = {
        {fs::path("/tmp/x"), "/xdg", "/home/p", "/home/a", "/tmp/x"},
        {std::nullopt, "/xdg", "/home/p", "/home/a", "/xdg/casefile"},
        {std::nullopt, "", "/home/p", "/home/a", "/home/p/.local/share/casefile"},
        {std::nullopt, nullptr, "/home/p", nullptr, "/home/p/.local/share/casefile"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/a", "/home/p/.local/share/casefile"},
        {fs::path(""), "/xdg", "/home/p", "/home/a", "/xdg/casefile"},
        // Without HOME and XDG_DATA_HOME: the user database's home, never a shared folder.
        {std::nullopt, nullptr, nullptr, "/home/a", "/home/a/.local/share/casefile"},
        {std::nullopt, nullptr, "", "/home/a", "/home/a/.local/share/casefile"},
        {std::nullopt, nullptr, nullptr, nullptr, ""},
        {std::nullopt, nullptr, "relative", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFolder::locate(c.override, c.xdg, c.home, c.account), c.expected);
}

TEST(DataFolder, IsCreatedOnDemandAndKeepsFilesInside) {
    test::TempDir dir;
    DataFolder data(dir / "a" / "b");
    // Constructing the object touches nothing on disk; the first write makes both missing levels.
    EXPECT_FALSE(fs::exists(data.path()));
    EXPECT_TRUE(data.replaceText("DebugLog.txt", "first\n"));
    EXPECT_TRUE(fs::is_directory(data.path()));
    EXPECT_TRUE(data.appendText("DebugLog.txt", "second\n"));
    std::ifstream in(data.file("DebugLog.txt"));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "first\nsecond\n");
    EXPECT_TRUE(data.replaceText("DebugLog.txt", "again\n"));
    // Six bytes, not 13 or 19: the earlier two lines are gone.
    EXPECT_EQ(fs::file_size(data.file("DebugLog.txt")), 6u);

    // Joining an absolute name to a path discards the folder in front, so "/etc/passwd" needs
    // refusing just as ".." does.
    for (const char* name : {"", ".", "..", "../escape.txt", "sub/file.txt", "/etc/passwd"}) {
        EXPECT_TRUE(data.file(name).empty()) << name;
        EXPECT_FALSE(data.replaceText(name, "x")) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "a" / "escape.txt"));
}

}  // namespace
}  // namespace eng
