// The whole game played by one player from an empty data folder: the main road to the true
// ending and the epilogue, then the side stories and the gallery.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/StageRegistry.h"
#include "stage/StgBase.h"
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
    const auto began = std::chrono::steady_clock::now();
    startAtTheTitle();
    titleToMyPage();
    playMainRoad();
    EXPECT_EQ(names(played), names(mainRoad()));
    ASSERT_EQ(world().activeScene(), "Title");
    noteTitlePicture();
    // What the whole road cost: wall time and the peak memory of the process.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("main road: %zu stages, %.1f s of game time, %.2f s wall, peak memory %ld MiB, %d days\n",
                played.size(), world().time(), wall, usage.ru_maxrss / 1024, daysPassed);
    RecordProperty("wall_seconds", std::to_string(wall));
    RecordProperty("peak_rss_kib", std::to_string(usage.ru_maxrss));
    EXPECT_EQ(store().getInt("iTitleImgType"), 6);
    // The title at the start, after each chapter's end and after the epilogue.
    EXPECT_EQ(titlePictures, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GT(daysPassed, 0) << "the tickets never ran out";
    // After the epilogue: the side stories, then the gallery.
    titleToMyPage();
    playSideStories();
    titleToMyPage();
    checkGallery();
}

// The same journey played again from an empty data folder gives the same trace, line for line.
TEST_F(Journey, TheMainRoadPlaysTheSameTwice) {
    if (const std::string missing = missingStages(); !missing.empty()) GTEST_SKIP() << "not built yet: " << missing;
    std::vector<std::string> traces[2];
    for (auto& trace : traces) {
        if (&trace != &traces[0]) startAfresh();
        startAtTheTitle();
        titleToMyPage();
        playMainRoad();
        ASSERT_EQ(world().activeScene(), "Title");
        trace = world().log.trace();
    }
    ASSERT_FALSE(traces[0].empty());
    const auto diff = std::mismatch(traces[0].begin(), traces[0].end(), traces[1].begin(), traces[1].end());
    EXPECT_EQ(traces[0].size(), traces[1].size());
    if (diff.first != traces[0].end())
        ADD_FAILURE() << "the traces part at line " << (diff.first - traces[0].begin()) << ": \"" << *diff.first
                      << "\" against \"" << (diff.second != traces[1].end() ? *diff.second : "(end)") << "\"";
}

// ---- An interrupted stage -----------------------------------------------------------------

// The player quits in the middle of a stage; started again, the my page offers to continue it
// and the stage is played from its start without another ticket.
TEST_F(Journey, QuitInTheMiddleOfAStageAndContinueIt) {
    standAt({2, 2}, 3);
    startAtTheTitle();
    titleToMyPage();
    ASSERT_TRUE(relayToNextStage());
    ASSERT_EQ(stageShown(), (StageId{2, 2}));
    ASSERT_TRUE(player->play("talk:1"));
    EXPECT_EQ(store().getInt("iPlayingGameContinue"), 1);
    const int tickets = store().getInt("iNowTicketNo");

    quitAndStartAgain();
    EXPECT_EQ(store().getInt("iPlayingGameContinue"), 1) << "the unfinished stage was not kept";
    titleToMyPage();
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("BottomObj/StartBtn"); }, 5));
    ASSERT_TRUE(driver->runUntil([&] { return shown("MiddleObj/TyuudanPop(Clone)"); }, 3)) << "no offer to continue";
    ASSERT_TRUE(tapIfShown("MiddleObj/TyuudanPop(Clone)/PopUp/Label1/Btns/Yes"));
    leave("MyPage");
    ASSERT_TRUE(relayToNextStage());
    ASSERT_EQ(stageShown(), (StageId{2, 2}));
    EXPECT_EQ(store().getInt("iNowTicketNo"), tickets) << "continuing cost a ticket";
    playStage({2, 2});
    ASSERT_TRUE(driver->waitForScene("LoadForGame", 10));
    EXPECT_EQ(store().getString("sStage2_Comp").substr(0, 3), "111");
    EXPECT_EQ(store().getInt("iPlayingGameContinue"), 0);
}

// ---- The bad endings ------------------------------------------------------------------------

struct BadEnd {
    const char* panel;  // "01" to "13"
    StageId at;         // the stage the player stands before
    const char* steps;  // what the player does there
    const char* again;  // repeated until the stage is left ("" for none)
    const char* key = nullptr;  // a choice the player made earlier, as the store holds it
    int value = 0;
};

void PrintTo(const BadEnd& b, std::ostream* os) { *os << "ending " << b.panel; }

const BadEnd kBadEnds[] = {
    {"01", {1, 26}, "reply:Naoya_did", ""},
    {"02", {2, 4}, "talk:1 answer:Through_the_window talk:2 answer:The_caretaker talk:3 answer:Down_the_west_stairs", ""},
    {"03", {2, 29}, "talk:1 answer:Perhaps_you_are_right", ""},
    {"04", {2, 24}, "talk:1", "pick:item9 figure idle"},
    {"05", {3, 22}, "talk:1", "pick:item9 figure idle"},
    {"06", {4, 21}, "talk:1 answer:Not_completely", ""},
    {"07", {4, 28}, "", "", "iTegamiSansei", 0},
    {"08", {4, 34}, "reply:The_left_door", ""},
    {"09", {4, 34}, "reply:The_right_door", ""},
    {"10", {5, 1}, "reply:The_garden_door", ""},
    {"11", {5, 9}, "reply:You_were_upstairs", ""},
    {"12", {5, 23}, "talk:1 pick:item66 press:-150,180", ""},  // the gun shown to Mio in the battle
    {"13", {5, 25}, "", ""},
};

class JourneyBadEnd : public Journey, public ::testing::WithParamInterface<BadEnd> {};

// From the store of a player standing before the stage: the stage entered from the my page,
// the wrong choice, the bad ending's panel and its way back to the title.
TEST_P(JourneyBadEnd, ItsPanelThenTheTitle) {
    const BadEnd& b = GetParam();
    const std::string cls = "Stg" + std::to_string(b.at.first) + "_" + std::to_string(b.at.second);
    if (!StageRegistry::find(cls)) GTEST_SKIP() << "not built yet: " << cls;
    standAt(b.at);
    if (b.key) {
        store().setInt(b.key, b.value);
        store().save();
    }
    startAtTheTitle();
    titleToMyPage();
    ASSERT_TRUE(relayToNextStage());
    ASSERT_EQ(stageShown(), b.at);
    if (*b.steps) {
        ASSERT_TRUE(player->play(b.steps));
    }
    eng::ObjRef panel;
    const auto panelShown = [&] {
        StgBase* stage = driver->stage();
        panel = stage ? stage->goEnding : eng::ObjRef{};
        return panel && panel->findChild("Title") && panel->findChild("Title")->activeInHierarchy();
    };
    const eng::ObjRef first = world().findWithTag("SceneManager");
    for (int i = 0; *b.again && i < 12 && world().findWithTag("SceneManager") == first && !driver->stage()->bLeaving; ++i) {
        ASSERT_TRUE(player->play(b.again));
    }
    // On through the talks, and through the relay where the way to the ending passes another
    // stage first.
    ASSERT_TRUE(driver->runUntil(
        [&] {
            if (panelShown()) return true;
            if (world().activeScene() != "Game") relayToNextStage();
            else if (!player->tapOnward()) tapEndingControls();
            world().runFrames(4);
            return panelShown();
        },
        300))
        << "no ending panel; last rows:" << lastRows();
    auto sprite = [&](const char* path) { return panel->findChild(path)->getComponent<eng::Sprite>()->spriteName; };
    EXPECT_EQ(sprite("Base/StageNo"), std::string("ending") + b.panel);
    ASSERT_TRUE(driver->tap(panel->findChild("Title")));
    EXPECT_TRUE(driver->waitForScene("Title", 10));
}

INSTANTIATE_TEST_SUITE_P(Journey, JourneyBadEnd, ::testing::ValuesIn(kBadEnds),
                         [](const ::testing::TestParamInfo<BadEnd>& i) { return std::string("Ending") + i.param.panel; });

}  // namespace
