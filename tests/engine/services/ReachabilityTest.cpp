/*
 * Checks the rule for being online on hand-made interfaces, then the fixed answers and the
 * machine's real interface list.
 */
#include <gtest/gtest.h>

#include "engine/services/Reachability.h"

namespace eng {
namespace {

TEST(Reachability, NeedsAnOutsideInterfaceThatIsUpWithAnAddress) {
    // Each of lo, down and bare differs from eth in a single flag, so each rules out one
    // condition.
    NetInterface lo{"lo", true, true, true};
    NetInterface eth{"eth0", true, false, true};
    NetInterface down{"wlan0", false, false, true};
    NetInterface bare{"tun0", true, false, false};
    EXPECT_FALSE(anyOutsideInterface({}));
    EXPECT_FALSE(anyOutsideInterface({lo, down, bare}));
    EXPECT_TRUE(anyOutsideInterface({lo, eth}));
    EXPECT_TRUE(Reachability(true).reachable());
    EXPECT_FALSE(Reachability(false).reachable());
    bool hasLoopback = false;
    for (auto& i : listInterfaces()) hasLoopback = hasLoopback || i.loopback;
    EXPECT_TRUE(hasLoopback);
}

}  // namespace
}  // namespace eng
