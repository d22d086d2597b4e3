// The placeholder caption table: rows, numbered rows, and broken tables refused with the row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/scene/Log.h"
#include "engine/scene/PictureCaptions.h"
#include "engine/scene/Resources.h"

namespace eng {
namespace {

TEST(PictureCaptions, RowsNumberedRowsColoursAndMarks) {
    auto t = PictureCaptions::parse(
        "// a comment\r\n"
        "Bg/kagi,Key\r\n"
        "\r\n"
        "Bg/bg{n},\n"
        "Still/wheel{n},{n},#E8e0c8\n"
        "Still/wheel5,Five\n"
        "Still/knob,Knob 1\\nturn me,,pointer\n",
        "Captions.csv");
    ASSERT_EQ(t.error(), "");
    EXPECT_EQ(t.find("Bg/kagi")->text, "Key");
    EXPECT_FALSE(t.find("Bg/kagi")->color);
    EXPECT_EQ(t.find("Bg/bg16")->text, "");           // scenery: shown without words
    EXPECT_EQ(t.find("Still/wheel12")->text, "12");   // every number of the wheel
    EXPECT_EQ(t.find("Still/wheel0")->color, Color::from8(232, 224, 200));
    EXPECT_EQ(t.find("Still/wheel5")->text, "Five");  // a row of its own comes first
    EXPECT_EQ(t.find("Still/knob")->text, "Knob 1\nturn me");
    EXPECT_TRUE(t.find("Still/knob")->pointer);
    EXPECT_FALSE(t.find("Still/wheel"));              // no number: no numbered row applies
    EXPECT_FALSE(t.find("Bg/kagi2"));
    EXPECT_FALSE(t.find("Bg/bgx"));
    EXPECT_EQ(t.pictures().size(), 5u);
}

TEST(PictureCaptions, ABrokenTableIsRefusedNamingItsRow) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"Bg/a,A\nBg/b\n", "Captions.csv row 2 wants 2 to 4 cells (picture,caption[,colour[,mark]])"},
        {"Bg/a,A,red\n", "Captions.csv row 1 has a colour that is not #rrggbb: \"red\""},
        {"Bg/a,A,#12345g\n", "Captions.csv row 1 has a colour that is not #rrggbb: \"#12345g\""},
        {"Bg/a,A,,arrow\n", "Captions.csv row 1 has a mark other than \"pointer\": \"arrow\""},
        {"Bg/a,A\n// x\nBg/a,B\n", "Captions.csv row 3 names \"Bg/a\" a second time"},
        {",A\n", "Captions.csv row 1 has no picture path"},
        {"Bg/a,A,,,x\n", "Captions.csv row 1 wants 2 to 4 cells (picture,caption[,colour[,mark]])"},
    };
    for (const Case& c : cases) {
        auto t = PictureCaptions::parse(c.text, "Captions.csv");
        EXPECT_EQ(t.error(), c.error) << c.text;
        EXPECT_FALSE(t.find("Bg/a")) << c.text;
    }
}

// The pack's table is read once through the resources; a broken one says so in the log and
// leaves every placeholder with its name.
TEST(PictureCaptions, ThePackTableIsReadOnceAndABrokenOneIsLogged) {
    auto dir = std::filesystem::temp_directory_path() / ("captions-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Captions.csv") << "Bg/kagi,Key\n";
    Resources r(dir);
    EXPECT_EQ(r.captions().find("Bg/kagi")->text, "Key");
    std::ofstream(dir / "Captions.csv") << "Bg/kagi,Key,blue\n";
    EXPECT_EQ(r.captions().find("Bg/kagi")->text, "Key");  // cached until the root changes
    std::vector<std::string> lines;
    const int sink = Log::addSink([&](LogChannel ch, const std::string& l) {
        if (ch == LogChannel::Engine) lines.push_back(l);
    });
    r.setRoot(dir);
    EXPECT_FALSE(r.captions().find("Bg/kagi"));
    EXPECT_FALSE(r.captions().find("Bg/kagi"));
    Log::removeSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "placeholder captions refused: Captions.csv row 1 has a colour that is not #rrggbb: \"blue\"; "
                        "placeholders show their names");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace eng
