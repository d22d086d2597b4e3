// Hostile or broken packs: the loader refuses what would exhaust the stack or the memory,
// with a message naming the file, and still loads what stays within its bounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {
namespace fs = std::filesystem;

// Children nested `levels` deep in one file, above one leaf.
std::string deepTree(int levels, const std::string& leaf = "{\"name\":\"Leaf\"}") {
    std::string s;
    for (int i = 0; i < levels; ++i) s += "{\"name\":\"L\",\"children\":[";
    s += leaf;
    for (int i = 0; i < levels; ++i) s += "]}";
    return s;
}

// An object with `count` children, each a copy of the template (or plain leaves).
std::string fanOut(int count, const std::string& tpl) {
    std::string s = "{\"name\":\"F\",\"children\":[";
    for (int i = 0; i < count; ++i)
        s += std::string(i ? "," : "") + (tpl.empty() ? "{\"name\":\"C\"}" : "{\"template\":\"" + tpl + "\"}");
    return s + "]}";
}

class LoaderLimits : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("casefile-limits-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(root / "Scenes"); }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / (path + ".json"), std::ios::binary) << text;
    }
};

TEST_F(LoaderLimits, DeepNestingAndEndlessExpansionAreRefusedNamingTheFile) {
    write("T/Deep", deepTree(20000));
    write("T/TooDeep", deepTree(70));
    write("T/Half", deepTree(40));
    write("T/Stacked", deepTree(30, "{\"template\":\"T/Half\"}"));  // 31 + 41 levels
    for (int i = 0; i < 20; ++i) write("T/Chain" + std::to_string(i), "{\"template\":\"T/Chain" + std::to_string(i + 1) + "\"}");
    write("T/Chain20", "{\"name\":\"End\"}");
    // About 2 KB of files that would make 10^6 objects if expanded.
    write("T/E5", "{\"name\":\"Leaf\"}");
    for (int i = 4; i >= 0; --i) write("T/E" + std::to_string(i), fanOut(10, "T/E" + std::to_string(i + 1)));
    write("Scenes/Bomb", "{\"roots\":[{\"template\":\"T/E0\"}]}");

    struct Case {
        const char* path;
        const char* file;  // the file the refusal names
        const char* says;
    } cases[] = {
        {"T/Deep", "T/Deep.json: ", "nested more than"},
        {"T/TooDeep", "T/TooDeep.json: L/L/L", "objects nest more than 64 levels deep"},
        {"T/Stacked", "T/Stacked.json: L/L/L", "objects nest more than 64 levels deep"},
        {"T/Chain0", "T/Chain16.json: ", "templates nest more than 16 files deep"},
        {"T/E0", "T/E1.json: F: ", "makes more than 10000 objects"},
    };
    TestWorld w(root.string());
    auto begun = std::chrono::steady_clock::now();
    for (auto& c : cases) {
        w.log.clear();
        EXPECT_FALSE(w.instantiate(c.path)) << c.path;
        EXPECT_TRUE(w.log.engineHas(std::string(c.file)) && w.log.engineHas(c.says))
            << c.path << " said: " << (w.log.engine().empty() ? "" : w.log.engine().back());
    }
    EXPECT_FALSE(w.loadSceneNow("Bomb"));
    auto took = std::chrono::steady_clock::now() - begun;
    EXPECT_LT(took, std::chrono::seconds(5)) << "refusing must not first build what it refuses";
    EXPECT_TRUE(w.log.engineHas("makes more than 10000 objects"));
}

// One file of many objects is refused as its reading passes the bound, not after the whole
// file was parsed (160,000 objects once took 13 s to refuse); a file over the size bound is
// refused before it is read at all, scene or table, with a message naming it.
TEST_F(LoaderLimits, HugeFilesAreRefusedBeforeTheyAreParsed) {
    write("T/Crowd", fanOut(160000, ""));
    write("T/Fat", "{\"name\":\"F\",\"tag\":\"" + std::string((16u << 20) + 1, 'x') + "\"}");
    fs::create_directories(root / "CSV");
    std::ofstream(root / "CSV" / "Fat.csv", std::ios::binary) << std::string((16u << 20) + 1, 'x');
    std::ofstream(root / "CSV" / "Fine.csv", std::ios::binary) << "a,b\r\n";
    TestWorld w(root.string());
    auto begun = std::chrono::steady_clock::now();
    EXPECT_FALSE(w.instantiate("T/Crowd"));
    EXPECT_TRUE(w.log.engineHas("T/Crowd.json: holds more than 10000 objects"));
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(2)) << "the parse stops at the bound";
    EXPECT_FALSE(w.instantiate("T/Fat"));
    EXPECT_TRUE(w.log.engineHas("T/Fat.json: larger than 16 MB"));
    w.log.clear();
    EXPECT_FALSE(w.resources().readText("CSV/Fat"));
    EXPECT_TRUE(w.log.engineHas("Fat.csv refused: larger than 16 MB"));
    EXPECT_EQ(w.resources().readText("CSV/Fine"), "a,b\r\n");
}

TEST_F(LoaderLimits, TreesWithinTheBoundsLoadWhole) {
    write("T/Deep", deepTree(63));  // 64 levels with the leaf
    write("T/Wide", fanOut(99, ""));
    write("T/Many", fanOut(99, "T/Wide"));  // 1 + 99 * 100 objects
    TestWorld w(root.string());
    auto deep = w.instantiate("T/Deep");
    ASSERT_TRUE(deep);
    std::string path;
    for (int i = 0; i < 62; ++i) path += "L/";
    EXPECT_TRUE(deep->findChild(path + "Leaf"));
    auto many = w.instantiate("T/Many");
    ASSERT_TRUE(many);
    EXPECT_EQ(many->childCount(), 99);
    EXPECT_EQ(many->child(98)->childCount(), 99);
}

}  // namespace
}  // namespace eng::test
