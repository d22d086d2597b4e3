/*
 * Exercises the headless sharing and dialog service and the analytics log against real files. Each
 * test builds its own temporary folder, so no state passes between them. Sharing is judged by what
 * it leaves behind: the copied picture, the clipboard text and the recorded dialogs. The log is
 * judged by reading its file back and parsing it line by line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsLog.h"
#include "engine/services/HeadlessNative.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

TEST(NativeServices, ShareSavesThePictureCopiesTheTextAndSaysSo) {
    test::TempDir dir;
    fs::create_directories(dir / "pack");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before share() reads it.
    std::ofstream(dir / "pack" / "share1.png", std::ios::binary) << "PNGDATA";
    HeadlessNative native(dir / "data");
    fs::path saved = native.share("Case closed!\t [Android]https://store.example.invalid", dir / "pack" / "share1.png");
    EXPECT_EQ(saved, dir / "data" / "share1.png");
    std::ifstream in(saved, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "PNGDATA");
    EXPECT_EQ(native.clipboard(), "Case closed!\t [Android]https://store.example.invalid");
    ASSERT_EQ(native.dialogs().size(), 1u);
    EXPECT_NE(native.dialogs()[0].find("clipboard"), std::string::npos);

    // A picture already in the data folder is shared in place; a missing one shares text only.
    EXPECT_EQ(native.share("again", saved), saved);
    // An empty path means no picture was saved, while the text must still replace the clipboard.
    EXPECT_TRUE(native.share("no picture", dir / "missing.png").empty());
    EXPECT_EQ(native.clipboard(), "no picture");
}

TEST(NativeServices, HeadlessDialogRunsItsSubmitHandler) {
    test::TempDir dir;
    HeadlessNative native(dir.path());
    int pressed = 0;
    // The count is read straight after the call, so the handler has to run before showDialog()
    // returns.
    native.showDialog("", "サーバーと通信ができませんでした。", "OK", [&] { ++pressed; });
    EXPECT_EQ(pressed, 1);
}

TEST(AnalyticsLog, AppendsOneJsonObjectPerEvent) {
    test::TempDir dir;
    AnalyticsLog log(dir / "data" / "analytics.jsonl");
    EXPECT_TRUE(log.event("Comp_Stage", {{"1_3", 1}}));
    EXPECT_TRUE(log.event("tetsu", {{"card_tetsu", 2}}));
    // The quotes and newline must be escaped: a raw newline would split this event over two lines
    // and break the parsing below.
    EXPECT_TRUE(log.event("odd \"name\"\n"));
    std::ifstream in(log.file());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "Comp_Stage"}, {"params", {{"1_3", 1}}}}));
    EXPECT_EQ(lines[1]["params"]["card_tetsu"], 2);
    EXPECT_EQ(lines[2]["event"], "odd \"name\"\n");
    EXPECT_TRUE(lines[2]["params"].empty());
}

}  // namespace
}  // namespace eng
