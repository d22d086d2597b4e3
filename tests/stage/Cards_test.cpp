// Gallery cards in a stage: the status created and read at stage start, a card taken by a
// stage (store string, new-card mark, analytics line, card pop-up), the event's conditions,
// and the two clock hands with the chapter-5 solution.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "stage/ItemManager.h"
#include "tests/stage/AskSceneTest.h"

namespace {

class CardsTest : public AskSceneTest {
protected:
    // An open item zoom as the item manager holds it, with the children the given paths name.
    eng::ObjRef openZoom(const std::vector<std::string>& paths) {
        // The zoom hangs directly under the middle layer, and each slash-separated path is then
        // built below it, level by level.
        eng::ObjRef zoom = world().createObject("ZmItem_test(Clone)", gameManager().goMiddleObj);
        for (const std::string& path : paths) {
            eng::ObjRef parent = zoom;
            std::size_t start = 0;
            // Walks one path. For "hariBtn/hari1" the first slash is at 7, giving "hariBtn"; the
            // next search finds none, so min gives the length 13 and the name "hari1"; start
            // becomes 14 and the loop ends. An object that already exists is reused, so
            // "hariBtn/hari2" adds its hand under the same "hariBtn".
            while (start <= path.size()) {
                const std::size_t slash = std::min(path.find('/', start), path.size());
                const std::string name = path.substr(start, slash - start);
                eng::ObjRef next = parent->findChild(name);
                parent = next ? next : world().createObject(name, parent);
                start = slash + 1;
            }
        }
        world().at("SceneManager")->getComponent<ItemManager>()->goZmItem = zoom;
        return zoom;
    }
};

TEST_F(CardsTest, FirstStageStartCreatesTheEmptyStatus) {
    AskProbeStage& s = enter(2, 8);
    EXPECT_EQ(prefs.getString("sGalleryCard", ""), "000000000");
    // Creating the status must also save it, not just set it in memory.
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_EQ(s.strGalleryStatus, "000000000");
    EXPECT_TRUE(s.chkGallaryHaveStatus(8, "0"));
    EXPECT_FALSE(s.chkGallaryHaveStatus(9, "0"));  // past the last character
}

TEST_F(CardsTest, CardTakenIsStoredAndPostedButSeenOnlyAtTheNextStart) {
    prefs.setString("sGalleryCard", "100000000");
    AskProbeStage& s = enter(2, 8);
    // The card's number replaces the digit at the character's place: for card_nagi that is index
    // 1, so "100000000" becomes "110000000".
    world().send("SceneManager", "ctrlGetCard", eng::Args{"card_nagi", "1"});
    EXPECT_EQ(prefs.getString("sGalleryCard", ""), "110000000");
    EXPECT_EQ(prefs.getString("GalleryNew", ""), "1");
    EXPECT_NE(analyticsText().find(R"({"event":"nagi","params":{"card_nagi":1}})"), std::string::npos) << analyticsText();
    ASSERT_TRUE(s.goCardItem);
    EXPECT_EQ(s.goCardItem->name(), "card_nagi(Clone)");
    EXPECT_TRUE(played("startbutton"));
    // The stage still answers from the status it read at its start, so index 1 reads "0" here
    // although the stored string already holds "1".
    EXPECT_TRUE(s.chkGallaryHaveStatus(1, "0"));
    EXPECT_FALSE(s.chkGallaryHaveStatus(1, "1"));

    tap(s.goCardItem->findChild("CardClose"));
    EXPECT_FALSE(s.goCardItem);

    // The second card of the same character, in the next stage.
    AskProbeStage& next = enter(2, 9);
    EXPECT_TRUE(next.chkGallaryHaveStatus(1, "1"));
    world().send("SceneManager", "ctrlGetCard", eng::Args{"card_nagi", "2"});
    // The second card overwrites the digit instead of adding to it: index 1 goes from 1 to 2.
    EXPECT_EQ(prefs.getString("sGalleryCard", ""), "120000000");
    EXPECT_NE(analyticsText().find(R"({"card_nagi":2})"), std::string::npos);
}

TEST_F(CardsTest, NoEventForACharacterWithoutACardOrWithoutTheStatus) {
    AskProbeStage& s = enter(2, 8);
    // Both yamato calls run while the status exists, the tetsu call after it is deleted. The one
    // check at the end covers all three, because a line written by any of them would still be in
    // the analytics file.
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
        // The presses add up over the table, so the whole test is one run of 25 presses on one
        // stage.
        while (presses < n) {
            s.setTyousinBtn();
            ++presses;
        }
        EXPECT_EQ(s.fDaiyaruRotateOne, angle) << n << " presses";
    }
    EXPECT_EQ(s.fDaiyaruRotateTwo, 0);
    EXPECT_TRUE(played("button"));
}

TEST_F(CardsTest, HandButtonsTurnTheHandsOfTheOpenZoom) {
    AskProbeStage& s = enter(4, 4);
    // The turn buttons reach the hands through the zoom the item manager holds, so the zoom must
    // be in place before the first press.
    eng::ObjRef zoom = openZoom({"hariBtn/hari1", "hariBtn/hari2"});
    for (int i = 0; i < 3; ++i) s.setTyousinBtn();
    s.setTansinBtn();
    const eng::Vec3 longHand = zoom->findChild("hariBtn/hari1")->localEuler;
    EXPECT_EQ(longHand.x, 0);
    EXPECT_EQ(longHand.y, 0);
    EXPECT_EQ(longHand.z, -45);
    EXPECT_EQ(zoom->findChild("hariBtn/hari2")->localEuler.z, -15);
}

TEST_F(CardsTest, HandkerchiefUnfoldsAndShowsTheMatchOnlyWhereItIsStillToFind) {
    // The match is expected to follow the cloth in one case, stage 2_3 with bItem26Get unset; the
    // other two cases change one condition each.
    struct Case { int chapter, stage; bool bItem26Get; bool bMatchFollows; } cases[] = {
        {2, 3, false, true}, {2, 3, true, false}, {2, 4, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage) + (c.bItem26Get ? " match taken" : ""));
        AskProbeStage& s = enter(c.chapter, c.stage);
        s.bItem26Get = c.bItem26Get;
        eng::ObjRef zoom = openZoom({"item", "matchbou"});
        zoom->findChild("item")->addComponent<eng::Sprite>()->spriteName = "item_hankati";
        eng::ObjRef match = zoom->findChild("matchbou");
        match->setActive(false);
        world().send("SceneManager", "openHankati");
        EXPECT_TRUE(played("nuno"));
        EXPECT_EQ(zoom->findChild("item")->getComponent<eng::Sprite>()->spriteName, "item_hankati2");
        EXPECT_EQ(match->activeSelf(), c.bMatchFollows);
        // The match is switched on by hand before the cloth is folded back, which tells hiding it
        // from leaving it alone: in the first case it ends hidden, in the other two it stays on.
        match->setActive(true);
        world().send("SceneManager", "openHankati");
        EXPECT_EQ(zoom->findChild("item")->getComponent<eng::Sprite>()->spriteName, "item_hankati");
        EXPECT_EQ(match->activeSelf(), !c.bMatchFollows);
    }
}

TEST_F(CardsTest, ClockSolutionOpensTheLockOnlyInChapterFiveStagesFourToSix) {
    struct Case { int chapter, stage; bool bOpens; } cases[] = {{5, 4, true}, {5, 5, true}, {5, 6, true}, {5, 7, false}, {4, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "_" + std::to_string(c.stage));
        AskProbeStage& s = enter(c.chapter, c.stage);
        // Six presses bring the long hand to -90, and sixteen bring the short hand to -240, which
        // reads as 120. Where the lock opens, both angles are back at 0 afterwards; elsewhere they
        // stay where the presses left them.
        for (int i = 0; i < 6; ++i) world().send("SceneManager", "setTyousinBtn");
        for (int i = 0; i < 16; ++i) world().send("SceneManager", "setTansinBtn");
        EXPECT_EQ(s.iRadioLockOpen, c.bOpens ? 1 : 0);
        EXPECT_EQ(s.fDaiyaruRotateOne, c.bOpens ? 0 : -90);
        EXPECT_EQ(s.fDaiyaruRotateTwo, c.bOpens ? 0 : 120);
    }
}

}  // namespace
