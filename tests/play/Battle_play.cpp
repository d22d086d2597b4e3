// The battle in the cell block played on the stepped game clock: the blows at their rhythm to
// the fifth, which leads to stage 25; item28 or item66 shown to Mio in time; wrong items that
// count as blows; and each way out taken once, with nothing of the battle (a pending blow, the
// looped gunfire) following the player out.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "chapters/chapter5/BattleStage.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/GameManager.h"
#include "tests/play/Chapter5Support.h"

namespace {

using namespace ch5play;

class BattlePlay : public Chapter5Play {
protected:
    void SetUp() override {
        arrangeStore();
        enter(23);
    }
    Stg5_23& battle() { return *dynamic_cast<Stg5_23*>(driver->stage()); }
    // Talk 1 played to its last row and that row tapped away: the battle starts as the talk
    // ends. Returns the game time of that moment (to a frame).
    double startBattle() {
        EXPECT_TRUE(tapToRow(1, 3));
        w->runSeconds(3);  // the last row typed out
        EXPECT_TRUE(driver->runUntil([&] {
            if (battle().iDamageNo == 0) driver->tap(driver->game()->goTap);
            return battle().iDamageNo == 1;
        }, 2));
        return w->time();
    }
    // The file's entry tapped, then the battle's figure of `chara` ("Nagi", "Hasimoto").
    bool show(const std::string& entry, const std::string& chara = "Nagi") {
        eng::ObjRef icon;
        if (!driver->runUntil([&] { return fileOpen() && (icon = w->findByName(entry + "icon(Clone)", false)); }, 5))
            return false;
        eng::ObjRef figure = w->findByName("ButtleNagi(Clone)", false);
        figure = figure ? figure->findChild(chara) : eng::ObjRef{};
        // Still picked from the last showing (its frame up), it is shown again as it is: a
        // second tap on it would open its zoom over the figures.
        eng::ObjRef frame = icon->findChild("select");
        const bool picked = frame && frame->activeSelf();
        return figure && (picked || driver->tap(icon)) && driver->tap(figure);
    }
    int count(const std::string& name) {
        int n = 0;
        for (const eng::ObjRef& o : w->allObjects(false)) n += o->name() == name + "(Clone)";
        return n;
    }
    bool playing(const std::string& sound) { return AudioManager::instance()->isPlaySound(sound); }
    bool secondRouteTried() { return w->log.engineHas("ignored; the stage is already leaving"); }
};

// Nothing shown: blows 1 to 5 land 1.0 (the first slash), 1.5, 3.0, 4.5 and 6.0 seconds after
// talk 1 ends, under the battle music with the file open for good; the fifth leads to 25.
TEST_F(BattlePlay, FifthBlowLeadsToStage25) {
    const double t0 = startBattle();
    EXPECT_EQ(app().strBGMName, "battle");
    EXPECT_TRUE(playing("battle"));
    ASSERT_TRUE(driver->runUntil([&] { return fileOpen(); }, 2)) << "the file opens as the talk closes";
    EXPECT_FALSE(w->at("GameUI/FileMenu/reset")->activeInHierarchy()) << "the file cannot be closed";
    EXPECT_FALSE(driver->game()->goFooter->activeSelf());
    EXPECT_EQ(battle().iDamageNo, 1);
    const auto at = [&](double t) { w->runSeconds(t0 + t - w->time()); };
    at(0.95);
    EXPECT_EQ(count("Slash1"), 0);
    at(1.05);
    EXPECT_EQ(count("Slash1"), 1) << "the first slash a second after talk 1";
    struct Beat {
        double before, after;
        int hits;
        const char* slash;
    } beats[] = {{1.45, 1.55, 2, "Slash2"}, {2.95, 3.05, 3, "Slash1"}, {4.45, 4.55, 4, "Slash2"}};
    for (const Beat& b : beats) {
        SCOPED_TRACE(b.hits);
        at(b.before);
        EXPECT_EQ(battle().iDamageNo, b.hits - 1);
        at(b.after);
        EXPECT_EQ(battle().iDamageNo, b.hits);
        w->runSeconds(0.25);
        EXPECT_EQ(count("Blood" + std::to_string(b.hits)), 1);
    }
    at(5.95);
    EXPECT_FALSE(battle().isLeaving());
    at(6.05);
    ASSERT_TRUE(battle().isLeaving()) << "the fifth blow";
    EXPECT_EQ(battle().iDamageNo, 5);
    EXPECT_FALSE(battle().isInvoking());
    w->runSeconds(0.25);
    EXPECT_EQ(count("Slash2"), 3) << "the fifth blow's slash";
    EXPECT_EQ(count("Blood5"), 1) << "and its blood, while the screen fades";
    expectOutcome(23, {Outcome::Result, 25, ""});
    EXPECT_FALSE(secondRouteTried());
}

// Wrong items count as blows: shown until five are counted they lead nowhere; one more wrong
// item then leads out at once, with no blow shown, and the pending automatic blow never comes.
TEST_F(BattlePlay, WrongItemAtTheFifthBlowLeadsOutOnce) {
    startBattle();
    ASSERT_TRUE(show("item22", "Hasimoto"));
    EXPECT_EQ(battle().iDamageNo, 1) << "only Mio's blows count";
    // Right after the third automatic blow, two wrong items: the fourth and fifth blows.
    ASSERT_TRUE(driver->runUntil([&] { return battle().iDamageNo == 3; }, 4));
    ASSERT_TRUE(show("item22"));
    ASSERT_TRUE(show("item22"));
    EXPECT_EQ(battle().iDamageNo, 5);
    EXPECT_FALSE(battle().isLeaving()) << "a wrong item making the fifth blow leads nowhere yet";
    w->runSeconds(0.25);
    EXPECT_EQ(count("Blood5"), 1);
    EXPECT_TRUE(battle().isInvoking("damageOnAttack"));
    const int slashes = count("Slash1") + count("Slash2");
    ASSERT_TRUE(show("item24"));
    ASSERT_TRUE(battle().isLeaving()) << "the wrong item after the fifth blow";
    EXPECT_EQ(battle().iDamageNo, 5);
    EXPECT_FALSE(battle().isInvoking("damageOnAttack")) << "the pending blow is gone";
    w->runSeconds(0.3);
    EXPECT_EQ(count("Slash1") + count("Slash2"), slashes) << "no blow is shown";
    expectOutcome(23, {Outcome::Result, 25, ""});
    EXPECT_FALSE(secondRouteTried());
    const auto loads = sceneLoads();
    EXPECT_EQ(std::count(loads.begin(), loads.end(), std::string("scene LoadForGame")), 1);
}

// The right items, shown on the last beat before the fifth blow: the pending blow is cancelled
// and the count stays; after the overlay's 3 seconds item28 leads to stage 28 and item66 into
// bad end 24, whose panel and the title follow without the looped gunfire.
struct RightItem {
    const char* item;
    const char* overlay;
    bool gunfire;  // item66: the shots, and the ending route into the bad end
};

class BattleRightItem : public BattlePlay, public ::testing::WithParamInterface<RightItem> {};

TEST_P(BattleRightItem, ShownOnTheLastBeatLeadsOutWithoutTheFifthBlow) {
    const RightItem& c = GetParam();
    startBattle();
    ASSERT_TRUE(driver->runUntil([&] { return battle().iDamageNo == 4; }, 6));
    ASSERT_TRUE(show(c.item));
    EXPECT_TRUE(battle().bItemChoice);
    EXPECT_FALSE(battle().isInvoking("damageOnAttack")) << "the pending blow is cancelled";
    EXPECT_TRUE(driver->game()->goAllNotActive->activeSelf());
    eng::ObjRef overlay = c.gunfire ? battle().goRedObj : battle().goWhiteObj;
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->name(), std::string(c.overlay) + "(Clone)");
    EXPECT_EQ(overlay->getComponent<eng::Sprite>()->depth, 90);
    EXPECT_EQ(overlay->localPosition.y, 555);
    EXPECT_FLOAT_EQ(overlay->getComponent<eng::TweenAlpha>()->duration, 3.0f);
    EXPECT_EQ(playing("happou"), c.gunfire);
    w->runSeconds(2.9);
    EXPECT_FALSE(battle().isLeaving());
    EXPECT_EQ(battle().iDamageNo, 4) << "no blow after the right item";
    ASSERT_TRUE(driver->runUntil([&] { return battle().isLeaving(); }, 0.3));
    EXPECT_FALSE(playing("happou")) << "the gunfire stops as the stage leaves";
    if (!c.gunfire) {
        expectOutcome(23, {Outcome::Result, 28, ""});
        return;
    }
    expectOutcome(23, {Outcome::Ending, 24, ""});
    EXPECT_FALSE(playing("happou"));
    ASSERT_TRUE(play({talks(1)}));
    EXPECT_FALSE(playing("happou"));
    expectOutcome(24, {Outcome::Panel, 0, "12"});
    EXPECT_FALSE(playing("happou"));
    EXPECT_FALSE(secondRouteTried());
}

const RightItem kRightItems[] = {{"item28", "WhiteFadeOut_S", false}, {"item66", "RedFadeOut", true}};
INSTANTIATE_TEST_SUITE_P(Battle, BattleRightItem, ::testing::ValuesIn(kRightItems),
                         [](const auto& info) { return std::string(info.param.item); });

// The window loses the player at the first blow (World::pause, where the window's pause
// changes go): ten seconds later the battle is still at its first blow, its music held, and
// after the resume the second blow comes half a second of play after the first, as always.
TEST_F(BattlePlay, PausedAtTheFirstBlowTheBattleWaits) {
    const double t0 = startBattle();
    const auto at = [&](double t) { w->runSeconds(t0 + t - w->time()); };
    at(1.05);
    ASSERT_EQ(count("Slash1"), 1) << "the first blow";
    ASSERT_EQ(battle().iDamageNo, 1);
    w->pause(true);
    w->runSeconds(10);
    EXPECT_EQ(battle().iDamageNo, 1) << "still at the first blow";
    EXPECT_EQ(count("Slash2"), 0);
    EXPECT_FALSE(battle().isLeaving());
    EXPECT_TRUE(audio.paused());
    EXPECT_TRUE(playing("battle"));
    w->pause(false);
    EXPECT_NEAR(w->time(), t0 + 1.05, 1.0 / 60) << "the game's clock stood";
    at(1.45);
    EXPECT_EQ(battle().iDamageNo, 1);
    at(1.55);
    EXPECT_EQ(battle().iDamageNo, 2) << "the second blow, half a second of play after the first";
    EXPECT_FALSE(battle().isLeaving());
}

}  // namespace
