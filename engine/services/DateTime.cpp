/*
 * Converts between calendar fields, system seconds and the stored text form. parse checks the
 * length and separators, then reads the digits, and lets isValid decide whether the date exists;
 * weekday goes through toSys.
 */
#include "engine/services/DateTime.h"

#include <cstdio>

namespace eng {
namespace {
using namespace std::chrono;

// Does no bounds check: parse has already made sure of 19 characters. Signs and spaces fail, as
// only 0 to 9 pass.
std::optional<int> digits(std::string_view s, size_t pos, size_t count) {
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

bool separatorsOk(std::string_view s) {
    return s[4] == '-' && s[7] == '-' && s[10] == ' ' && s[13] == ':' && s[16] == ':';
}
}  // namespace

bool CivilDateTime::isValid() const {
    if (year < 1 || year > 9999) return false;
    // The chrono types are spelled out because the members year, month and day hide their names.
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not.
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                       std::chrono::day{unsigned(day)}};
    return ymd.ok() && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
           second <= 59;
}

// Does not validate; call isValid first for fields of unknown origin.
SysSeconds CivilDateTime::toSys() const {
    sys_days d{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
               std::chrono::day{unsigned(day)}};
    return d + hours{hour} + minutes{minute} + seconds{second};
}

CivilDateTime CivilDateTime::fromSys(SysSeconds t) {
    // floor rounds towards the past, which matters before 1970: second -1 becomes day -1 plus
    // 23:59:59, so 1969-12-31 23:59:59.
    auto d = floor<days>(t);
    year_month_day ymd{d};
    hh_mm_ss hms{t - d};
    return {int(ymd.year()),          int(unsigned(ymd.month())),   int(unsigned(ymd.day())),
            int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count())};
}

int CivilDateTime::weekday() const {
    return int(std::chrono::weekday{floor<days>(toSys())}.c_encoding());
}

std::string CivilDateTime::format() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<CivilDateTime> CivilDateTime::parse(std::string_view s) {
    if (s.size() != 19 || !separatorsOk(s)) return std::nullopt;
    auto y = digits(s, 0, 4), mo = digits(s, 5, 2), d = digits(s, 8, 2);
    auto h = digits(s, 11, 2), mi = digits(s, 14, 2), se = digits(s, 17, 2);
    if (!y || !mo || !d || !h || !mi || !se) return std::nullopt;
    CivilDateTime c{*y, *mo, *d, *h, *mi, *se};
    if (!c.isValid()) return std::nullopt;
    return c;
}

}  // namespace eng
