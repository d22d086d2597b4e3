// The typewriter in the game scene, stepped frame by frame at the fixed 1/60 s step.
//
// With the normal interval 0.04 s a tick comes every third frame and adds one frame (1/60 s)
// to the gathered time, so a character needs three ticks: nine frames. With the fast
// interval 0.01 s a tick comes every frame and each one shows a character. The gathered time
// is not emptied when a line completes, so what is left of it counts towards the next line's
// first character. Frame 0 is the moment of the talk engine's direct first tick.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "stage/TypingText.h"
#include "tests/stage/StageSceneTest.h"

namespace {

// One frame as the player sees it.
struct Frame {
    std::string label;
    bool bMarker;
    bool bBusy;
};

class TypingTextTest : public StageSceneTest {
protected:
    void SetUp() override {
        enterGame(9, 99);  // no stage class: the typewriter alone
        GameManager& gm = gameManager();
        gm.goTalkCommon->setActive(true);
        gm.goTyperText->setActive(true);  // as the talk engine does when a talk opens
        tt = gm.goTyperText->getComponent<TypingText>();
        ASSERT_TRUE(tt);
        tt->fNormalSpeedText = 0.04f;
        tt->fFastSpeedText = 0.01f;
        tt->fIntervalQ = tt->fNormalSpeedText;
        marker = gm.goTalkCommon->findChild("tenmetu");
    }

    // What the talk engine does for a row: empty the label, store the text, first tick.
    void typeRow(const std::string& text) {
        gameManager().uilFullLabel->text.clear();
        tt->strMessageText = text;
        tt->textshow();
    }

    Frame now() { return {gameManager().uilFullLabel->text, marker->activeSelf(), tt->bAnimeStatus}; }

    // Frame 0 (now), then frames 1..n.
    std::vector<Frame> run(int n) {
        std::vector<Frame> frames{now()};
        for (int i = 0; i < n; ++i) {
            world().step();
            frames.push_back(now());
        }
        return frames;
    }

    // The frames at which the label differs from the frame before (frame 0: from `before`).
    static std::vector<std::pair<int, std::string>> changes(const std::vector<Frame>& frames, std::string before = "") {
        std::vector<std::pair<int, std::string>> out;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].label != before) out.emplace_back(int(i), frames[i].label);
            before = frames[i].label;
        }
        return out;
    }

    TypingText* tt = nullptr;
    eng::ObjRef marker;
};

using Changes = std::vector<std::pair<int, std::string>>;

TEST_F(TypingTextTest, GathersFrameTimeTickByTickAtTheNormalInterval) {
    typeRow("AB");
    auto f = run(30);
    EXPECT_EQ(changes(f), (Changes{{6, "A"}, {15, "AB"}}));
    // Busy from the first character until the tick after the last one finds the line done.
    EXPECT_FALSE(f[5].bBusy);
    EXPECT_TRUE(f[6].bBusy);
    EXPECT_TRUE(f[23].bBusy);
    EXPECT_FALSE(f[24].bBusy);
    EXPECT_TRUE(tt->strMessageText.empty());
    EXPECT_EQ(tt->iTextQLen, 0);
    EXPECT_FALSE(tt->bAnimeStart);
    EXPECT_EQ(f[30].label, "AB");  // the label keeps the typed line
}

TEST_F(TypingTextTest, MarkerIsHiddenWhileTypingAndBlinksEveryFourTenthsAfter) {
    typeRow("AB");
    auto f = run(96);
    for (int i = 6; i < 24; ++i) EXPECT_FALSE(f[i].bMarker) << "frame " << i;
    // Complete at frame 24: shown for 0.4 s (24 frames), hidden for 0.4 s, shown again.
    for (int i = 24; i < 48; ++i) EXPECT_TRUE(f[i].bMarker) << "frame " << i;
    for (int i = 48; i < 72; ++i) EXPECT_FALSE(f[i].bMarker) << "frame " << i;
    for (int i = 72; i < 96; ++i) EXPECT_TRUE(f[i].bMarker) << "frame " << i;
    EXPECT_FALSE(f[96].bMarker);

    // The next line's first character stops the blink and hides the marker; the time left
    // over from "AB" shows "C" at the direct tick.
    run(24);  // the marker is shown again at frame 120
    ASSERT_TRUE(marker->activeSelf());
    typeRow("C");
    auto g = run(40);
    EXPECT_EQ(changes(g), (Changes{{0, "C"}}));
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(g[i].bMarker) << "frame " << i;
    for (int i = 9; i < 33; ++i) EXPECT_TRUE(g[i].bMarker) << "frame " << i;  // "C" complete at 9
    EXPECT_FALSE(g[33].bMarker);
}

TEST_F(TypingTextTest, OneCharacterIsShownFirstAndCompletesOnlyAtTheNextFullInterval) {
    typeRow("X");
    auto f = run(20);
    EXPECT_EQ(changes(f), (Changes{{6, "X"}}));
    EXPECT_TRUE(f[6].bBusy);
    EXPECT_TRUE(f[14].bBusy);
    EXPECT_FALSE(f[15].bBusy);
    EXPECT_FALSE(f[14].bMarker);
    EXPECT_TRUE(f[15].bMarker);
}

TEST_F(TypingTextTest, AtBreaksTheLineAndPercentBecomesTheChosenName) {
    struct Case {
        const char* name;
        Changes expected;
    };
    const Case cases[] = {
        {"Ken", {{0, "a"}, {1, "a\n"}, {2, "a\nb"}, {3, "a\nbKen"}, {4, "a\nbKenc"}}},
        {"", {{0, "a"}, {1, "a\n"}, {2, "a\nb"}, {4, "a\nbc"}}},
    };
    tt->fIntervalQ = tt->fFastSpeedText;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("chosen name \"") + c.name + "\"");
        gameManager().strChoiceName = c.name;
        typeRow("a@b%c");
        EXPECT_EQ(changes(run(10)), c.expected);
        EXPECT_FALSE(tt->bAnimeStatus);
        run(10);
    }
}

TEST_F(TypingTextTest, TapMakesTheRestOfTheLineFastAndTheNextLineStartsNormal) {
    typeRow("ABCD");
    ASSERT_EQ(run(6)[6].label, "A");
    tt->fIntervalQ = tt->fFastSpeedText;  // a tap while busy
    // The tick armed at the normal interval still comes three frames on; from then on one
    // character a frame.
    auto f = run(8);
    EXPECT_EQ(changes(f, "A"), (Changes{{3, "AB"}, {4, "ABC"}, {5, "ABCD"}}));
    EXPECT_TRUE(f[5].bBusy);
    EXPECT_FALSE(f[6].bBusy);

    run(30);
    tt->fIntervalQ = tt->fNormalSpeedText;  // the tap that advances
    typeRow("EF");
    // One frame left over from the fast line: "E" after two ticks, "EF" nine frames later.
    EXPECT_EQ(changes(run(20)), (Changes{{3, "E"}, {12, "EF"}}));
}

TEST_F(TypingTextTest, NextRowStartedBeforeTheLastTickKeepsOneChainOfTicks) {
    typeRow("A");
    run(15);  // "A" completes at frame 15; its last tick is armed for frame 18
    ASSERT_FALSE(tt->bAnimeStatus);
    typeRow("BC");
    // A second chain of ticks would gather twice as fast and show "BC" at frame 6.
    EXPECT_EQ(changes(run(20)), (Changes{{0, "B"}, {9, "BC"}}));
}

TEST_F(TypingTextTest, TypesWholeUtf8CharactersAndAnEmptyMessageArmsNothing) {
    tt->fIntervalQ = tt->fFastSpeedText;
    typeRow("\xE3\x81\x82\xE3\x81\x84");  // two three-byte characters
    EXPECT_EQ(changes(run(3)), (Changes{{0, "\xE3\x81\x82"}, {1, "\xE3\x81\x82\xE3\x81\x84"}}));

    run(30);
    gameManager().uilFullLabel->text = "kept";
    tt->bAnimeStart = false;
    tt->strMessageText.clear();
    tt->textshow();
    EXPECT_FALSE(tt->bAnimeStart);
    EXPECT_EQ(changes(run(10), "kept"), Changes{});
}

}  // namespace
