// Talk effects in the game scene: the effect-code table, the camera shake, the flashback film
// armed by talk ends and switched one change per talk-end fade, the film and the earthquake
// started by the first row of talk 1, the earthquake on and off with its rumble and rubble,
// its stop on a view change, and the rubble pieces' falls.
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "stage/GarekiManager.h"
#include "tests/stage/ScriptRows.h"
#include "tests/stage/EffectSceneTest.h"

namespace fs = std::filesystem;
using scriptrows::endRow;

namespace {

// Fixture for effects on stage 9_2. A test enters the stage with talk rows, then either calls
// effect methods directly or plays talks so that codes and fades act in their normal order.
// Results are read from the stage's flags and from the objects it holds, where a reference tests
// false once its object is gone.
class StageEffectsTest : public EffectSceneTest {
protected:
    StageEffectsTest() {
        // The files are written in the constructor, which runs before SetUp, so they exist before
        // any scene is entered.
        fs::create_directories(root / "Bg");
        // The stub views carry just a name. That is enough to recognise "Bg03(Clone)", but the
        // test that checks position and size uses a bundled view instead.
        writeResource("Bg/Bg03.json", R"({ "name": "Bg03" })");
        writeResource("Bg/Bg04.json", R"({ "name": "Bg04" })");
        fs::copy_file(root / "Audio" / "button.wav", root / "Audio" / "jinari.wav");
    }
    // A stage of no chapter that starts on view 3 unless told otherwise.
    GaugeProbeStage& enter(const std::string& talkRows, int view = 3) { return EffectSceneTest::enter(9, 2, talkRows, view); }

    eng::ObjRef camera() { return eng::world().find("Camera"); }
    // A camera without the shake component counts as not shaking, so this can be asked before the
    // first shake.
    bool shaking() {
        auto* s = camera()->getComponent<eng::CameraShake>();
        return s && s->shaking();
    }
    int childrenNamed(const eng::ObjRef& holder, const std::string& name) { return copiesUnder(holder, name); }
    bool filmShown() { return bool(probe().goKaisouEffect); }
    std::string filmName() { return probe().goKaisouEffect ? probe().goKaisouEffect->name() : ""; }
};

TEST_F(StageEffectsTest, EachCodeFlashesShakesShowsAPanelOrArmsTheFilmAsItsTableSays) {
    prefs.setInt("iVibeMode", 1);
    struct Case {
        const char* code;
        const char* flash;  // "" none
        bool shake, ban;
        int film;  // 1 start, 2 end, 3 variant start, 4 variant end
    } cases[] = {
        {"f", "FlashOne", false, false, 0},    {"rf", "RedFlashOne", false, false, 0},
        {"q", "", true, false, 0},             {"qf", "FlashOne", true, false, 0},
        {"qrf", "RedFlashOne", true, false, 0}, {"v", "", false, false, 0},
        {"qv", "", true, false, 0},            {"qfv", "FlashOne", true, false, 0},
        {"qrfv", "RedFlashOne", true, false, 0}, {"rfv", "RedFlashOne", false, false, 0},
        {"sk", "", false, false, 1},           {"ek", "", false, false, 2},
        {"swk", "", false, false, 3},          {"ewk", "", false, false, 4},
        {"ban", "", false, true, 0},           {"", "", false, false, 0},
        {"F", "", false, false, 0},            {"eq_auto", "", false, false, 0},
        {"unknown", "", false, false, 0},
    };
    // Letters combine: "q" shakes, "f" flashes, "rf" flashes red, and "v" adds neither a flash nor
    // a shake. Case matters, as "F" does nothing. "eq_auto" has no effect here because it acts at
    // a talk end.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\"");
        // Entering the stage again for each code gives fresh flags and objects, so one case cannot
        // affect the next.
        StgBase& s = enter(endRow("Row."));
        // The count is taken beforehand because the holder may already have children. A flash or
        // the panel must add exactly one, any other code none.
        const std::size_t middleBefore = gameManager().goMiddleObj->childCount();
        s.setEffect(c.code);
        const std::string flash = *c.flash ? std::string(c.flash) + "(Clone)" : "";
        EXPECT_EQ(s.goEffect ? s.goEffect->name() : "", flash);
        if (s.goEffect) {
            EXPECT_EQ(s.goEffect->parent(), gameManager().goMiddleObj);
        }
        EXPECT_EQ(shaking(), c.shake);
        EXPECT_EQ(childrenNamed(gameManager().goMiddleObj, "Ban"), c.ban ? 1 : 0);
        EXPECT_EQ(gameManager().goMiddleObj->childCount(), middleBefore + (*c.flash || c.ban ? 1 : 0));
        // The film codes set a flag and no more; chkKaisou() acts on it later.
        EXPECT_EQ(s.bkaisouStartFlg, c.film == 1);
        EXPECT_EQ(s.bKaisouEndFlg, c.film == 2);
        EXPECT_EQ(s.bkaisouAsyuStartFlg, c.film == 3);
        EXPECT_EQ(s.bKaisouAsyuEndFlg, c.film == 4);
        EXPECT_FALSE(s.bQuakeStatus);
    }
}

// Amplitudes are given in screen-height halves: 0.02 is about 9.6 virtual pixels.
TEST_F(StageEffectsTest, CameraShakeStaysWithinItsAmplitudeAlongXAndEndsAtHomeAfterHalfASecond) {
    StgBase& s = enter(endRow("Row."));
    const eng::Vec3 home = camera()->localPosition;
    s.startQuake();
    float widest = 0;
    for (int frame = 1; frame <= 29; ++frame) {
        world().runFrames(1);
        const eng::Vec3 p = camera()->localPosition;
        widest = std::max(widest, std::fabs(p.x - home.x));
        // The limit is 0.02 times half of 959, about 9.59 pixels, plus a little room for rounding.
        ASSERT_LE(std::fabs(p.x - home.x), 0.02f * 959 / 2 + 1e-3f) << "frame " << frame;
        ASSERT_FLOAT_EQ(p.y, home.y);
    }
    // The upper limit alone would also hold for a camera that stands still, so some movement is
    // required too.
    EXPECT_GT(widest, 1.0f);
    // At sixty frames a second the shake lasts thirty frames. Checking after 29 and 31 leaves one
    // frame of tolerance on each side.
    world().runFrames(2);
    EXPECT_FALSE(shaking());
    EXPECT_EQ(camera()->localPosition, home);

    s.startQuake(0.1f, 5.0f);  // the interval has no effect: still half a second
    world().runFrames(29);
    EXPECT_TRUE(shaking());
    world().runFrames(2);
    EXPECT_FALSE(shaking());
}

TEST_F(StageEffectsTest, FilmChangesWaitForATalkEndFadeAndEachFadeAppliesOne) {
    // Talk 2 arms the film and has a fade, talk 3 arms its end without one, and talk 4 has a fade
    // but no code. The end armed by talk 3 therefore has to wait until talk 4.
    const std::string script = endRow("Start.") + endRow("Film on.", "sk", "", "0.5b") +
                               endRow("Film off, no fade.", "ek") + endRow("Fade.", "", "", "0.5b");
    GaugeProbeStage& s = enter(script);
    EXPECT_FALSE(s.bFilmAtStartHook);
    playTalk(2);
    EXPECT_FALSE(filmShown()) << "not before the fade has covered the screen";
    // Just past the half second of the "0.5b" fade, when the armed change has been applied.
    world().runSeconds(0.55);
    EXPECT_EQ(filmName(), "OldfilmEffectGame(Clone)");
    EXPECT_EQ(s.goKaisouEffect->parent(), gameManager().goBottomObj);

    playTalk(3);  // "ek" without a fade: the film stays
    world().runSeconds(1);
    EXPECT_TRUE(filmShown());
    playTalk(4);
    world().runSeconds(0.55);
    EXPECT_FALSE(filmShown());

    // Pending at once: off and on; the fade applies only the off. The variant's start goes
    // before a pending off.
    s.setKaisouStart();
    s.bKaisouEndFlg = s.bkaisouStartFlg = true;
    // With both flags set, one call carries out the end and leaves the start flag for the next
    // call. Doing both at once would make the film vanish and return under a single fade.
    s.chkKaisou();
    EXPECT_FALSE(filmShown());
    EXPECT_TRUE(s.bkaisouStartFlg);
    s.chkKaisou();
    EXPECT_EQ(filmName(), "OldfilmEffectGame(Clone)");
    s.setKaisouEnd();
    s.setKaisouEnd();  // ending with none shown does nothing
    // Here the variant's start wins over the end, which stays pending, as the last check of this
    // test confirms.
    s.bKaisouEndFlg = s.bkaisouAsyuStartFlg = true;
    s.chkKaisou();
    EXPECT_EQ(filmName(), "OldfilmEffectGameAsyu(Clone)");
    s.setKaisouStart();  // one film at a time
    // The variant's copy is still under this holder and its name begins with the same text, so the
    // count of zero depends on whole names being compared.
    EXPECT_EQ(childrenNamed(gameManager().goBottomObj, "OldfilmEffectGame"), 0);
    EXPECT_TRUE(s.bKaisouEndFlg);
}

TEST_F(StageEffectsTest, TalkEndCodesArmTheFilmAndClearTheOpposite) {
    StgBase& s = enter(endRow("Row."));
    // The cases share one stage and build on each other, so their order matters. The end flag set
    // by "ek" is still set in the rows after it, "ewk" clears the variant start set by "swk", and
    // "q" changes nothing and shows what was left.
    struct Case { const char* code; bool start, end, aStart, aEnd; } cases[] = {
        {"sk", true, false, false, false}, {"ek", false, true, false, false},
        {"swk", false, true, true, false}, {"ewk", false, true, false, true}, {"q", false, true, false, true},
    };
    for (const Case& c : cases) {
        // With a code chkKaisou arms the flags; the call without one applies them.
        s.chkKaisou(std::string(c.code));
        EXPECT_EQ(s.bkaisouStartFlg, c.start) << c.code;
        EXPECT_EQ(s.bKaisouEndFlg, c.end) << c.code;
        EXPECT_EQ(s.bkaisouAsyuStartFlg, c.aStart) << c.code;
        EXPECT_EQ(s.bKaisouAsyuEndFlg, c.aEnd) << c.code;
    }
}

TEST_F(StageEffectsTest, FirstRowOfTalk1StartsTheFilmBeforeTheStartHookAndTheQuakeAfterIt) {
    GaugeProbeStage& film = enter(endRow("Memories.", "swk"));
    // The probe notes at its start hook whether the film was already there, so the order can still
    // be checked after the start has finished.
    EXPECT_TRUE(film.bFilmAtStartHook);
    EXPECT_EQ(filmName(), "OldfilmEffectGameAsyu(Clone)");

    GaugeProbeStage& quake = enter(endRow("Rumble.", "sqs"));
    // False at the hook but true afterwards means that the quake began after the hook had run.
    EXPECT_FALSE(quake.bQuakeAtStartHook);
    EXPECT_TRUE(quake.bQuakeStatus);
    EXPECT_TRUE(AudioManager::instance()->isPlaySound("jinari"));
}

// On the bundled view 1, which sits at (0, 60) as every view does: the shake stays around
// that place, and the view is back there, at its own size, once the quake stops.
TEST_F(StageEffectsTest, QuakeShakesTheViewAroundItsOwnPlaceUntilEitherOffCodeStopsIt) {
    // Copied once, outside the loop, because a second copy_file onto the same target would fail.
    fs::copy_file(fs::path(eng::test::resourceDir()) / "Bg" / "Bg01.json", root / "Bg" / "Bg01.json");
    for (const char* off : {"eq", "eqs"}) {
        SCOPED_TRACE(off);
        StgBase& s = enter(endRow("Row."), 1);
        const eng::ObjRef bg = s.goBg;
        ASSERT_TRUE(bg);
        ASSERT_EQ(bg->name(), "Bg01(Clone)");
        const eng::Vec3 home = bg->localPosition;
        ASSERT_EQ(home, (eng::Vec3{0, 60, 0}));
        s.setEffect("sq");
        ASSERT_TRUE(s.twTmp);
        // Kept as a plain pointer so that a later quake can be compared with it and shown to reuse
        // the same tween.
        eng::TweenPosition* tw = s.twTmp.get();
        EXPECT_EQ(tw->style, eng::Tween::Style::PingPong);
        // The ends lie three to each side of the view's own x of 0 and keep its y of 60. Ends that
        // ignored the starting place would pull the view down to y 0.
        EXPECT_EQ(tw->from, (eng::Vec3{-3, 60, 0}));
        EXPECT_EQ(tw->to, (eng::Vec3{3, 60, 0}));
        EXPECT_FLOAT_EQ(tw->duration, 0.01f);
        EXPECT_EQ(bg->localScale, (eng::Vec3{1.01f, 1, 1}));
        ASSERT_TRUE(s.goGareki);
        EXPECT_EQ(s.goGareki->parent(), gameManager().goTopObj);
        EXPECT_FALSE(AudioManager::instance()->isPlaySound("jinari")) << "\"sq\" has no rumble";
        // One swing takes 0.01 seconds, less than a frame, so the position at a given frame is not
        // worth predicting and just its limits are checked.
        for (int f = 0; f < 5; ++f) {
            world().runFrames(1);
            EXPECT_LE(std::fabs(bg->localPosition.x), 3.0f);
            EXPECT_FLOAT_EQ(bg->localPosition.y, 60);
        }

        // This second reference shows later that the object itself was destroyed, not merely that
        // the stage dropped its own reference.
        const eng::ObjRef rubble = s.goGareki;
        s.setEffect("sq");  // again: the same rubble
        EXPECT_EQ(s.goGareki, rubble);

        s.setEffect(off);
        EXPECT_FALSE(s.bQuakeStatus);
        EXPECT_FALSE(tw->enabled());
        EXPECT_FALSE(rubble);
        EXPECT_FALSE(s.goGareki);
        // Running on for a few frames makes sure that nothing moves the view again after it has
        // been put back.
        world().runFrames(3);
        EXPECT_EQ(bg->localPosition, home);
        EXPECT_EQ(bg->localScale, (eng::Vec3{1, 1, 1}));

        // Quakes again on the same view: the same tween, not one more per quake.
        s.setEffect("sq");
        s.setEffect(off);
        s.setEffect("sq");
        EXPECT_EQ(s.twTmp.get(), tw);
        // If each quake added a tween of its own, several would move the same view, so one must
        // remain after repeated starts.
        EXPECT_EQ(bg->getComponents<eng::TweenPosition>().size(), 1u);
        s.setEffect(off);
        // No frame has run since the stop, so the view is put back within the call itself.
        EXPECT_EQ(bg->localPosition, home);
    }
}

TEST_F(StageEffectsTest, RumbleFadesOutOverTwoSecondsWhenTheQuakeStops) {
    StgBase& s = enter(endRow("Row."));
    s.setEffect("sqs");
    ASSERT_TRUE(AudioManager::instance()->isPlaySound("jinari"));
    s.setEffect("eqs");
    world().runSeconds(1.5);
    // Stopping the quake does not cut the sound: it still plays at 1.5 seconds and is silent by
    // 2.1.
    EXPECT_TRUE(AudioManager::instance()->isPlaySound("jinari"));
    world().runSeconds(0.6);
    EXPECT_FALSE(AudioManager::instance()->isPlaySound("jinari"));
}

TEST_F(StageEffectsTest, WithoutABackgroundTheQuakeDoesNothing) {
    // View 0 leaves the stage without a background, which is what the quake would move. Rubble and
    // rumble must then stay away too.
    StgBase& s = enter(endRow("Row."), 0);
    ASSERT_FALSE(s.goBg);
    s.earthQuake(true, true, "");
    EXPECT_FALSE(s.bQuakeStatus);
    EXPECT_FALSE(s.goGareki);
    EXPECT_FALSE(AudioManager::instance()->isPlaySound("jinari"));
}

TEST_F(StageEffectsTest, AutoStopCodeEndsTheQuakeOnlyWhenTheTalkEndMovesToAnotherView) {
    // Both later talks carry an automatic stop code and a fade, and differ in the view column:
    // talk 2 names no view and talk 3 names 4. The quake therefore outlasts talk 2 and ends with
    // the change to Bg04.
    const std::string script = endRow("Quake.", "sq") + endRow("Stay.", "eq_auto", "", "0.5b") +
                               endRow("Move.", "eqs_auto", "", "0.5b", "", "4");
    GaugeProbeStage& s = enter(script);
    EXPECT_TRUE(s.bQuakeStatus);
    playTalk(2);
    // Long enough for the half-second fade to finish, so a quake still running was really left
    // alone and not just not reached yet.
    world().runSeconds(0.6);
    EXPECT_TRUE(s.bQuakeStatus);
    EXPECT_TRUE(s.goGareki);
    playTalk(3);
    world().runSeconds(0.6);
    EXPECT_EQ(s.goBg->name(), "Bg04(Clone)");
    EXPECT_FALSE(s.bQuakeStatus);
    EXPECT_FALSE(s.goGareki);
}

// Frame by frame: a piece falls in one column, vanishes at the bottom, and its next fall
// starts from its start height at a new column one second later, shown again then.
TEST_F(StageEffectsTest, RubblePieceFallsInOneColumnThenReappearsAtANewColumnAfterASecond) {
    StgBase& s = enter(endRow("Row."));
    s.setEffect("sq");
    // One frame lets the piece take up its first fall before its values are read.
    world().runFrames(1);
    eng::ObjRef piece = s.goGareki->child(0);
    auto* gm = piece->getComponent<GarekiManager>();
    auto* sprite = piece->getComponent<eng::Sprite>();
    // Both heights are copied now, so the next fall is compared with the original start and not
    // with a value the piece may have changed.
    const float startY = gm->FromPositionY, endY = gm->ToPositionY;
    ASSERT_GT(startY, endY);
    const float column = piece->localPosition.x;
    EXPECT_GE(column, -299.6f);
    EXPECT_LE(column, 302.5f);
    EXPECT_GE(gm->Twp->duration, 0.5f);
    EXPECT_LE(gm->Twp->duration, 1.0f);

    int frames = 0;
    // The limit of 90 frames is 1.5 seconds, more than the longest fall of one second, and keeps
    // the loop from running on if the sprite stays visible.
    while (sprite->enabled() && frames < 90) {
        ASSERT_FLOAT_EQ(piece->localPosition.x, column) << "frame " << frames;
        world().runFrames(1);
        ++frames;
    }
    ASSERT_FALSE(sprite->enabled()) << "the fall ended within 1.5 s";
    // Equal x at both ends makes the next fall vertical as well.
    EXPECT_FLOAT_EQ(gm->FromPositionX, gm->ToPositionX);
    EXPECT_FLOAT_EQ(gm->Twp->delay, 1.0f);
    // At 0.95 seconds the one-second delay is still running, so the piece is hidden at the top; a
    // tenth of a second later it is visible.
    world().runSeconds(0.95);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_FLOAT_EQ(piece->localPosition.y, startY) << "waits at its start height";
    world().runSeconds(0.1);
    EXPECT_TRUE(sprite->enabled());
    world().runFrames(3);
    // The column is compared with the newly set start x, not required to differ from the old one.
    EXPECT_FLOAT_EQ(piece->localPosition.x, gm->FromPositionX);
    EXPECT_LT(piece->localPosition.y, startY);
}

}  // namespace
