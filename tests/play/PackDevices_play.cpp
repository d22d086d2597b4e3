// The devices of the pack read as their locks read: after every turn of a wheel, the picture
// the wheel shows says (in the pack's caption table) the very number the lock checks, all the
// way round; a turned knob's picture carries a pointer mark and stands at the angle the lock
// checks. Each device is opened as a player opens it.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chapters/chapter5/CellStage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "stage/StgBase.h"
#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

namespace {

struct Device {
    const char* name;
    int chapter, stage;
    const char* route;                  // from the stage's start to the device's zoom
    std::vector<std::string> wheels;    // the zoom's children a player taps, one per wheel
    std::vector<std::string> pictures;  // the child showing wheel k's value ("" : the tapped one)
    int positions;                      // values round a wheel
    std::function<int(const StgBase&, int)> value;  // what the lock reads of wheel k
    bool turned = false;  // a knob: its picture is turned to the angle it reads, and points
    std::string says = "";  // what the caption says before the number ("Symbol ")
};

int counter(const StgBase& s, int k) {
    const std::array<int, 4> c = {s.iDaiyaruCounterOne, s.iDaiyaruCounterTwo, s.iDaiyaruCounterThree,
                                  s.iDaiyaruCounterFour};
    return c[std::size_t(k)];
}

int knobAngle(const StgBase& s, int k) {
    const std::array<float, 3> a = {s.fDaiyaruRotateOne, s.fDaiyaruRotateTwo, s.fDaiyaruRotateThree};
    return int(a[std::size_t(k)]);
}

int boxSymbol(const StgBase& s, int k) {
    const auto& cell = dynamic_cast<const Stg5_21&>(s);
    return std::array<int, 3>{cell.iLeftNo, cell.iCenterNo, cell.iRightNo}[std::size_t(k)];
}

const Device kDevices[] = {
    {"CellBoxSymbols", 5, 21,
     "wait:3 talk:1 wait:1.5 search spot:right/bgRightRow/bg_gorrelnai_box talk:2 wait:3.5 talk:3 "
     "spot:right/bgRightRow/bg_gorrelnai_box",
     {"Btn/Left", "Btn/Center", "Btn/Right"}, {}, 12, boxSymbol, false, "Symbol "},
    {"RadioKnobs", 2, 1, "wait:3 search spot:radio", {"Zm_radioImg/btn1", "Zm_radioImg/btn2", "Zm_radioImg/btn3"}, {}, 8,
     knobAngle, true},
    {"PaintingDial", 1, 6, "idle search spot:1/kaiga", {"Daiyaru/1", "Daiyaru/2", "Daiyaru/3", "Daiyaru/4"}, {}, 10,
     counter},
    {"MortuaryDoorLock", 5, 5, "wait:3 talk:1 search spot:Zm_tobira_Col", {"1", "2", "3"}, {}, 10, counter},
    {"CaretakerDial", 2, 1, "wait:3 search spot:3ketaLock", {"num/1", "num/2", "num/3"}, {}, 10, counter},
};

class PackDevices : public eng::test::GameTest, public ::testing::WithParamInterface<Device> {
protected:
    StagePlayer& enter(const Device& d) {
        const auto flags = [](int ones, int length) {
            return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0');
        };
        const int stages[] = {28, 35, 32, 37, 32};
        for (int c = 1; c <= 5; ++c) {
            const int n = stages[c - 1], done = c < d.chapter ? n : c == d.chapter ? d.stage : 0;
            prefs.setString("sStage" + std::to_string(c) + "_Comp", flags(done, n));
            prefs.setString("sStage" + std::to_string(c) + "_Lock_Open", flags(std::min(n, done + 1), n));
        }
        prefs.setString("sGalleryCard", "000000000");
        prefs.setInt("iNowTicketNo", 5);
        prefs.setInt("iLogInBonusShow", 1);
        prefs.setInt("iFirstKidou", 1);
        player = std::make_unique<StagePlayer>(startGame());
        EXPECT_TRUE(player->enter(d.chapter, d.stage));
        return *player;
    }
    // What the wheel's picture says to the player: its caption, or for a knob the angle its
    // pointer mark stands at.
    std::string shown(const std::string& path, bool turned) {
        StgBase* s = player->driver().stage();
        eng::ObjRef o = s && s->goZmBg ? s->goZmBg->findChild(path) : eng::ObjRef{};
        auto* sprite = o ? o->getComponent<eng::Sprite>() : nullptr;
        if (!sprite) return "(no picture at " + path + ")";
        auto caption = world().resources().captions().find(sprite->picturePath());
        if (!caption) return "(no caption for " + sprite->picturePath() + ")";
        if (!turned) return caption->text;
        if (!caption->pointer) return "(no pointer mark on " + sprite->picturePath() + ")";
        return std::to_string(int(std::lround(o->worldRotationZ())));
    }
    std::unique_ptr<StagePlayer> player;
};

TEST_P(PackDevices, EveryTurnShowsTheNumberTheLockReads) {
    const Device& d = GetParam();
    StagePlayer& p = enter(d);
    ASSERT_TRUE(p.play(d.route));
    int turns = 0;
    for (std::size_t k = 0; k < d.wheels.size(); ++k) {
        const std::string picture = k < d.pictures.size() && !d.pictures[k].empty() ? d.pictures[k] : d.wheels[k];
        EXPECT_EQ(shown(picture, d.turned), d.says + std::to_string(d.value(*p.driver().stage(), int(k)))) << "wheel " << k + 1 << " at start";
        // All the way round, back to where it began (no code of these locks is all zeros).
        for (int turn = 1; turn <= d.positions; ++turn) {
            ASSERT_TRUE(p.play("zoom:" + d.wheels[k])) << "wheel " << k + 1 << " turn " << turn;
            const StgBase* s = p.driver().stage();
            ASSERT_TRUE(s->goZmBg) << "the zoom closed at wheel " << k + 1 << " turn " << turn;
            ++turns;
            EXPECT_EQ(shown(picture, d.turned), d.says + std::to_string(d.value(*s, int(k)))) << "wheel " << k + 1 << " turn " << turn;
        }
    }
    EXPECT_EQ(turns, d.positions * int(d.wheels.size()));
}

INSTANTIATE_TEST_SUITE_P(Locks, PackDevices, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<Device>& i) { return std::string(i.param.name); });

}  // namespace
