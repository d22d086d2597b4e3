/*
 * Checks calendar date-times as text, as time points and as local time in a zone. Most tests use
 * fixed values, a clock moved by hand and zones with a constant offset, so results do not depend
 * on the machine; the last one reads the real clock and zone and therefore allows wide bounds.
 */
#include <gtest/gtest.h>

#include "engine/services/Clock.h"
#include "engine/services/TimeZone.h"

namespace eng {
namespace {
using namespace std::chrono;

// Covers both ends of the accepted years, a leap day in a century year divisible by 400, and a
// date before 1970, where the count of seconds is negative.
TEST(DateTime, TextRoundTrips) {
    const CivilDateTime cases[] = {{2024, 3, 12, 5, 0, 0},   {1970, 1, 1, 0, 0, 0},    {2000, 2, 29, 23, 59, 59},
                                   {1900, 12, 31, 12, 1, 2}, {9999, 12, 31, 23, 59, 59}, {1, 1, 1, 0, 0, 0}};
    for (const auto& c : cases) {
        std::string text = c.format();
        auto back = CivilDateTime::parse(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, c) << text;
        EXPECT_EQ(CivilDateTime::fromSys(c.toSys()), c) << text;
    }
    EXPECT_EQ((CivilDateTime{2024, 3, 2, 5, 0, 0}).format(), "2024-03-02 05:00:00");
}

// Several entries, such as "2024-3-12 05:00:00x", have the right 19 characters, so a length check
// alone does not catch them. Others are well formed but name no real day: 1900 is no leap year,
// being divisible by 100 and not by 400.
TEST(DateTime, MalformedOrImpossibleTextIsRejected) {
    const char* bad[] = {"",
                         "2024-03-12",
                         "2024-03-12 05:00",
                         "2024-03-12 05:00:00 ",
                         " 2024-03-12 05:00:00",
                         "2024/03/12 05:00:00",
                         "2024-03-12T05:00:00",
                         "2024-3-12 05:00:00x",
                         "2024-03-12 5:00:000",
                         "+024-03-12 05:00:00",
                         "2024-0a-12 05:00:00",
                         "2023-02-29 05:00:00",
                         "1900-02-29 05:00:00",
                         "2024-04-31 05:00:00",
                         "2024-13-01 05:00:00",
                         "2024-00-10 05:00:00",
                         "2024-01-00 05:00:00",
                         "0000-01-01 00:00:00",
                         "2024-03-12 24:00:00",
                         "2024-03-12 23:60:00",
                         "2024-03-12 23:59:60",
                         "3/12/2024 5:00:00 AM"};
    for (const char* text : bad) EXPECT_FALSE(CivilDateTime::parse(text)) << '"' << text << '"';
    EXPECT_FALSE(CivilDateTime::parse(std::string_view("2024-03-12\0005:00:00", 19)));
}

TEST(DateTime, UtcToLocalWithAnInjectedZoneAndClock) {
    // 20:30 plus nine hours is 29:30, which carries into the next day as 05:30. The western zone
    // borrows instead: 02:00 minus five hours crosses back over a year's end.
    ManualClock clock(CivilDateTime{2024, 3, 11, 20, 30, 0}.toSys());
    FixedOffsetZone tokyo(hours{9});
    EXPECT_EQ(tokyo.toLocal(clock.nowUtc()), (CivilDateTime{2024, 3, 12, 5, 30, 0}));
    FixedOffsetZone west(hours{-5});
    EXPECT_EQ(west.toLocal(CivilDateTime{2024, 1, 1, 2, 0, 0}.toSys()), (CivilDateTime{2023, 12, 31, 21, 0, 0}));
    clock.advance(hours{24});
    EXPECT_EQ(tokyo.toLocal(clock.nowUtc()).day, 13);
}

TEST(DateTime, WeekdayCountsFromSunday) {
    EXPECT_EQ((CivilDateTime{2024, 3, 10, 0, 0, 0}).weekday(), 0);  // a Sunday
    // The late hour must not push Saturday into the next day.
    EXPECT_EQ((CivilDateTime{2024, 3, 16, 23, 0, 0}).weekday(), 6);
    EXPECT_EQ((CivilDateTime{1970, 1, 1, 0, 0, 0}).weekday(), 4);
}

TEST(DateTime, SystemSourcesGiveAPlausibleNow) {
    SysSeconds now = SystemClock().nowUtc();
    EXPECT_GT(CivilDateTime::fromSys(now).year, 2020);
    auto offset = SystemTimeZone().offsetAt(now);
    // Real zones reach from -12 to +14 hours, so 15 leaves room on both sides.
    EXPECT_LE(std::chrono::abs(offset), hours{15});
}

}  // namespace
}  // namespace eng
