/*
 * Cuts the system clock's time down to the whole second.
 */
#include "engine/services/Clock.h"

namespace eng {

SysSeconds SystemClock::nowUtc() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace eng
