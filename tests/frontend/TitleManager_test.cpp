// The title scene, driven as a player: volumes and sounds on entry, the music hand-over from a
// stage, the picture variant by how far the story has got, the animation hooks' variants,
// and the tap that leaves through the relay for the my page.
#include "frontend/TitleManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "tests/stage/ScenePlayer.h"

namespace {

class TitleTest : public ScenePlayer {
protected:
    TitleManager& manager() { return *world().at("SceneManager")->getComponent<TitleManager>(); }
    // Back to the title the way other screens come back: through the relay.
    void returnToTitle() {
        world().log.clear();
        app().strLoadScene = "Title";
        app().setMoveScene("Load");
        world().runFrames(3);
        ASSERT_EQ(world().activeScene(), "Title");
        tStart = world().time();
    }
    float volume(const std::string& sound) { return audioManager()._ReturnSoundVolume(sound); }
};

TEST_F(TitleTest, StoredVolumesReachTheApplicationObjectAndTheTitleSounds) {
    struct Case {
        bool stored;
        float music, effects;
    };
    // First launch: nothing stored, both volumes read as 1.0.
    for (Case c : {Case{false, 1.0f, 1.0f}, Case{true, 0.3f, 0.6f}}) {
        SCOPED_TRACE(c.stored ? "stored" : "first launch");
        if (c.stored) {
            prefs.setFloat("fBGMVolume", c.music);
            prefs.setFloat("fSEVolume", c.effects);
            audioManager()._ALLSoundDestroy();  // the first registration of a name would win
        }
        if (c.stored) returnToTitle(); else start();
        EXPECT_FLOAT_EQ(app().fBGMVolme, c.music);
        EXPECT_FLOAT_EQ(app().fSEVolme, c.effects);
        EXPECT_EQ(app().strBGMName, "title");
        EXPECT_TRUE(audioManager().isPlaySound("title"));
        EXPECT_FLOAT_EQ(volume("title"), c.music);
        for (const char* se : {"kati2", "pera", "button", "cancel"}) EXPECT_FLOAT_EQ(volume(se), c.effects) << se;
        EXPECT_EQ(app().goMiddleObj, world().at("MiddleObj"));
        EXPECT_EQ(manager().iTitleType, 1);
    }
}

// Every music still playing on return fades out under the title theme, which plays alone
// once the fades are over; a stage's music restarts the theme from its beginning.
TEST_F(TitleTest, MusicStillPlayingFadesOutAndTheTitleThemeRestarts) {
    struct Case {
        std::vector<std::string> playing;  // besides the title theme, on return
        bool titleAlsoPlaying;
        int titleStarts;
    };
    const Case cases[] = {
        {{}, true, 0},                    // the title theme continues without restarting
        {{}, false, 1},                   // silence: the theme starts
        {{"zinmon"}, true, 1},            // restarted from its beginning though it played
        {{"kanashi", "kintyou"}, false, 1},
        {{"gogogo", "suiri2"}, false, 1},
        {{"jinari", "zinmon"}, true, 1},
        {{"normal"}, false, 1},           // a side story's music, left at its end
        {{"normal", "gallery"}, true, 0},
    };
    start();
    for (const Case& c : cases) {
        std::string what;
        for (const auto& music : c.playing) what += music + " ";
        SCOPED_TRACE(what.empty() ? "no other music" : what);
        for (const auto& music : c.playing) playMusic(music, 0.8f);
        if (!c.titleAlsoPlaying) audioManager()._Stop(std::vector<std::string>{"title"});
        returnToTitle();
        EXPECT_EQ(sounds("title"), c.titleStarts);
        EXPECT_TRUE(audioManager().isPlaySound("title"));
        runTo(1.0);
        for (const auto& music : c.playing) {
            EXPECT_TRUE(audioManager().isPlaySound(music)) << music;
            EXPECT_NEAR(volume(music), 0.4f, 0.03f) << music;
        }
        runTo(2.0 + 2.0 / 60);
        for (const auto& music : c.playing) EXPECT_FALSE(audioManager().isPlaySound(music)) << music;
        EXPECT_TRUE(audioManager().isPlaySound("title"));
    }
}

// What shows once the title's animations have run, by the stored progress.
TEST_F(TitleTest, PictureFollowsTheChaptersCleared) {
    struct Case {
        int stored;  // -1: nothing stored
        std::set<std::string> shown;
        float logoY, bottomX, logoDelay;
    };
    const std::string logo = "LogoObj", hung = "HungMan", top = "Charas_Top", bottom = "Charas_Bottom",
                      chara2 = "Charas_Bottom/Chara2", face1 = "Charas_Bottom/Chara1/Face",
                      face2 = "Charas_Bottom/Chara2/Face";
    const Case cases[] = {
        {-1, {logo}, 250, 0, 1},
        {1, {logo}, 250, 0, 1},
        {2, {logo, hung}, 250, 0, 1},
        {3, {logo, hung, bottom}, -325, 90, 0},
        {4, {logo, hung, bottom, chara2}, -325, 0, 0},
        {5, {logo, hung, bottom, chara2, top}, -325, 0, 0},
        {6, {logo, hung, bottom, chara2, top, face1, face2}, -325, 0, 0},
        {0, {}, 250, 0, 0},  // outside 1..6: the scene stays as built
        {7, {}, 250, 0, 0},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored >= 0) prefs.setInt("iTitleImgType", c.stored);
        returnToTitle();
        runTo(6.0);
        for (const std::string& part : {logo, hung, top, bottom, chara2, face1, face2})
            EXPECT_EQ(shown("TitleView/" + part), c.shown.count(part) == 1) << part;
        EXPECT_FLOAT_EQ(world().at("TitleView/LogoObj")->localPosition.y, c.logoY);
        EXPECT_FLOAT_EQ(world().at("TitleView/Charas_Bottom")->localPosition.x, c.bottomX);
        auto logoPicture = world().at("TitleView/LogoObj/TitleLogo");
        EXPECT_FLOAT_EQ(logoPicture->getComponent<eng::TweenAlpha>()->delay, c.logoDelay);
        EXPECT_FLOAT_EQ(logoPicture->getComponent<eng::TweenScale>()->delay, c.logoDelay);
        // Lowered or not, the logo stays clear of the tap prompt under it.
        const auto* logoSprite = logoPicture->getComponent<eng::Sprite>();
        eng::ObjRef prompt = world().at("TitleView/StartBtn/TapText");
        const float logoBottom = c.logoY - logoSprite->height * logoPicture->localScale.y / 2;
        const float promptTop = prompt->localPosition.y + prompt->getComponent<eng::Sprite>()->height / 2;
        EXPECT_GT(logoBottom, promptTop);
    }
}

// Each hook, called by the title's animations, acts only for its variants.
TEST_F(TitleTest, AnimationHooksActOnlyForTheirVariants) {
    struct Case {
        const char* hook;
        const char* shows;
        std::set<int> showsFor, lowersLogoFor;
    };
    const Case cases[] = {
        {"playLogoAnim", "TitleView/LogoObj", {0, 1, 2, 3, 4, 5, 6, 7}, {3, 4, 5, 6}},
        {"playLogoAnimFromHungman", "TitleView/LogoObj", {0, 1, 2, 3, 4, 7}, {3, 4}},
        {"playTopCharaAnim", "TitleView/Charas_Top", {5, 6}, {}},
        {"playHungManAnim", "TitleView/HungMan", {2}, {}},
        {"playHungManAnimFromChara1", "TitleView/HungMan", {3}, {}},
        {"playHungManAnimFromChara2", "TitleView/HungMan", {4, 5, 6}, {}},
    };
    start();
    for (const Case& c : cases) {
        for (int variant = 0; variant <= 7; ++variant) {
            SCOPED_TRACE(std::string(c.hook) + " in variant " + std::to_string(variant));
            manager().iTitleType = variant;
            world().at(c.shows)->setActive(false);
            world().at("TitleView/LogoObj")->localPosition.y = 250;
            ASSERT_TRUE(world().send("SceneManager", c.hook));
            EXPECT_EQ(shown(c.shows), c.showsFor.count(variant) == 1);
            EXPECT_FLOAT_EQ(world().at("TitleView/LogoObj")->localPosition.y,
                            c.lowersLogoFor.count(variant) ? -325.0f : 250.0f);
        }
    }
}

TEST_F(TitleTest, TapLeavesThroughTheRelayForTheMyPage) {
    start();
    world().log.clear();
    tap("TitleView/StartBtn");
    const double tapped = world().time();
    EXPECT_EQ(sounds("kati2"), 1);
    EXPECT_TRUE(shown("AllNotActive"));
    ASSERT_EQ(world().at("MiddleObj")->childCount(), 1u);
    eng::ObjRef fade = world().at("MiddleObj")->child(0);
    EXPECT_EQ(manager().goFade, fade);
    EXPECT_FLOAT_EQ(fade->getComponent<eng::TweenAlpha>()->duration, 0.7f);
    tap("TitleView/StartBtn");  // swallowed by the blocker
    EXPECT_EQ(sounds("kati2"), 1);

    EXPECT_NEAR(leaveTimeSince(tapped), 0.7, 1.5 / 60);
    EXPECT_EQ(app().strLoadScene, "MyPage");
    world().runFrames(2);
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene MyPage"}));
}

TEST_F(TitleTest, BackFromTheDataTransferMenuClosesItAndRedrawsTheVariant) {
    prefs.setInt("iTitleImgType", 4);
    start();
    world().log.clear();
    manager().setObj("Common/BlackFadeOut", "Top", manager().goHikitugi);  // stands for the menu
    eng::ObjRef menu = manager().goHikitugi;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->parent(), world().at("TopObj"));
    world().at("TitleView/Charas_Bottom")->setActive(false);
    ASSERT_TRUE(world().send("SceneManager", "startTitleEffect"));
    EXPECT_EQ(sounds("cancel"), 1);
    EXPECT_FALSE(menu);
    EXPECT_FALSE(manager().goHikitugi);
    EXPECT_TRUE(shown("TitleView/Charas_Bottom/Chara2"));
}

TEST_F(TitleTest, SetObjPlacesUnderTheNamedHolderOnly) {
    start();
    for (const char* pos : {"Top", "Middle", "Bottom", "Elsewhere"}) {
        SCOPED_TRACE(pos);
        eng::ObjRef kept;
        eng::ObjRef made = manager().setObj("Common/BlackFadeOut", pos, kept);
        ASSERT_TRUE(made);
        EXPECT_EQ(kept, made);
        const std::string holder = std::string(pos) + "Obj";
        EXPECT_EQ(made->parent(), pos == std::string("Elsewhere") ? eng::ObjRef{} : world().at(holder));
    }
    manager().setObj("Common/BlackFadeOut", "Bottom");  // the form that keeps nothing
    EXPECT_FALSE(manager().goTmp);
    EXPECT_EQ(world().at("BottomObj")->childCount(), 2u);
}

}  // namespace
