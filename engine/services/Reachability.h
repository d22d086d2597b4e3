#pragma once
// Whether the network can be reached at all: some interface other than loopback is up and
// has an address. A setting can force the answer (tests, or a player who is offline on
// purpose).
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct NetInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

bool anyOutsideInterface(const std::vector<NetInterface>& interfaces);
std::vector<NetInterface> listInterfaces();

class Reachability {
public:
    explicit Reachability(std::optional<bool> forced = std::nullopt) : forced_(forced) {}
    bool reachable() const { return forced_ ? *forced_ : anyOutsideInterface(listInterfaces()); }

private:
    std::optional<bool> forced_;
};

}  // namespace eng
