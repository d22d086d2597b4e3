// The devices of the pack read as their locks read: after every turn of a wheel, the picture
// the wheel shows says (in the pack's caption table) the very number or symbol the lock checks,
// all the way round; a turned knob or handle carries a pointer mark and stands at the angle of
// the position the lock counts; a lever stands at the notch last pressed and the lock takes it
// as set exactly at its notch. A panel's button lights while it counts as pressed, a screw taken
// out leaves the screen. Each device is opened as a player opens it.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "chapters/chapter4/PrisonFloorRoom.h"
#include "chapters/chapter4/TimedEscapeRoom.h"
#include "chapters/chapter4/TortureRoom.h"
#include "chapters/chapter5/CellStage.h"
#include "chapters/chapter5/LabSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiScan.h"
#include "stage/StgBase.h"
#include "tests/play/PrisonFloorRoutes.h"
#include "tests/play/StagePlayer.h"
#include "tests/support/GameTest.h"

namespace {

// How a device's part shows its state: its caption (a wheel's digit or symbol), the angle its
// pointer mark stands at (a knob or a handle), or the notch it stands at (a lever).
enum class Shows { Caption, Pointer, Notch };

// What the lock reads of wheel k after `turn` presses of it (0 before the first).
using Reads = std::function<std::string(const StgBase&, int k, int turn)>;

struct Device {
    const char* name;
    int chapter, stage;
    std::string route;                  // from the stage's start to the device's zoom
    std::vector<std::string> wheels;    // the zoom's children a player taps, one per wheel (or the
                                        // play step that turns it, "pressnear:...")
    std::vector<std::string> pictures;  // the child showing wheel k's value ("" : the tapped one)
    int positions;                      // values round a wheel (a lever: its notches)
    Reads reads;
    Shows shows = Shows::Caption;
    const char* settle = "";  // what a turn takes before the next press is taken (" wait:1.1")
};

// Angles as the engine reports a rotation: 0 up to 360 degrees.
int degrees(double a) {
    const int d = int(std::lround(a)) % 360;
    return d < 0 ? d + 360 : d;
}

Reads digits(const char* says = "") {
    return [says](const StgBase& s, int k, int) {
        const std::array<int, 4> c = {s.iDaiyaruCounterOne, s.iDaiyaruCounterTwo, s.iDaiyaruCounterThree,
                                      s.iDaiyaruCounterFour};
        return says + std::to_string(c[std::size_t(k)]);
    };
}

// An opened padlock: its wheels stay at the code that opened it, whatever is pressed.
Reads opened(std::array<int, 3> code) {
    return [code](const StgBase&, int k, int) { return std::to_string(code[std::size_t(k)]); };
}

std::string knobAngle(const StgBase& s, int k, int) {
    const std::array<float, 3> a = {s.fDaiyaruRotateOne, s.fDaiyaruRotateTwo, s.fDaiyaruRotateThree};
    return std::to_string(degrees(a[std::size_t(k)]));
}

std::string boxSymbol(const StgBase& s, int k, int) {
    const auto& cell = dynamic_cast<const Stg5_21&>(s);
    return "Symbol " + std::to_string(std::array<int, 3>{cell.iLeftNo, cell.iCenterNo, cell.iRightNo}[std::size_t(k)]);
}

// A door handle stands one tenth of a turn on for every step of the position the lock counts,
// from where each handle starts at position 5; so the angle says the position.
template <class Room>
std::string handleAngle(const StgBase& s, int k, int) {
    const Ch45HandleLock& h = dynamic_cast<const Room&>(s).handles;
    const int position = k == 0 ? h.iLeftHandleCorrectNo : h.iRightHandleCorrectNo;
    const float start = k == 0 ? -178 : -107;
    return std::to_string(degrees(start + h.fRightRotateAdd * float(position - 5)));
}

// The torture room's levers: the lock knows only whether each stands at its notch (1, 4, 3);
// the lever shows the notch last pressed.
constexpr std::array<int, 3> kLeverNotches = {1, 4, 3};
constexpr std::array<float, 4> kNotchHeights = {0, 42, 84, 126};

std::string leverNotch(const StgBase& s, int k, int turn) {
    const auto& room = dynamic_cast<const Stg4_25&>(s);
    const bool set = std::array<bool, 3>{room.bLeverOne, room.bLeverTwo, room.bLeverThree}[std::size_t(k)];
    return "Notch " + std::to_string(std::max(turn, 1)) + (set ? " (set)" : "");
}

std::vector<std::string> numbered(const std::string& prefix, int n, const std::string& suffix = "") {
    std::vector<std::string> r;
    for (int k = 1; k <= n; ++k) r.push_back(prefix + std::to_string(k) + suffix);
    return r;
}

const std::string kCellBox = "wait:3 talk:1 wait:1.5 search spot:right/bgRightRow/bg_gorrelnai_box talk:2 wait:3.5 "
                             "talk:3 spot:right/bgRightRow/bg_gorrelnai_box";
const std::string kPrisonOffice = kPrisonOfficeOpened + " spot:soukan_tana";
// Into the corridor's right cell, up to its shelf's padlock; the guard's talk is the stage's own.
std::string rightCellPadlock(int talk) {
    return " spot:rouka/gorrel_right talk:" + std::to_string(talk) +
           " answer:Step_into_the_cell wait:3 spot:right/bgRightRow/Zm_TanaLock";
}

const Device kDevices[] = {
    {"PaintingDial", 1, 6, "idle search spot:1/kaiga", numbered("Daiyaru/", 4), {}, 10, digits()},
    {"CaretakerDial", 2, 1, "wait:3 search spot:3ketaLock", numbered("num/", 3), {}, 10, digits()},
    {"RadioKnobs", 2, 1, "wait:3 search spot:radio", numbered("Zm_radioImg/btn", 3), {}, 8, knobAngle, Shows::Pointer},
    {"KeyBoxPadlock", 2, 1, "wait:3 search spot:KeyBox zoom:kagi", numbered("", 4), {}, 10,
     digits()},
    {"HerbBookPadlock", 2, 22,
     "talk:1 figure topic:2 talk:21 close search spot:Zm_yakusouzukan zoom:yakusouzukan talk:15 zoom:yakusouzukan "
     "talk:16 zoom:zukan_lock",
     numbered("", 3), {}, 10, digits()},
    {"OfficeCabinetDial", 4, 24, kPrisonOffice, numbered("num/", 4), {}, 10, digits()},
    {"CellPadlock", 4, 24, "wait:3 search" + rightCellPadlock(43), numbered("num/", 3), {}, 10, digits()},
    {"CellSymbolPlate", 4, 24, "wait:3 search spot:rouka/gorrel_left wait:2 spot:left/bgLeftRow/bg_gorrelnai_box",
     numbered("num/", 3), {}, 12, digits("Symbol ")},
    {"TortureRoomLevers", 4, 25, "wait:3 talk:1 talk:2 wait:2 search spot:Zm_kabelever_Col", numbered("lever", 3, "/pos"),
     numbered("lever", 3, "/lever"), 4, leverNotch, Shows::Notch, " wait:1"},
    {"LaboratoryOpenPadlock", 4, 26, "wait:3 talk:46 talk:47 wait:3 move:tika7_rougoku wait:3 search" + rightCellPadlock(38),
     numbered("num/", 3), {}, 10, opened({5, 1, 2})},
    {"CultivationDoorHandlesTimed", 4, 32, "talk:1 wait:1.1 search spot:tap_Door", {"btnLeft", "btnRight"},
     {"lock_sun", "lock_moon"}, 10, handleAngle<Stg4_32>, Shows::Pointer, " wait:1.1"},
    {"CultivationDoorHandles", 5, 4, "talk:1 move:tika10_saibaisitu wait:3 search spot:tap_Door",
     {"btnLeft", "btnRight"}, {"lock_sun", "lock_moon"}, 10, handleAngle<Stg5_4>, Shows::Pointer, " wait:1.1"},
    // The pocket watch's hands, set in its zoom from the file; the short hand's tap area lies
    // over the middle of the long one, so the long hand is pressed at its tip.
    {"PocketWatchHands", 5, 4, "talk:1 file pick:item10 pick:item10",
     {"pressnear:item10/hariBtn/hari1,0,70", "izoom:item10/hariBtn/hari2"}, {"hariBtn/hari1", "hariBtn/hari2"}, 24,
     knobAngle, Shows::Pointer},
    {"MortuaryDoorLock", 5, 5, "wait:3 talk:1 search spot:Zm_tobira_Col", numbered("", 3), {}, 10, digits()},
    {"CellBoxSymbols", 5, 21, kCellBox, {"Btn/Left", "Btn/Center", "Btn/Right"}, {}, 12, boxSymbol},
};

// A stage of the pack entered with the store of a player who cleared all before it.
class DeviceRoom : public eng::test::GameTest {
protected:
    StagePlayer& enter(int chapter, int stage) {
        const auto flags = [](int ones, int length) {
            return std::string(std::size_t(ones), '1') + std::string(std::size_t(length - ones), '0');
        };
        const int stages[] = {28, 35, 32, 37, 32};
        for (int c = 1; c <= 5; ++c) {
            const int n = stages[c - 1], done = c < chapter ? n : c == chapter ? stage : 0;
            prefs.setString("sStage" + std::to_string(c) + "_Comp", flags(done, n));
            prefs.setString("sStage" + std::to_string(c) + "_Lock_Open", flags(std::min(n, done + 1), n));
        }
        prefs.setString("sGalleryCard", "000000000");
        prefs.setInt("iNowTicketNo", 5);
        prefs.setInt("iLogInBonusShow", 1);
        prefs.setInt("iFirstKidou", 1);
        player = std::make_unique<StagePlayer>(startGame());
        EXPECT_TRUE(player->enter(chapter, stage));
        return *player;
    }
    // The open zoom, the room's or an item's.
    eng::ObjRef zoom() {
        StgBase* s = player->driver().stage();
        return !s ? eng::ObjRef{} : s->goZmBg ? s->goZmBg : s->zmItemObject();
    }
    eng::ObjRef part(const std::string& path) {
        eng::ObjRef z = zoom();
        return z ? z->findChild(path) : eng::ObjRef{};
    }
    // Shown and not faded out: its own and its panels' alpha leave it visible.
    bool onScreen(const eng::ObjRef& o) {
        if (!o || !o->activeInHierarchy()) return false;
        for (const eng::WidgetEntry& w : eng::UiScan::widgetsOf(world()).widgets)
            if (&w.widget->object() == o.get())
                if (auto* s = dynamic_cast<eng::Sprite*>(w.widget)) return s->color.a * w.context.alpha > 0.05f;
        return true;
    }
    std::unique_ptr<StagePlayer> player;
};

class PackDevices : public DeviceRoom, public ::testing::WithParamInterface<Device> {
protected:
    StagePlayer& enter(const Device& d) { return DeviceRoom::enter(d.chapter, d.stage); }
    // What wheel k's picture shows the player: its caption, the angle its pointer mark stands
    // at, or the notch a lever stands at.
    std::string shown(const Device& d, int k) {
        const std::string path = pictureOf(d, k);
        eng::ObjRef o = part(path);
        auto* sprite = o ? o->getComponent<eng::Sprite>() : nullptr;
        if (!sprite) return "(no picture at " + path + ")";
        auto caption = world().resources().captions().find(sprite->picturePath());
        if (!caption) return "(no caption for " + sprite->picturePath() + ")";
        if (d.shows == Shows::Caption) return caption->text;
        if (!caption->pointer) return "(no pointer mark on " + sprite->picturePath() + ")";
        if (d.shows == Shows::Pointer) return std::to_string(degrees(o->worldRotationZ()));
        return notch(k, o->localPosition.y);
    }
    static std::string pictureOf(const Device& d, int k) {
        const std::size_t i = std::size_t(k);
        return i < d.pictures.size() && !d.pictures[i].empty() ? d.pictures[i] : d.wheels[i];
    }
    static std::string notch(int k, float height) {
        for (std::size_t n = 0; n < kNotchHeights.size(); ++n)
            if (std::abs(height - kNotchHeights[n]) < 0.5f) {
                const bool set = int(n) + 1 == kLeverNotches[std::size_t(k)];
                return "Notch " + std::to_string(n + 1) + (set ? " (set)" : "");
            }
        return "(between notches at " + std::to_string(height) + ")";
    }
};

TEST_P(PackDevices, EveryTurnShowsWhatTheLockReads) {
    const Device& d = GetParam();
    StagePlayer& p = enter(d);
    ASSERT_TRUE(p.play(d.route));
    int turns = 0;
    for (int k = 0; k < int(d.wheels.size()); ++k) {
        const std::string wheel = "wheel " + std::to_string(k + 1);
        EXPECT_EQ(shown(d, k), d.reads(*p.driver().stage(), k, 0)) << wheel << " at start";
        // All the way round, back to where it began (no code of these locks is all zeros); a
        // lever is pressed at each of its notches in turn.
        for (int turn = 1; turn <= d.positions; ++turn) {
            const std::string& w = d.wheels[std::size_t(k)];
            const std::string press = (w.find(':') == std::string::npos ? "zoom:" : "") + w +
                                      (d.shows == Shows::Notch ? std::to_string(turn) : "");
            ASSERT_TRUE(p.play(press + d.settle)) << wheel << " turn " << turn;
            const StgBase* s = p.driver().stage();
            ASSERT_TRUE(s && part(pictureOf(d, k))) << "the zoom closed at " << wheel << " turn " << turn;
            ++turns;
            EXPECT_EQ(shown(d, k), d.reads(*s, k, turn)) << wheel << " turn " << turn;
        }
    }
    EXPECT_EQ(turns, d.positions * int(d.wheels.size()));
}

INSTANTIATE_TEST_SUITE_P(Locks, PackDevices, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<Device>& i) { return std::string(i.param.name); });

// Buttons and screws: a press the stage counts changes what the zoom shows. A panel button
// shows its lit child exactly while the stage counts it pressed; a screw the stage counts as
// out is gone from the screen (hidden, or faded out); and a press that changes the state the
// stage checks changes the zoom's pictures, so the player can follow it.
struct Presses {
    const char* name;
    int chapter, stage;
    std::string route;                 // from the stage's start to the open zoom
    std::vector<std::string> presses;  // play steps, one press each
    std::vector<std::string> parts;    // parts of the open zoom (room's or item's) watched
    // Per part, '1' where the stage's state says it shows, '0' where not.
    std::function<std::string(const StgBase&)> expected;
    // What the stage checks, written out: a press that changes it must change the zoom.
    std::function<std::string(const StgBase&)> state;
    const char* known = nullptr;  // why the pack fails this, while it does
};

std::string panelLit(const StgBase& s) { return dynamic_cast<const Stg4_24&>(s).strEreveterBtnStatus; }

std::vector<std::string> panelButtons() {
    std::vector<std::string> r;
    for (int k = 1; k <= 12; ++k) r.push_back(std::to_string((k - 1) / 3 + 1) + "/" + std::to_string(k) + "/on");
    return r;
}

// Each button pressed once, lighting all twelve, then again, putting them out; the panel's
// pattern is never met on the way, so the zoom stays open.
std::vector<std::string> panelPresses() {
    std::vector<std::string> r;
    for (int round = 0; round < 2; ++round)
        for (int k = 1; k <= 12; ++k) r.push_back("zoom:" + std::to_string((k - 1) / 3 + 1) + "/" + std::to_string(k));
    return r;
}

std::string bits(std::initializer_list<bool> shown) {
    std::string r;
    for (bool b : shown) r += b ? '1' : '0';
    return r;
}

std::string shelfScrews(const StgBase& s) {
    const auto& r = dynamic_cast<const Stg4_24&>(s);
    return bits({!r.bNegi1Remove, !r.bNegi2Remove, !r.bNegi3Remove, !r.bNegi4Remove});
}
std::string flashlightScrew(const StgBase& s) { return bits({!dynamic_cast<const Stg4_24&>(s).bKaityudentouNeziRemove}); }
std::string axeScrews(const StgBase& s) {
    const auto& r = dynamic_cast<const Stg4_25&>(s);
    return bits({!r.bNegi1Remove, !r.bNegi2Remove});
}
std::string soundsPressed(const StgBase& s) { return dynamic_cast<const Stg4_25&>(s).strSoundGimik; }

// The lever from the office cabinet set and pulled, so the panel's zoom opens.
const std::string kLiftPanel = kPrisonOffice + cabinetCode() +
                               " talk:10 wait:1 spot:soukan_tana/bg_soukan_open/bg_soukan_lever zoomclose talk:11 wait:1 "
                               "fileclose move:tika7_rougoku wait:3 search spot:rouka/ereveterDoor wait:2 "
                               "pick:item36 spot:ereveter/leverCol talk:34 wait:1 spot:ereveter/leverCol talk:35 wait:1 "
                               "spot:ereveter/btnPanel";
// The torture room up to the horse's sound buttons, and on to the axe.
const std::string kTortureSounds = "wait:3 talk:1 talk:2 wait:2 search "
                                   "pick:item1 spot:bg_goumon_doll talk:5 zoomclose talk:6 wait:1 "
                                   "spot:Zm_kabelever_Col zoom:lever2/pos4 wait:1 zoom:lever3/pos3 talk:11 wait:1 "
                                   "spot:Zm_woodKey_Col zoom:Mask/woodKey/key zoomclose talk:12 wait:1 "
                                   "pick:item45 spot:Zm_sankaku_righthikidasi talk:14 zoomclose talk:15 wait:1 "
                                   "spot:Zm_tikuonki_col pick:item46 zoom:Zm_tikuonki talk:17 wait:1 zoomback "
                                   "spot:Zm_sankakumokuba_daiyaru_Col";
const std::string kTortureAxe = kTortureSounds +
                                " zoom:sound2 zoom:sound1 zoom:sound3 zoom:sound2 zoom:sound3 zoom:sound1 "
                                "talk:18 zoomclose talk:19 wait:1 spot:Zm_ono_Col";

const Presses kPresses[] = {
    {"LiftButtonPanel", 4, 24, kLiftPanel, panelPresses(), panelButtons(), panelLit, panelLit},
    // The first press, with nothing picked, turns no screw.
    {"ShelfScrews", 4, 24, kPrisonScrewdriver + " spot:rouka/Zm_kabenotana",
     {"zoom:negi1 wait:1.5", "pick:item37 zoom:negi1 wait:1.5", "zoom:negi2 wait:1.5", "zoom:negi3 wait:1.5",
      "zoom:negi4 wait:1.5"},
     {"negi1", "negi2", "negi3", "negi4"}, shelfScrews, shelfScrews},
    {"FlashlightScrew", 4, 24, kPrisonScrewdriver + " pick:item42 pick:item42",
     {"izoom:item42/nezi wait:1.5", "pick:item37 izoom:item42/nezi wait:1.5"}, {"nezi"}, flashlightScrew,
     flashlightScrew},
    {"AxeScrews", 4, 25, kTortureAxe, {"pick:item47 zoom:ono/negi1 wait:1.5", "zoom:ono/negi2 wait:1.5"},
     {"ono/negi1", "ono/negi2"}, axeScrews, axeScrews},
    // Short of the code, so the horse stays shut and the zoom open.
    {"HorseSoundButtons", 4, 25, kTortureSounds, {"zoom:sound1", "zoom:sound2", "zoom:sound3", "zoom:sound3"}, {},
     nullptr, soundsPressed},
};

// Named in a failure's message by name, not as bytes.
void PrintTo(const Device& d, std::ostream* os) { *os << d.name; }
void PrintTo(const Presses& d, std::ostream* os) { *os << d.name; }

class PackPresses : public DeviceRoom, public ::testing::WithParamInterface<Presses> {};

// Each shown picture and text of the open zoom: path, picture (and how opaque) or words.
std::string zoomPictures(const eng::ObjRef& zoom) {
    std::string out;
    std::function<void(const eng::GameObject&, const std::string&)> walk = [&](const eng::GameObject& o,
                                                                             const std::string& path) {
        if (!o.activeInHierarchy()) return;
        if (auto* s = o.getComponent<eng::Sprite>())
            out += path + "=" + s->spriteName + "@" + std::to_string(int(s->color.a * 100)) + ";";
        if (auto* l = o.getComponent<eng::Label>()) out += path + "=\"" + l->text + "\";";
        for (const eng::ObjRef& c : o.children())
            if (c) walk(*c, path + "/" + c->name());
    };
    if (zoom) walk(*zoom, zoom->name());
    return out;
}

TEST_P(PackPresses, EveryPressShowsWhatTheStageCounts) {
    const Presses& d = GetParam();
    StagePlayer& p = enter(d.chapter, d.stage);
    ASSERT_TRUE(p.play(d.route));
    auto partsShown = [&] {
        std::string r;
        for (const std::string& path : d.parts) r += onScreen(part(path)) ? '1' : '0';
        return r;
    };
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < d.presses.size(); ++i) {
        const std::string before = d.state(*p.driver().stage()), pictures = zoomPictures(zoom());
        ASSERT_TRUE(p.play(d.presses[i]));
        ASSERT_TRUE(zoom()) << "the zoom closed at press " << i + 1;
        const StgBase& s = *p.driver().stage();
        const std::string at = "press " + std::to_string(i + 1) + " (" + d.presses[i] + "): ";
        if (d.expected && partsShown() != d.expected(s))
            problems.push_back(at + "shown " + partsShown() + ", the stage counts " + d.expected(s));
        if (d.state(s) != before && zoomPictures(zoom()) == pictures)
            problems.push_back(at + "the stage's state went from \"" + before + "\" to \"" + d.state(s) +
                               "\" and the zoom shows no change");
    }
    std::string all;
    for (const std::string& line : problems) all += "\n  " + line;
    if (d.known) {
        EXPECT_NE(all, "") << "it now shows its presses: drop its known mark";
        if (!all.empty()) GTEST_SKIP() << "known: " << d.known << all;
    }
    EXPECT_EQ(all, "");
}

INSTANTIATE_TEST_SUITE_P(Buttons, PackPresses, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<Presses>& i) { return std::string(i.param.name); });

}  // namespace
