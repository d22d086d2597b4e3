// The entry scene: start-up through the relay to the title, its persistent objects, and the
// direct reload of the active scene.
#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyDebugView.h"
#include "core/PPManager.h"
#include "frontend/PreTitleManager.h"
#include "frontend/SocialManager.h"
#include "tests/support/GameTest.h"

namespace eng::test {
namespace {

class PreTitleTest : public GameTest {};

TEST_F(PreTitleTest, StartsThroughTheRelayIntoTheTitle) {
    TestWorld& w = startGame(10);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene PreTitle", "scene Load", "scene Title"}));
    EXPECT_EQ(w.activeScene(), "Title");
    EXPECT_EQ(AppManager::instance()->strLoadScene, "Title");
}

TEST_F(PreTitleTest, PersistentObjectsReachTheTitleFindableByTag) {
    TestWorld& w = startGame();
    ASSERT_NE(AppManager::instance(), nullptr);
    ASSERT_NE(PPManager::instance(), nullptr);
    ASSERT_NE(AudioManager::instance(), nullptr);
    ASSERT_NE(MyDebugView::Instance(), nullptr);
    ASSERT_NE(SocialManager::Instance(), nullptr);
    EXPECT_EQ(w.findWithTag("AppManager"), AppManager::instance()->gameObject());
    EXPECT_EQ(w.findWithTag("SocialManager"), SocialManager::Instance()->gameObject());
    EXPECT_TRUE(w.findWithTag("Middle"));  // the title's holders
    EXPECT_FALSE(w.findByName("SceneManager", true)->getComponent<PreTitleManager>());  // gone with its scene
}

TEST_F(PreTitleTest, EntrySceneAgainKeepsTheFirstInstancesAndGoesOnToTheTitle) {
    TestWorld& w = startGame();
    SocialManager* social = SocialManager::Instance();
    AppManager* app = AppManager::instance();
    app->iSSNum = 4;
    w.loadSceneNow("PreTitle");
    EXPECT_EQ(SocialManager::Instance(), social);
    EXPECT_EQ(AppManager::instance(), app);
    EXPECT_EQ(w.findAllWithTag("SocialManager").size(), 1u);
    EXPECT_EQ(w.findAllWithTag("AppManager").size(), 1u);
    w.runFrames(3);
    EXPECT_EQ(w.activeScene(), "Title");
    EXPECT_EQ(app->iSSNum, 4);
}

TEST_F(PreTitleTest, ReStartThisSceneReloadsTheActiveSceneWithoutTheRelay) {
    TestWorld& w = startGame();
    ASSERT_EQ(w.activeScene(), "Title");
    // A manager that has not started (so it asks for no relay of its own), bound to a button.
    auto* manager = w.createObject("Retry")->addComponent<PreTitleManager>();
    manager->setEnabled(false);
    w.log.clear();
    EXPECT_TRUE(w.send("Retry", "reStartThisScene"));
    w.runFrames(3);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Title"}));
}

}  // namespace
}  // namespace eng::test
