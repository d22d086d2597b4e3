// Checks the bundled common text table against the line numbers the game addresses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The table is split at line feeds with empty lines kept, so line N is element N.
std::vector<std::string> loadLines() {
    std::ifstream in(std::string(CASEFILE_RESOURCE_DIR) + "/CSV/AppCommon.csv", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> lines;
    std::string line;
    std::istringstream split(bytes.str());
    while (std::getline(split, line, '\n')) lines.push_back(line);
    return lines;
}

std::vector<int> addressedLines() {
    std::vector<int> n{5, 27, 33, 34, 35, 36, 37, 38, 39, 41, 42, 55, 56, 57, 59, 60, 61, 62, 63,
                       64, 68, 69, 71, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87};
    for (int i = 7; i <= 26; ++i) n.push_back(i);   // the true ending
    for (int i = 45; i <= 54; ++i) n.push_back(i);  // data-transfer errors
    return n;
}

TEST(AppCommonTable, HoldsEveryAddressedLine) {
    const std::vector<std::string> lines = loadLines();
    ASSERT_FALSE(lines.empty()) << "CSV/AppCommon.csv missing under " << CASEFILE_RESOURCE_DIR;
    for (int n : addressedLines()) {
        ASSERT_LT(static_cast<std::size_t>(n), lines.size()) << "line " << n;
        const std::string& text = lines[static_cast<std::size_t>(n)];
        EXPECT_FALSE(text.empty()) << "line " << n;
        EXPECT_EQ(text.find("(line "), std::string::npos) << "line " << n << " is a placeholder";
    }
}

TEST(AppCommonTable, UsesLineFeedsOnly) {
    // A carriage return would stay at the end of every line and show in the labels.
    const std::vector<std::string> lines = loadLines();
    for (std::size_t n = 0; n < lines.size(); ++n)
        EXPECT_EQ(lines[n].find('\r'), std::string::npos) << "line " << n;
}

TEST(AppCommonTable, LinesShownAsStoredHoldNoLineBreakMark) {
    const std::vector<std::string> lines = loadLines();
    ASSERT_GT(lines.size(), 87u);
    for (int n : {5, 71, 80, 85, 86})
        EXPECT_EQ(lines[static_cast<std::size_t>(n)].find('@'), std::string::npos) << "line " << n;
}

TEST(AppCommonTable, BonusDayTitleCarriesBothPlaceholders) {
    const std::vector<std::string> lines = loadLines();
    ASSERT_GT(lines.size(), 87u);
    EXPECT_NE(lines[87].find('%'), std::string::npos);
    EXPECT_NE(lines[87].find('$'), std::string::npos);
}

}  // namespace
