/*
 * Lists the machine's network interfaces and decides whether one of them leads outside.
 * listInterfaces() folds the system's per-address entries into one record per name, which
 * anyOutsideInterface() then tests.
 */
#include "engine/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>

namespace eng {

bool anyOutsideInterface(const std::vector<NetInterface>& interfaces) {
    for (auto& i : interfaces)
        if (i.up && !i.loopback && i.hasAddress) return true;
    return false;
}

std::vector<NetInterface> listInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::map<std::string, NetInterface> byName;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        NetInterface& i = byName[a->ifa_name];
        i.name = a->ifa_name;
        // One interface can appear several times, once per address, so each flag is or-ed into
        // what earlier entries found.
        i.up = i.up || ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING));
        i.loopback = i.loopback || (a->ifa_flags & IFF_LOOPBACK);
        // An entry may carry no address at all, so the pointer is tested before its family is
        // read.
        int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
        i.hasAddress = i.hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    std::vector<NetInterface> out;
    for (auto& [name, i] : byName) out.push_back(i);
    return out;
}

}  // namespace eng
