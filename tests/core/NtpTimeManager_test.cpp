/*
 * Drives the time component through whole scene visits and checks what each leaves in the
 * preferences, on the application object and in the login bonus popup. A test first seeds the
 * preferences, then enters a scene with a chosen server time, then reads the results. Preferences
 * and the application object last from one visit to the next, while the component and the probe
 * belong to the scene just entered. The first part answers queries from a scripted server within
 * the process. The last part sends them through real sockets to servers on the loopback address,
 * where a test has to step frames until the query has ended.
 */
#include "core/NtpTimeManager.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/BtnMng.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/services/SocketNetwork.h"
#include "engine/ui/TweenAlpha.h"
#include "tests/core/MyPageProbe.h"
#include "tests/core/NtpTestServer.h"
#include "tests/engine/services/Loopback.h"
#include "tests/engine/services/TempDir.h"
#include "tests/support/GameTest.h"

// POSIX leaves it to the program to declare this. It is passed to posix_spawn so that the child
// gets this process's environment.
extern char** environ;

namespace eng::test {
namespace {

// The text must be a valid date and time, because the parse result is dereferenced without a
// check.
CivilDateTime at(const char* text) { return *CivilDateTime::parse(text); }

// The scenes of tests/fixtures/ntp: the three persistent core objects, the layer holders, a
// bare "SceneManager" and the component. Everything they load comes from the bundled pack.
class NtpTest : public GameTest {
protected:
    ScriptedTimeServer server;
    // Belongs to the scene entered last. Each enter() adds a new probe, so its list of calls
    // starts empty on every visit.
    MyPageProbe* probe = nullptr;
    float answerWait = 3.0f;  // the component's bound on the wait, set before it starts

    NtpTest() { platform().network = &server; }

    // Enters the scene with the server answering at the local time `local`.
    TestWorld& visit(const std::string& scene, const CivilDateTime& local) {
        // Turns the local time into UTC by taking off the zone's offset. The offset is looked up
        // with the local reading, which is exact for a zone with a fixed offset: at +9 hours,
        // 03:10 becomes 18:10 of the day before.
        SysSeconds utc = local.toSys() - zone.offsetAt(local.toSys());
        server.now = utc;
        return enter(scene);
    }
    // The first call makes the world and later calls load the next scene into the same one, so its
    // log goes on across visits. The server's time is left as it is, which lets a test set or
    // clear it beforehand.
    TestWorld& enter(const std::string& scene) {
        TestWorld& w = visits_++ ? world() : makeWorld(resourceDir());
        // The fixture root serves for loading the scene only. It is switched back before the first
        // step, because what the component loads, such as the popup, comes from the bundled pack.
        w.resources().setRoot(fixtureDir() + "/ntp");
        EXPECT_TRUE(w.loadSceneNow(scene));
        // Makes "startbutton" known to the audio manager, so that the stamp tests can look for it
        // in the trace.
        AudioManager::instance()->_SetData("startbutton", enumSoundType::SE, false, 1.0f, false);
        w.resources().setRoot(resourceDir());
        // The application object outlives the scene, so its holder has to be set to the object of
        // the scene just loaded. popup() looks below that same holder.
        AppManager::instance()->goMiddleObj = w.at("MiddleObj");
        probe = w.at("SceneManager")->addComponent<MyPageProbe>();
        manager().fAnswerWaitSeconds = answerWait;
        // This step must come after the probe and the wait are in place, since the component does
        // its work in it. The scripted server's answer is there at once, so tests can check the
        // results as soon as enter() returns.
        w.step();
        return w;
    }
    NtpTimeManager& manager() { return *world().at("NtpTimeManager")->getComponent<NtpTimeManager>(); }
    AppManager& app() { return *AppManager::instance(); }
    // Gives an empty handle when no popup is up, so tests use it as a yes or no as well.
    ObjRef popup() { return world().at("MiddleObj/LogInBonus(Clone)"); }
    // A player some days in: the first-day rule used, two free and seven stock tickets.
    void returningPlayer(const char* payDate, int beforeDay) {
        prefs.setString("sTicketPayData", payDate);
        // 999 is the value that the first-day rule leaves behind once it has been used.
        prefs.setInt("iFirstKidouHour", 999);
        // Only the day of the last refill is stored, not its year and month. The refill tests can
        // thus take the presence of "iBeforeYear" as proof that a visit has refilled.
        prefs.setInt("iBeforeDay", beforeDay);
        prefs.setInt("iNowTicketNo", 2);
        prefs.setInt("iStockTicketNo", 7);
        prefs.save();
    }
    // A returning player whose login bonus runs, with that many days granted so far.
    void bonusPlayer(int daysSoFar) {
        // The next refill is due on the 13th at 05:00, so a visit from then on refills and grants
        // day daysSoFar + 1, while an earlier one does neither.
        returningPlayer("2024-03-13 05:00:00", 12);
        prefs.setInt("iLogInBonusShow", 1);
        prefs.setInt("iLogInBonus", daysSoFar);
        prefs.save();
    }

private:
    int visits_ = 0;
};

// ---- refill rules --------------------------------------------------------------------

struct RefillCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* payBefore;  // nullptr: the first answer ever
    int firstHourBefore;    // "iFirstKidouHour" of a returning player
    // Like firstHourBefore, it is not used when payBefore is null.
    int beforeDayBefore;
    const char* visit;      // local time of the answer
    bool refilled;
    const char* payAfter;
    int firstHourAfter;
    int beforeDayAfter;
};

// Googletest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

// A refill sets the next one to the first 05:00 after the visit: a visit on the 5th at 03:00 gives
// the 5th, one at 10:00 gives the 6th. The refill time itself counts as due, one second earlier
// does not. The first answer ever refills at any hour; it stores 999 as the first hour if it comes
// before 05:00, otherwise the hour itself.
const RefillCase kRefills[] = {
    {"FirstAnswerAt0310", nullptr, 0, 0, "2024-03-12 03:10:00", true, "2024-03-12 05:00:00", 999, 12},
    {"FirstAnswerAt0459", nullptr, 0, 0, "2024-03-12 04:59:59", true, "2024-03-12 05:00:00", 999, 12},
    {"FirstAnswerAt0000", nullptr, 0, 0, "2024-03-12 00:00:00", true, "2024-03-12 05:00:00", 999, 12},
    {"FirstAnswerAt0500", nullptr, 0, 0, "2024-03-12 05:00:00", true, "2024-03-13 05:00:00", 5, 12},
    {"FirstAnswerAt1000", nullptr, 0, 0, "2024-03-12 10:00:00", true, "2024-03-13 05:00:00", 10, 12},
    {"JustBeforeRefillTime", "2024-03-13 05:00:00", 999, 12, "2024-03-13 04:59:59", false, "2024-03-13 05:00:00", 999, 12},
    {"AtRefillTime", "2024-03-13 05:00:00", 999, 12, "2024-03-13 05:00:00", true, "2024-03-14 05:00:00", 999, 13},
    {"LateOnRefillDay", "2024-03-13 05:00:00", 999, 12, "2024-03-13 23:59:59", true, "2024-03-14 05:00:00", 999, 13},
    {"ThreeDaysLaterMorning", "2024-03-02 05:00:00", 999, 1, "2024-03-05 10:00:00", true, "2024-03-06 05:00:00", 999, 5},
    {"ThreeDaysLaterBeforeFive", "2024-03-02 05:00:00", 999, 1, "2024-03-05 03:00:00", true, "2024-03-05 05:00:00", 999, 5},
    {"NextDayBeforeFive", "2024-03-02 05:00:00", 999, 1, "2024-03-03 03:00:00", true, "2024-03-03 05:00:00", 999, 3},
    {"MonthEnd", "2024-04-30 05:00:00", 999, 29, "2024-04-30 06:00:00", true, "2024-05-01 05:00:00", 999, 30},
    {"LeapDay", "2024-02-28 05:00:00", 999, 27, "2024-02-28 21:00:00", true, "2024-02-29 05:00:00", 999, 28},
    {"YearEnd", "2024-12-31 05:00:00", 999, 30, "2024-12-31 21:00:00", true, "2025-01-01 05:00:00", 999, 31},
    {"AcrossTheYearBeforeFive", "2024-12-30 05:00:00", 999, 29, "2025-01-02 03:00:00", true, "2025-01-02 05:00:00", 999, 2},
    {"AcrossTheYearAfterFive", "2024-12-30 05:00:00", 999, 29, "2025-01-02 06:00:00", true, "2025-01-03 05:00:00", 999, 2},
    // A first answer after 05:00 keeps its hour; the first-day rule never applies later.
    {"LateFirstHourIsNoFirstDay", "2024-03-13 05:00:00", 10, 12, "2024-03-12 23:00:00", false, "2024-03-13 05:00:00", 10, 12},
};

class NtpRefillTest : public NtpTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(NtpRefillTest, RefillsWhenDueAndMovesTheRefillTime) {
    const RefillCase& c = GetParam();
    if (c.payBefore) {
        returningPlayer(c.payBefore, c.beforeDayBefore);
        prefs.setInt("iFirstKidouHour", c.firstHourBefore);
    } else {
        // A player without a stored refill time, but with tickets, so that the fill to five and
        // the untouched stock can both be seen.
        prefs.setInt("iNowTicketNo", 2);
        prefs.setInt("iStockTicketNo", 7);
    }
    prefs.save();
    CivilDateTime visit = at(c.visit);
    // The local variable hides the method of the same name, hence the explicit this.
    this->visit("LoadForGame", visit);

    EXPECT_EQ(prefs.getInt("iNowTicketNo"), c.refilled ? 5 : 2);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 7);
    EXPECT_EQ(prefs.getString("sTicketPayData"), c.payAfter);
    EXPECT_EQ(prefs.getInt("iFirstKidouHour"), c.firstHourAfter);
    EXPECT_EQ(prefs.getInt("iBeforeDay"), c.beforeDayAfter);
    EXPECT_EQ(prefs.hasKey("iBeforeYear"), c.refilled);
    if (c.refilled) {
        EXPECT_EQ(prefs.getInt("iBeforeYear"), visit.year);
        EXPECT_EQ(prefs.getInt("iBeforeMonth"), visit.month);
    }
    // Checks that the visit has saved what it wrote. Values that were merely set would still count
    // as unsaved here.
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    // The flag stands for a failed visit. It stays false for a sound answer, even one that comes
    // too early to refill.
    EXPECT_FALSE(manager().bThredEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, NtpRefillTest, ::testing::ValuesIn(kRefills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NtpTest, FirstAnswerBeforeFiveThenASecondVisitAfterFive) {
    visit("LoadForGame", at("2024-03-12 03:10:00"));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
    EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-12 05:00:00");
    prefs.setInt("iNowTicketNo", 1);  // tickets spent before 05:00

    // The first answer came before 05:00 and so put the next refill on the same day. That is why a
    // second refill is due here, barely two and a half hours later.
    visit("MyPage", at("2024-03-12 05:30:00"));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
    EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-13 05:00:00");
    prefs.setInt("iNowTicketNo", 0);

    // The refill time is now 05:00 on the 13th, so the spent tickets stay spent for the rest of
    // the 12th.
    visit("MyPage", at("2024-03-12 22:00:00"));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 0);
    EXPECT_EQ(server.queries, 3);
}

TEST_F(NtpTest, LocalTimeOfTheAnswerIsPublishedOnTheApplicationObject) {
    zone = FixedOffsetZone(std::chrono::hours(9));
    server.now = at("2024-03-11 18:10:05").toSys();  // 03:10:05 on the 12th in the zone
    enter("LoadForGame");
    EXPECT_EQ(app().DT, at("2024-03-12 03:10:05"));
    EXPECT_EQ(app().strDays, "Tuesday");
    EXPECT_EQ((std::vector<int>{app().iYear, app().iMonth, app().iDay, app().iHour}),
              (std::vector<int>{2024, 3, 12, 3}));
    EXPECT_EQ(manager().ntpDate, at("2024-03-12 03:10:05"));
    EXPECT_EQ(prefs.getInt("iFirstKidouHour"), 999);  // the local hour decides, not UTC's 18
    // Date() runs on from the answer with the world's time, so two seconds turn 03:10:05 into
    // 03:10:07.
    world().runSeconds(2.0);
    EXPECT_EQ(manager().Date(), at("2024-03-12 03:10:07"));
}

TEST_F(NtpTest, FreeTicketsAreFilledUpAndTheStockIsNeverChanged) {
    struct Case { int before, after; };
    for (const char* scene : {"LoadForGame", "MyPage"}) {
        // The refill fills up to five and does not add five: 4 becomes 5, and 7 is left at 7
        // instead of being cut down.
        for (Case c : {Case{0, 5}, Case{4, 5}, Case{5, 5}, Case{7, 7}}) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(c.before));
            // Needed in every round, because the visit before has moved the refill time on to the
            // 14th and this one would not refill otherwise.
            returningPlayer("2024-03-13 05:00:00", 12);
            prefs.setInt("iNowTicketNo", c.before);
            visit(scene, at("2024-03-13 06:00:00"));
            EXPECT_EQ(prefs.getInt("iNowTicketNo"), c.after);
            EXPECT_EQ(prefs.getInt("iStockTicketNo"), 7);
        }
    }
}

TEST_F(NtpTest, MyPageRedrawsItsTicketsAfterEveryAnswerAndOnlyThere) {
    returningPlayer("2024-03-13 05:00:00", 12);
    visit("MyPage", at("2024-03-13 04:00:00"));  // before the refill time: only a redraw
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"setTicket", "setTicketStock"}));
    EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-13 05:00:00");
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);

    visit("MyPage", at("2024-03-13 06:00:00"));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"setTicket", "setTicketStock"}));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);

    // Puts the refill time back, so that the visit below does refill. The empty list then shows
    // that in this scene not even a refill causes a redraw.
    prefs.setString("sTicketPayData", "2024-03-13 05:00:00");
    visit("LoadForGame", at("2024-03-13 07:00:00"));
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-14 05:00:00");
}

TEST_F(NtpTest, DamagedRefillTimeIsAFailedVisitAndIsReplacedForTheNextOne) {
    returningPlayer("13/03/2024 05:00:00", 12);
    // With the bonus switched on, a granted day would create "iLogInBonus", so the missing key
    // shows that the failed visit granted none.
    prefs.setInt("iLogInBonusShow", 1);
    visit("MyPage", at("2024-03-13 06:00:00"));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
    EXPECT_FALSE(prefs.hasKey("iLogInBonus"));
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(manager().bThredEnd);
    EXPECT_TRUE(world().log.engineHas("13/03/2024 05:00:00"));
    // The replacement is 05:00 on the day of the visit, which has already passed at 06:00. The
    // next visit is therefore due at once, and the player loses no refill to the damaged value.
    EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-13 05:00:00");

    visit("MyPage", at("2024-03-13 06:05:00"));
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
    EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-14 05:00:00");
}

// ---- failed queries ------------------------------------------------------------------

TEST_F(NtpTest, FailedQueryLeavesTheVisitWithoutDateRefillOrBonus) {
    // Both a refill and a bonus day are due by the stored values, so nothing but the failed query
    // can hold them back.
    bonusPlayer(0);
    // An empty time makes the scripted server report a failure. The scene is entered with enter(),
    // because visit() would set a time again.
    server.now.reset();
    enter("MyPage");
    world().runFrames(5);
    EXPECT_TRUE(manager().bThredEnd);
    EXPECT_EQ(app().DT, (CivilDateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(app().iYear, 0);
    EXPECT_EQ(app().strDays, "");
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_FALSE(popup());
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
    EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-13 05:00:00");
    EXPECT_EQ(prefs.getInt("iLogInBonus"), 0);
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_TRUE(world().log.engineHas("NtpTimeManager: the time query failed"));
}

TEST_F(NtpTest, UnsoundAnswerIsAFailedVisitToo) {
    returningPlayer("2024-03-13 05:00:00", 12);
    server.flaws.stratum = 0;  // a refusal ("kiss of death")
    visit("LoadForGame", at("2024-03-13 06:00:00"));
    EXPECT_TRUE(manager().bThredEnd);
    EXPECT_EQ(app().iYear, 0);
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
}

// A sound answer from a clock far in the past (more than a day before the last refill, with
// the device's clock agreeing with the last refill) is damaged: the visit refills nothing and
// writes nothing, so the next true answer before the refill time does not refill at once.
TEST_F(NtpTest, FarPastAnswerRefillsAndWritesNothing) {
    // The world and its log are kept between the rounds, so the expected number of messages grows
    // by one each time.
    std::size_t damaged = 0;
    // The second date is the edge of the rule: counted from the start of the 12th, one day back is
    // the 11th at 00:00, and this lies one second before it.
    for (const char* farPast : {"1997-06-01 10:00:00", "2024-03-10 23:59:59"}) {
        SCOPED_TRACE(farPast);
        prefs.deleteAll();
        bonusPlayer(3);
        prefs.setInt("iBeforeYear", 2024);
        prefs.setInt("iBeforeMonth", 3);
        prefs.setInt("iBeforeDay", 12);  // the last refill: the 12th, the next one the 13th at 05:00
        prefs.save();
        clock.set(at("2024-03-13 04:00:00").toSys());
        visit("LoadForGame", at(farPast));
        EXPECT_TRUE(manager().bThredEnd);
        EXPECT_EQ(world().log.engineCount("the answer is taken as damaged"), ++damaged);
        EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-13 05:00:00") << "the refill time stays";
        EXPECT_EQ(prefs.getInt("iBeforeYear"), 2024);
        EXPECT_EQ(prefs.getInt("iBeforeDay"), 12);
        EXPECT_EQ(prefs.getInt("iFirstKidouHour"), 999);
        EXPECT_EQ(prefs.getInt("iStockTicketNo"), 7);
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
        EXPECT_EQ(prefs.getInt("iLogInBonus"), 3);
        EXPECT_FALSE(prefs.hasUnsavedChanges());

        visit("LoadForGame", at("2024-03-13 04:00:00"));
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2) << "the true time before 05:00 refills nothing";
        EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-13 05:00:00");
        // The bonus goes on from 3 to 4 here, so the damaged answer has neither used up a day nor
        // started the count again.
        visit("LoadForGame", at("2024-03-13 05:00:00"));
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
        EXPECT_EQ(prefs.getInt("iLogInBonus"), 4);
    }
}

// ---- login bonus ---------------------------------------------------------------------

struct BonusDay { int day, tickets; const char* title; };

void PrintTo(const BonusDay& d, std::ostream* os) { *os << "day " << d.day; }

const BonusDay kBonusDays[] = {
    {1, 2, "Day 1 bonus\n2 ticket(s) added to your stock"},
    {2, 2, "Day 2 bonus\n2 ticket(s) added to your stock"},
    {3, 1, "Day 3 bonus\n1 ticket(s) added to your stock"},
    {4, 1, "Day 4 bonus\n1 ticket(s) added to your stock"},
    {5, 3, "Day 5 bonus\n3 ticket(s) added to your stock"},
    {6, 2, "Day 6 bonus\n2 ticket(s) added to your stock"},
    {7, 2, "Day 7 bonus\n2 ticket(s) added to your stock"},
    {8, 1, "Day 8 bonus\n1 ticket(s) added to your stock"},
    {9, 1, "Day 9 bonus\n1 ticket(s) added to your stock"},
    {10, 5, "Day 10 bonus\n5 ticket(s) added to your stock"},
};

class NtpBonusTest : public NtpTest, public ::testing::WithParamInterface<BonusDay> {};

TEST_P(NtpBonusTest, RefillGrantsTheNextDayWithItsTicketsAndStamps) {
    const BonusDay& d = GetParam();
    // One day fewer than the case's, so that the refill of this visit grants exactly the day under
    // test.
    bonusPlayer(d.day - 1);
    TestWorld& w = visit("LoadForGame", at("2024-03-13 06:00:00"));

    EXPECT_EQ(prefs.getInt("iLogInBonus"), d.day);
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 7 + d.tickets);
    ASSERT_TRUE(popup());
    EXPECT_EQ(app().goLogin, popup());
    auto label = [&](const char* path) { return popup()->findChild(path)->getComponent<Label>()->text; };
    EXPECT_EQ(label("Popup/titleText"), d.title);
    EXPECT_EQ(label("Popup/explain"), app().strAppManagerLoadText[85]);
    EXPECT_EQ(label("Popup/tyuui"), app().strAppManagerLoadText[86]);
    auto stamp = [&](int k) { return popup()->findChild("Popup/Bg/Stamp" + std::to_string(k)); };
    // Stamps of earlier days show at once. The stamp of the day itself is still hidden, as it is
    // put on a little later.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(stamp(k)->activeSelf(), k < d.day) << "stamp " << k;

    // The steps close in on two moments: the day's stamp appears between 0.65 and 0.75 seconds
    // after the visit, and its sound starts between 1.65 and 1.8 seconds.
    w.runSeconds(0.65);
    EXPECT_FALSE(stamp(d.day)->activeSelf());
    w.runSeconds(0.1);
    EXPECT_TRUE(stamp(d.day)->activeSelf());
    EXPECT_TRUE(stamp(d.day)->getComponent<TweenAlpha>()->enabled());
    w.runSeconds(0.9);
    EXPECT_FALSE(w.log.traceHas("sound startbutton"));
    w.runSeconds(0.15);
    EXPECT_TRUE(w.log.traceHas("sound startbutton"));
}

INSTANTIATE_TEST_SUITE_P(Days, NtpBonusTest, ::testing::ValuesIn(kBonusDays),
                         [](const auto& info) { return "Day" + std::to_string(info.param.day); });

TEST_F(NtpTest, BonusEndsAfterTheTenthDay) {
    bonusPlayer(10);
    visit("LoadForGame", at("2024-03-13 06:00:00"));
    // The count goes one past the last day and then stays there, which marks the bonus as over.
    // The second visit below still refills and moves the refill time, but leaves the 11 alone.
    EXPECT_EQ(prefs.getInt("iLogInBonus"), 11);
    EXPECT_FALSE(popup());
    EXPECT_EQ(prefs.getInt("iStockTicketNo"), 7);

    visit("LoadForGame", at("2024-03-14 06:00:00"));
    EXPECT_EQ(prefs.getInt("iLogInBonus"), 11);
    EXPECT_EQ(prefs.getString("sTicketPayData"), "2024-03-15 05:00:00");
}

TEST_F(NtpTest, ChapterTwoStageFiveClearedSwitchesTheBonusOn) {
    returningPlayer("2024-03-13 05:00:00", 12);
    prefs.setString("sStage2_Comp", "000000");
    visit("LoadForGame", at("2024-03-13 06:00:00"));
    EXPECT_FALSE(prefs.hasKey("iLogInBonus"));
    EXPECT_FALSE(popup());

    // Only the sixth character, index 5, differs from the string above, and it alone switches the
    // bonus on.
    prefs.setString("sStage2_Comp", "000001");
    // A day later than the first visit, because that one moved the refill time to the 14th at
    // 05:00 and a bonus day comes only with a due refill.
    visit("LoadForGame", at("2024-03-14 06:00:00"));
    EXPECT_EQ(prefs.getInt("iLogInBonusShow"), 1);
    EXPECT_EQ(prefs.getInt("iSyokaiLogin"), 1);
    EXPECT_EQ(prefs.getInt("iLogInBonus"), 1);
    EXPECT_TRUE(popup());
    EXPECT_FALSE(prefs.hasUnsavedChanges());  // the bonus day's save covers the other two
}

TEST_F(NtpTest, NoBonusDayBeforeTheRefillTime) {
    bonusPlayer(3);
    visit("MyPage", at("2024-03-13 04:30:00"));
    EXPECT_EQ(prefs.getInt("iLogInBonus"), 3);
    EXPECT_FALSE(popup());
}

TEST_F(NtpTest, WithoutAStockKeyTheBonusIsShownButAddsNothing) {
    bonusPlayer(0);
    prefs.deleteKey("iStockTicketNo");
    prefs.setInt("iNowTicketNo", 5);  // nothing to refill, so the stock is not written back
    visit("MyPage", at("2024-03-13 06:00:00"));
    EXPECT_TRUE(popup());
    EXPECT_EQ(prefs.getInt("iLogInBonus"), 1);
    EXPECT_FALSE(prefs.hasKey("iStockTicketNo"));
    // There is no separate stock redraw ahead of these two, as there is when the bonus adds
    // tickets, because nothing was added.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"setTicket", "setTicketStock"}));
}

TEST_F(NtpTest, BonusOnTheMyPageRedrawsTheStockAndClosesThroughTheSceneManager) {
    bonusPlayer(0);
    visit("MyPage", at("2024-03-13 06:00:00"));
    // The bonus redraws the stock as it adds to it; the refill's redraw comes after the bonus.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"setTicketStock", "setTicket", "setTicketStock"}));
    ObjRef close = popup()->findChild("Popup/Close");
    ASSERT_TRUE(close);
    auto* btn = close->getComponent<BtnMng>();
    ASSERT_TRUE(btn);
    // The button names its method as text and has it called on the scene manager, so renaming that
    // method means changing the popup's data too.
    EXPECT_EQ(btn->strFuncName, "closeLoginPop");
    EXPECT_EQ(btn->BtnTarget, MyDT::EnumBtnTarget::SceneManager);
}

TEST_F(NtpTest, PopupClosedBeforeTheLastStampEndsTheStampQuietly) {
    bonusPlayer(0);
    TestWorld& w = visit("LoadForGame", at("2024-03-13 06:00:00"));
    w.destroy(app().goLogin);
    // Two seconds go past the moment, at most 1.8 seconds in, when the sound would have come. The
    // pending stamp has to notice that its popup is gone.
    w.runSeconds(2.0);
    EXPECT_FALSE(w.log.traceHas("sound startbutton"));
    EXPECT_FALSE(popup());
}

TEST_F(NtpTest, ChangeTextBonusOutsideTheTenDaysKeepsTheText) {
    visit("LoadForGame", at("2024-03-13 06:00:00"));
    EXPECT_EQ(app().changeTextBonus(0, "% $"), "% $");
    EXPECT_EQ(app().changeTextBonus(11, "% $"), "% $");
    // Each % becomes the day and each $ the day's tickets: for day 10 with five tickets, "%%$"
    // gives 10, 10 and 5.
    EXPECT_EQ(app().changeTextBonus(10, "%%$"), "10105");
    app().setLogInBonus(11);
    EXPECT_FALSE(popup());
}

}  // namespace
}  // namespace eng::test

// ---- the worker on the real network ---------------------------------------------------

namespace eng::test {
namespace {

using namespace std::chrono_literals;

// The query through the engine's sockets, against servers on 127.0.0.1.
class NtpNetworkTest : public NtpTest {
protected:
    SocketNetwork net{dataDir / "cache", true};
    const CivilDateTime answerTime = at("2024-03-13 06:00:00");

    void pointAt(std::uint16_t port) {
        auto file = dataDir / "time-settings.json";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before merge() reads it.
        std::ofstream(file) << R"({"timeServer": "127.0.0.1", "timeServerPort": ")" << port << "\"}";
        ASSERT_TRUE(settings.merge(file, false));
        // Takes the place of the scripted server that the base fixture installed, so it has to
        // happen before the scene is entered.
        platform().network = &net;
    }
    // Enters the scene and steps frames (in real time, bounded) until the query has ended.
    bool enterAndWait(const std::string& scene, std::chrono::milliseconds limit = 8s) {
        enter(scene);
        auto end = std::chrono::steady_clock::now() + limit;
        // enter() runs a single step, which is not enough here: the reply arrives in real time,
        // and the component takes it up in a later frame.
        while (!ended() && std::chrono::steady_clock::now() < end) {
            world().step();
            std::this_thread::sleep_for(1ms);
        }
        return ended();
    }
    // A failure sets the flag and a sound answer sets the date, so either one ends the wait. Both
    // belong to the component of the current scene and start out clear.
    bool ended() { return manager().bThredEnd || manager().ntpDate != CivilDateTime{}; }
    // The application object outlives the visits: clear the date an earlier one published.
    void forgetDate() {
        // Before the first visit there is no application object yet, and so nothing to clear.
        if (!AppManager::instance()) return;
        app().DT = CivilDateTime{1, 1, 1, 0, 0, 0};
        app().iYear = 0;
    }
};

TEST_F(NtpNetworkTest, LoopbackServerGoodBadAndHostileReplies) {
    struct Case {
        const char* what;
        std::function<std::vector<std::string>(const std::string&, SysSeconds)> answer;
        bool believed;
    };
    const Case cases[] = {
        {"good", [](auto& q, auto t) { return std::vector<std::string>{ntpAnswer(q, t)}; }, true},
        {"forged first, from a stranger", [](auto& q, auto t) {
             // The stranger's time is 48 hours ahead, so believing it would show up as a wrong
             // date in the check of DT below.
             return std::vector<std::string>{"!" + ntpAnswer(q, t + std::chrono::hours(48)), ntpAnswer(q, t)}; }, true},
        {"wrong mode", [](auto& q, auto t) { return std::vector<std::string>{ntpAnswer(q, t, {.mode = 3})}; }, false},
        {"stratum 0", [](auto& q, auto t) { return std::vector<std::string>{ntpAnswer(q, t, {.stratum = 0})}; }, false},
        {"short", [](auto& q, auto t) { return std::vector<std::string>{ntpAnswer(q, t, {.size = 47})}; }, false},
        {"stale", [](auto& q, auto t) { return std::vector<std::string>{ntpAnswer(q, t, {.echo = false})}; }, false},
        {"garbage", [](auto&, auto) { return std::vector<std::string>{"\x1c\x01 hello"}; }, false},
        {"all ones", [](auto&, auto) { return std::vector<std::string>{std::string(48, '\xFF')}; }, false},
        {"oversized", [](auto& q, auto t) { return std::vector<std::string>{ntpAnswer(q, t, {.size = 1400})}; }, false},
        {"only a stranger answers", [](auto& q, auto t) { return std::vector<std::string>{"!" + ntpAnswer(q, t)}; }, false},
    };
    // Keeps the refusal cases short, since a reply that is ignored leaves the component waiting
    // until its limit.
    answerWait = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A believed answer moves the refill time on, so each case has to start from the same
        // stored values.
        prefs.deleteAll();
        returningPlayer("2024-03-13 05:00:00", 12);
        forgetDate();
        SysSeconds t = answerTime.toSys();
        // The lambda refers to c and t, which are declared before the responder and so outlive it.
        // Each case has a responder with a port of its own, hence the new pointAt() every time.
        UdpResponder responder([&](const std::string& q) { return c.answer(q, t); });
        pointAt(responder.port());
        ASSERT_TRUE(enterAndWait("LoadForGame"));
        EXPECT_EQ(manager().bThredEnd, !c.believed);
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), c.believed ? 5 : 2);
        EXPECT_EQ(app().DT, c.believed ? answerTime : CivilDateTime({1, 1, 1, 0, 0, 0}));
        // A refused answer does not make the component ask again within the visit.
        EXPECT_EQ(responder.requests(), 1);
    }
}

// One well-formed answer from far in the future must not hold back the refills until that
// date: the next sound answer finds the refill time damaged and moves it to its next 05:00.
TEST_F(NtpNetworkTest, FarFutureAnswerDoesNotHoldBackLaterRefills) {
    answerWait = 0.5f;
    SysSeconds t = at("2031-06-01 06:00:00").toSys();
    // Takes t by reference, so the one responder can serve all three dates. t is changed only
    // between visits, when the earlier query has ended.
    UdpResponder responder([&](const std::string& q) { return std::vector<std::string>{ntpAnswer(q, t)}; });
    pointAt(responder.port());
    returningPlayer("2024-03-13 05:00:00", 12);

    // After the first step the stored time lies in 2031. The second finds it implausible and sets
    // it to the next 05:00 without refilling, so the one ticket stays; the third then refills as
    // usual.
    const struct Step {
        const char* local;
        int ticketsBefore, ticketsAfter;
        const char* payDate;
    } steps[] = {
        {"2031-06-01 06:00:00", 2, 5, "2031-06-02 05:00:00"},  // the wrong answer refills once
        {"2024-03-13 06:00:00", 1, 1, "2024-03-14 05:00:00"},  // the true time: moved back
        {"2024-03-14 05:30:00", 1, 5, "2024-03-15 05:00:00"},  // and the next day refills
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.local);
        forgetDate();
        prefs.setInt("iNowTicketNo", step.ticketsBefore);
        t = at(step.local).toSys();
        ASSERT_TRUE(enterAndWait("LoadForGame"));
        EXPECT_FALSE(manager().bThredEnd);
        EXPECT_EQ(prefs.getInt("iNowTicketNo"), step.ticketsAfter);
        EXPECT_EQ(prefs.getString("sTicketPayData"), step.payDate);
    }
}

TEST_F(NtpNetworkTest, QuittingOrLeavingTheSceneDuringTheWaitCancelsAtOnce) {
    // Counts the queries but never replies, so each of them stays pending until it is cancelled.
    UdpResponder silent([](const std::string&) { return std::vector<std::string>{}; });
    pointAt(silent.port());
    // Far longer than the one second allowed below, so a quick end can only come from the
    // cancelling and not from the wait running out.
    answerWait = 30.0f;
    returningPlayer("2024-03-13 05:00:00", 12);
    // Steps until the responder has seen the n-th query, so it is really being waited for.
    auto untilOnTheWire = [&](int n) {
        for (int i = 0; i < 2000 && silent.requests() < n; ++i) {
            world().step();
            std::this_thread::sleep_for(1ms);
        }
        return silent.requests() == n;
    };
    TestWorld& w = enter("MyPage");
    ASSERT_TRUE(untilOnTheWire(1));
    auto began = std::chrono::steady_clock::now();
    w.quit();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
    w.runFrames(3);
    EXPECT_FALSE(manager().bThredEnd);  // nothing happens at all, not even a failure
    EXPECT_EQ(app().iYear, 0);

    enter("LoadForGame");
    // The responder's count goes on from the first part of the test, so the second query is number
    // 2.
    ASSERT_TRUE(untilOnTheWire(2));
    began = std::chrono::steady_clock::now();
    w.destroy(w.at("NtpTimeManager"));
    w.step();  // the component, and with it the pending query, is released
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
    EXPECT_EQ(app().iYear, 0);
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 2);
}

// A real chronyd serving its own clock on 127.0.0.1 at an unprivileged port.
class Chronyd {
public:
    explicit Chronyd(const std::filesystem::path& dir) : log_(dir / "chronyd.log") {
        // Binding a socket finds a free port and stores its number in port_. The configuration
        // below needs that number before the daemon starts.
        int fd = bindLoopback(SOCK_DGRAM, port_);
        close(fd);  // free again for chronyd (a small race, tolerated: the test then skips)
        auto conf = dir / "chrony.conf";
        std::ofstream(conf) << "port " << port_ << "\nbindaddress 127.0.0.1\nallow 127.0.0.1\n"
                            << "local stratum 8\ncmdport 0\npidfile " << (dir / "chronyd.pid").string() << "\n";
        // -d keeps the daemon in the foreground, so pid_ is the daemon itself and can be
        // signalled, and -x keeps it from adjusting the system clock. "local stratum 8" in the
        // configuration lets it answer as synchronised although it has no time source.
        std::vector<std::string> args{"/usr/sbin/chronyd", "-d", "-x", "-f", conf.string()};
        // As root it is told to stay root instead of changing to another user. Otherwise -U lets
        // it start without root rights.
        if (geteuid() == 0) args.insert(args.end(), {"-u", "root"});
        else args.push_back("-U");
        std::vector<char*> argv;
        // These pointers refer to the strings in args, which must therefore not change until the
        // spawn is done. The list has to end with a null pointer.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Runs after the open above, so that error output goes into the same log file as standard
        // output.
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        // With -1, ready() returns false and the destructor has nothing to stop.
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Chronyd() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Allows up to two seconds, 200 times 10 ms, for an orderly exit. Once the process has
        // been collected, waitpid returns -1 and not 0, so the kill below is passed over.
        for (int i = 0; i < 200 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) usleep(10000);
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // True once it answers a query soundly (within about five seconds).
    bool ready(Network& net) const {
        if (pid_ <= 0) return false;
        for (int attempt = 0; attempt < 25; ++attempt) {
            ntp::Timestamp nonce{1, 2};
            auto r = net.exchangeUdp("127.0.0.1", port_, ntp::makeRequest(nonce), 200ms);
            // The reply may be read only when the request is done, hence the order of the three
            // checks.
            if (waitDone(*r, 1s) && r->reply().ok && ntp::decodeReply(r->reply().bytes, nonce)) return true;
            if (waitpid(pid_, nullptr, WNOHANG) != 0) return false;  // it gave up
        }
        return false;
    }
    std::uint16_t port() const { return port_; }
    std::string log() const {
        std::ifstream in(log_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path log_;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
};

TEST_F(NtpNetworkTest, RealChronydOnLoopback) {
    // A missing or unstartable daemon says nothing about the component, so the test is skipped in
    // both cases instead of failing.
    if (!std::filesystem::exists("/usr/sbin/chronyd")) GTEST_SKIP() << "chronyd is not installed";
    Chronyd chronyd(dataDir);
    if (!chronyd.ready(net)) GTEST_SKIP() << "chronyd did not start:\n" << chronyd.log();
    pointAt(chronyd.port());
    ASSERT_TRUE(enterAndWait("LoadForGame"));
    ASSERT_FALSE(manager().bThredEnd) << chronyd.log();
    // The daemon serves the machine's own clock, so that clock is the reference here. It is cut to
    // whole seconds to match DT.
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    EXPECT_LT(std::chrono::abs(app().DT.toSys() - now), 5s);  // the zone is UTC here
    EXPECT_EQ(prefs.getInt("iNowTicketNo"), 5);
    // The preferences are empty, so this is a first answer, and the expected value depends on the
    // hour at which the test runs.
    EXPECT_EQ(prefs.getInt("iFirstKidouHour"), app().iHour < 5 ? 999 : app().iHour);
}

}  // namespace
}  // namespace eng::test
