#pragma once
// Where "now" comes from. The game asks the clock, never the system directly, so tests can
// fix the moment; the time zone is injectable the same way.
#include <chrono>

#include "engine/services/DateTime.h"

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    virtual SysSeconds nowUtc() const = 0;
};

class SystemClock : public Clock {
public:
    SysSeconds nowUtc() const override;
};

// A clock that stands still until told otherwise.
class ManualClock : public Clock {
public:
    explicit ManualClock(SysSeconds t = {}) : now_(t) {}
    SysSeconds nowUtc() const override { return now_; }
    void set(SysSeconds t) { now_ = t; }
    void advance(std::chrono::seconds s) { now_ += s; }

private:
    SysSeconds now_;
};

}  // namespace eng
