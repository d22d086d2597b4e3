/*
 * Asks the C library for the zone offset at an instant, daylight saving included; a failed
 * conversion counts as zero offset.
 */
#include "engine/services/TimeZone.h"

#include <ctime>

namespace eng {

std::chrono::seconds SystemTimeZone::offsetAt(SysSeconds t) const {
    std::time_t tt = std::time_t(t.time_since_epoch().count());
    std::tm local{};
    if (!localtime_r(&tt, &local)) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace eng
