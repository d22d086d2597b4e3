// Gallery cards in a stage: the status created and read at stage start, a card taken by a
// stage (store string, new-card mark, analytics line, card pop-up), the event's conditions,
// and the two clock hands with the chapter-5 solution.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/stage/AskSceneTest.h"

namespace {

class CardsTest : public AskSceneTest {};

TEST_F(CardsTest, FirstStageStartCreatesTheEmptyStatus) {
    AskProbeStage& s = enter(2, 8);
    EXPECT_EQ(prefs.getString("sGalleryCard", ""), "000000000");
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_EQ(s.strGalleryStatus, "000000000");
    EXPECT_TRUE(s.chkGallaryHaveStatus(8, "0"));
    EXPECT_FALSE(s.chkGallaryHaveStatus(9, "0"));  // past the last character
}

TEST_F(CardsTest, CardTakenIsStoredAndPostedButSeenOnlyAtTheNextStart) {
    prefs.setString("sGalleryCard", "100000000");
    AskProbeStage& s = enter(2, 8);
    world().send("SceneManager", "ctrlGetCard", eng::Args{"card_nagi", "1"});
    EXPECT_EQ(prefs.getString("sGalleryCard", ""), "110000000");
    EXPECT_EQ(prefs.getString("GalleryNew", ""), "1");
    EXPECT_NE(analyticsText().find(R"({"event":"nagi","params":{"card_nagi":1}})"), std::string::npos) << analyticsText();
    ASSERT_TRUE(s.goCardItem);
    EXPECT_EQ(s.goCardItem->name(), "card_nagi(Clone)");
    EXPECT_TRUE(played("startbutton"));
    EXPECT_TRUE(s.chkGallaryHaveStatus(1, "0"));
    EXPECT_FALSE(s.chkGallaryHaveStatus(1, "1"));

    tap(s.goCardItem->findChild("CardClose"));
    EXPECT_FALSE(s.goCardItem);

    // The second card of the same character, in the next stage.
    AskProbeStage& next = enter(2, 9);
    EXPECT_TRUE(next.chkGallaryHaveStatus(1, "1"));
    world().send("SceneManager", "ctrlGetCard", eng::Args{"card_nagi", "2"});
    EXPECT_EQ(prefs.getString("sGalleryCard", ""), "120000000");
    EXPECT_NE(analyticsText().find(R"({"card_nagi":2})"), std::string::npos);
}

TEST_F(CardsTest, NoEventForACharacterWithoutACardOrWithoutTheStatus) {
    AskProbeStage& s = enter(2, 8);
    s.sGalleryCardGeted("yamato", 2);
    s.sGalleryCardGeted("yamato", 12);
    prefs.deleteKey("sGalleryCard");
    s.sGalleryCardGeted("tetsu", 0);
    EXPECT_EQ(analyticsText(), "");
}

TEST_F(CardsTest, HandsTurnBackwardsInStepsOf15Degrees) {
    AskProbeStage& s = enter(4, 4);
    // Presses of the long hand from 0 -> its angle.
    const std::pair<int, float> marks[] = {{1, -15}, {11, -165}, {12, 180}, {13, 165}, {24, 0}, {25, -15}};
    int presses = 0;
    for (auto [n, angle] : marks) {
        while (presses < n) {
            s.setTyousinBtn();
            ++presses;
        }
        EXPECT_EQ(s.fDaiyaruRotateOne, angle) << n << " presses";
    }
    EXPECT_EQ(s.fDaiyaruRotateTwo, 0);
    EXPECT_TRUE(played("button"));
}

TEST_F(CardsTest, ClockSolutionOpensTheLockOnlyInChapterFiveStagesFourToSix) {
    struct Case { int chapter, stage; bool bOpens; } cases[] = {{5, 4, true}, {5, 5, true}, {5, 6, true}, {5, 7, false}, {4, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage));
        AskProbeStage& s = enter(c.chapter, c.stage);
        for (int i = 0; i < 6; ++i) world().send("SceneManager", "setTyousinBtn");
        for (int i = 0; i < 16; ++i) world().send("SceneManager", "setTansinBtn");
        EXPECT_EQ(s.iRadioLockOpen, c.bOpens ? 1 : 0);
        EXPECT_EQ(s.fDaiyaruRotateOne, c.bOpens ? 0 : -90);
        EXPECT_EQ(s.fDaiyaruRotateTwo, c.bOpens ? 0 : 120);
    }
}

}  // namespace
