#pragma once
// Conversion of universal time to local wall time. The offset may depend on the moment
// (daylight saving), so it is asked for each instant.
#include <chrono>

#include "engine/services/DateTime.h"

namespace eng {

class TimeZone {
public:
    virtual ~TimeZone() = default;
    // Local time minus universal time at the instant t.
    virtual std::chrono::seconds offsetAt(SysSeconds t) const = 0;
    CivilDateTime toLocal(SysSeconds utc) const { return CivilDateTime::fromSys(utc + offsetAt(utc)); }
};

// The device's zone, as the C library knows it (TZ, /etc/localtime).
class SystemTimeZone : public TimeZone {
public:
    std::chrono::seconds offsetAt(SysSeconds t) const override;
};

class FixedOffsetZone : public TimeZone {
public:
    explicit FixedOffsetZone(std::chrono::seconds offset) : offset_(offset) {}
    std::chrono::seconds offsetAt(SysSeconds) const override { return offset_; }

private:
    std::chrono::seconds offset_;
};

}  // namespace eng
