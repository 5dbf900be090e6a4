/*
 * Lists IPv4 addresses in two passes over the system's entries, since an interface has separate
 * entries for its link and its addresses. The first pass collects the names of suitable
 * interfaces, the second the addresses under those names.
 */
#include "base/network_interfaces.h"

#include <set>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netpacket/packet.h>

#include "base/scope_exit.h"

namespace base {
namespace {

/// The entry's address, when it is of that family.
template <class Address>
const Address* AddressOf(const ifaddrs& entry, int family) {
  // An entry may come without an address.
  const bool matches = entry.ifa_addr && entry.ifa_addr->sa_family == family;
  return matches ? reinterpret_cast<const Address*>(entry.ifa_addr) : nullptr;
}

}  // namespace

std::vector<std::string> LocalNetworkAddresses() {
  ifaddrs* entries = nullptr;
  // A failure looks the same to the caller as having no address.
  if (getifaddrs(&entries) != 0) return {};
  const ScopeExit release([&] { freeifaddrs(entries); });

  std::set<std::string> counted;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    // Wireless interfaces present themselves as Ethernet.
    const auto* link = AddressOf<sockaddr_ll>(*entry, AF_PACKET);
    // Loopback has another hardware type and is left out.
    if (link && link->sll_hatype == ARPHRD_ETHER && (entry->ifa_flags & IFF_RUNNING)) {
      counted.insert(entry->ifa_name);
    }
  }

  std::vector<std::string> addresses;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    const auto* address = AddressOf<sockaddr_in>(*entry, AF_INET);
    // An interface with two IPv4 addresses yields two results.
    if (!address || !counted.contains(entry->ifa_name)) continue;
    char text[INET_ADDRSTRLEN];
    addresses.emplace_back(inet_ntop(AF_INET, &address->sin_addr, text, sizeof text));
  }
  return addresses;
}

}  // namespace base
