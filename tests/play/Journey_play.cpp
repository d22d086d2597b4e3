// The whole game played by one player from an empty data folder: the main road to the true
// ending and the epilogue, then the side stories and the gallery.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "stage/StageRegistry.h"
#include "tests/play/Journey.h"

namespace {

std::string names(const std::vector<StageId>& ids) {
    std::string out;
    for (auto [c, s] : ids) out += std::to_string(c) + "_" + std::to_string(s) + " ";
    return out;
}

// The stages of the main road whose classes are not in the game yet.
std::string missingStages() {
    std::string out;
    for (auto [c, s] : mainRoad()) {
        const std::string name = "Stg" + std::to_string(c) + "_" + std::to_string(s);
        if (!StageRegistry::find(name)) out += name + " ";
    }
    return out;
}

TEST_F(Journey, MainRoadFromAnEmptyDataFolderToTheTitle) {
    if (const std::string missing = missingStages(); !missing.empty()) GTEST_SKIP() << "not built yet: " << missing;
    startAtTheTitle();
    titleToMyPage();
    playMainRoad();
    EXPECT_EQ(names(played), names(mainRoad()));
}

TEST_F(Journey, DevFrom) {
    const char* from = std::getenv("JOURNEY_FROM");
    if (!from) GTEST_SKIP();
    int c = 0, st = 0;
    std::sscanf(from, "%d_%d", &c, &st);
    standAt({c, st});
    if (const char* extra = std::getenv("JOURNEY_SET")) {
        std::string kv = extra;
        store().setString(kv.substr(0, kv.find('=')), kv.substr(kv.find('=') + 1));
        store().save();
    }
    startAtTheTitle();
    titleToMyPage();
    playMainRoad();
    std::printf("%s\n", names(played).c_str());
    for (auto& n : notes) std::printf("note: %s\n", n.c_str());
    for (auto& l : sceneLoads()) std::printf("%s\n", l.c_str());
}

}  // namespace
