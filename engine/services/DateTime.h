#pragma once
// Civil (calendar) date and time, conversions to and from system time, and the one fixed text
// form used for stored dates: "YYYY-MM-DD HH:MM:SS". The parser accepts exactly that form and
// only dates that exist, so a damaged stored date is noticed instead of read as something else.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using SysSeconds = std::chrono::sys_seconds;

struct CivilDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;

    bool isValid() const;
    // Seconds since the epoch, reading the fields as universal time (or as "local wall time"
    // when they came from toLocal: the arithmetic is the same).
    SysSeconds toSys() const;
    static CivilDateTime fromSys(SysSeconds t);
    // 0 = Sunday .. 6 = Saturday.
    int weekday() const;

    std::string format() const;                                   // "YYYY-MM-DD HH:MM:SS"
    static std::optional<CivilDateTime> parse(std::string_view text);
};

}  // namespace eng
