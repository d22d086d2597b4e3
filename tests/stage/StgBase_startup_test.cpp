// The stage base's start-up order, the fade-in after it, and routines started by name.
#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "tests/stage/ProbeStages.h"
#include "tests/stage/StageSceneTest.h"

namespace {

using Events = std::vector<std::string>;

class StgBaseStartupTest : public StageSceneTest {
protected:
    void SetUp() override {
        registerStage("Stg1_6", ProbeStage::classInfo());
        registerStage("SSChara3", ProbeSideStory::classInfo());
        registerStage("Stg2_4", OwnFadeStage::classInfo());
        registerStage("Stg2_5", ProbeStage::classInfo());
    }
    eng::TweenAlpha& fadeInTween() { return *gameManager().goFadeIn->getComponent<eng::TweenAlpha>(); }
};

TEST_F(StgBaseStartupTest, StagePlaysItsStartInOrder) {
    enterGame(1, 6);
    auto* probe = dynamic_cast<ProbeStage*>(stage());
    ASSERT_TRUE(probe);
    // Creation hook with the managers cached, the script first, then the start hook, whose own
    // first routine runs its first step inside the start hook's call.
    EXPECT_EQ(probe->events, (Events{"AwakeStg", "setCsvData", "StartStg", "scFirstAction first step",
                                     "StartStg after scFirstAction"}));
    // The game manager's scene start was over before the stage started.
    EXPECT_TRUE(probe->bTalkWindowKnownAtStartHook);
    EXPECT_TRUE(probe->bMiddlePublishedAtStartHook);
    // The script is in place for the start hook.
    EXPECT_EQ(probe->talksAtStartHook, 2u);
    // Marked as being played only after the start hook; the fade-in waits.
    EXPECT_EQ(probe->iPlayingAtStartHook, 0);
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", 0), 1);
    EXPECT_FALSE(probe->bFadeTweenAtStartHook);
    EXPECT_FALSE(fadeInTween().enabled());
}

TEST_F(StgBaseStartupTest, FadeInStartsATenthOfASecondAfterStartUp) {
    auto& w = enterGame(1, 6);
    auto* probe = dynamic_cast<ProbeStage*>(stage());
    ASSERT_TRUE(probe);
    while (!fadeInTween().enabled() && w.time() < probe->dStartHookTime + 1) w.step();
    ASSERT_TRUE(fadeInTween().enabled());
    const double lag = w.time() - probe->dStartHookTime;
    EXPECT_GE(lag, 0.1 - 1e-9);
    EXPECT_LT(lag, 0.1 + 1.0 / 60 + 1e-9);
}

TEST_F(StgBaseStartupTest, SideStoryLoadsItsOwnScriptAndRunsTheRestOfTheStart) {
    enterGame(1, 6, 3);
    auto* probe = dynamic_cast<ProbeSideStory*>(stage());
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->events, (Events{"AwakeStg", "StartStg", "scFirstAction first step",
                                     "StartStg after scFirstAction"}));
    ASSERT_EQ(probe->dicTalkListStgBase->size(), 1u);
    EXPECT_EQ(probe->talkRows(1)[0][0], "Side story three.");
    // Only the place names and the people are loaded in a side story.
    EXPECT_EQ(probe->strPlaceTmpLoadText[0], "Fixture hall");
    EXPECT_EQ(probe->strCharaTmpLoadText[0], "First person");
    EXPECT_TRUE(probe->strItemTmpLoadText.empty());
    EXPECT_TRUE(probe->strCharaTapTmpLoadText.empty());
    EXPECT_EQ(prefs.getInt("iPlayingGameContinue", 0), 1);
    world().runSeconds(0.2);
    EXPECT_TRUE(fadeInTween().enabled());
}

TEST_F(StgBaseStartupTest, RoutineByNameRunsTheStageClassesOwnBeforeTheBases) {
    // Chapter 2 stage 4's class has its own fade-in routine: it runs, the base's does not.
    auto& w = enterGame(2, 4);
    auto* own = dynamic_cast<OwnFadeStage*>(stage());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->iOwnFadeRuns, 1);
    w.runSeconds(0.5);
    EXPECT_FALSE(fadeInTween().enabled());
    // A class without one gets the base's.
    enterGame(2, 5);
    ASSERT_TRUE(dynamic_cast<ProbeStage*>(stage()));
    world().runSeconds(0.5);
    EXPECT_TRUE(fadeInTween().enabled());
}

TEST_F(StgBaseStartupTest, ConstructionDefaults) {
    enterGame(1, 6);
    StgBase* s = stage();
    ASSERT_TRUE(s);
    for (const std::string* status : {&s->strNaoyaTalkStatus, &s->strNagiTalkStatus, &s->strYamatoTalkStatus,
                                      &s->strHanauriTalkStatus, &s->strChiyoTalkStatus, &s->strHasimotoTalkStatus,
                                      &s->strRotensyouTalkStatus, &s->strMituruTalkStatus})
        EXPECT_EQ(*status, "0000");
    EXPECT_EQ(s->iHelpCounter, 1);
    EXPECT_EQ(s->nl, "\n");
    EXPECT_EQ(s->iNowBg, 0);
    EXPECT_TRUE(s->C_FooterBtnData.empty());
    EXPECT_EQ(gameManager().goArrItemSelectBg.size(), 4u);
    // The lock and no-talk flags the chapters set, in the base's field table.
    EXPECT_FALSE(s->bRadioLockOpen);
    EXPECT_FALSE(s->bDestroyTalkNo);
    for (const char* field : {"bRadioLockOpen", "bDestroyTalkNo"})
        EXPECT_TRUE(StgBase::classInfo().findField(field)) << field;
}

TEST_F(StgBaseStartupTest, TmpNullKeepsTheColourAndRotationTweens) {
    auto& w = enterGame(1, 6);
    StgBase* s = stage();
    ASSERT_TRUE(s);
    eng::ObjRef obj = w.createObject("Scratch");
    s->goTmp = s->goTmp4 = obj;
    s->twaTmp = eng::CompRef<eng::TweenAlpha>(obj->addComponent<eng::TweenAlpha>());
    s->twcTmp = eng::CompRef<eng::TweenColor>(obj->addComponent<eng::TweenColor>());
    s->tmpNull();
    EXPECT_FALSE(s->goTmp);
    EXPECT_FALSE(s->goTmp4);
    EXPECT_FALSE(s->twaTmp);
    EXPECT_TRUE(s->twcTmp);
}

}  // namespace
