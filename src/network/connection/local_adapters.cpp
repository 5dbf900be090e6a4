#include "network/connection/local_adapters.h"

#include <algorithm>
#include <climits>
#include <span>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <unistd.h>

#include "base/scope_exit.h"

namespace client::VYN_NET_LIB {
namespace {

constexpr char kNoHardwareAddress[] = "000000000000";

struct Adapter {
  std::string name;
  std::string hardware_address;
  std::vector<std::string> addresses;
};

std::string AddressText(const sockaddr& address) {
  const socklen_t size = address.sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  char text[NI_MAXHOST] = "";
  getnameinfo(&address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  return text;
}

std::string HardwareAddressText(const sockaddr_ll& link) {
  const std::span bytes(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
  return fmt::format("{:02X}", fmt::join(bytes, ""));
}

Adapter& AdapterNamed(std::vector<Adapter>& adapters, const std::string& name) {
  const auto known = std::ranges::find(adapters, name, &Adapter::name);
  return known != adapters.end() ? *known : adapters.emplace_back(Adapter{.name = name});
}

std::vector<Adapter> ListAdapters() {
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) return {};
  const base::ScopeExit release([&] { freeifaddrs(entries); });

  std::vector<Adapter> adapters;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    const sockaddr* const address = entry->ifa_addr;
    if (!address) continue;
    Adapter& adapter = AdapterNamed(adapters, entry->ifa_name);
    if (address->sa_family == AF_INET || address->sa_family == AF_INET6) {
      adapter.addresses.push_back(AddressText(*address));
    } else if (address->sa_family == AF_PACKET && !(entry->ifa_flags & IFF_LOOPBACK)) {
      adapter.hardware_address =
          HardwareAddressText(*reinterpret_cast<const sockaddr_ll*>(address));
    }
  }
  return adapters;
}

}  // namespace

std::optional<std::string> GetLocalIP() {
  char name[HOST_NAME_MAX + 1] = "";
  addrinfo* found = nullptr;
  if (gethostname(name, HOST_NAME_MAX) != 0 || getaddrinfo(name, nullptr, nullptr, &found) != 0) {
    return std::nullopt;
  }
  const base::ScopeExit release([&] { freeaddrinfo(found); });
  return AddressText(*found->ai_addr);
}

std::string GetLocalIPString() { return GetLocalIP().value_or("127.0.0.1"); }

std::string GetAdapterMAC() {
  const std::optional<std::string> local = GetLocalIP();
  for (const Adapter& adapter : ListAdapters()) {
    if (local && std::ranges::count(adapter.addresses, *local) > 0) return adapter.hardware_address;
  }
  return kNoHardwareAddress;
}

std::string GetAdapterMacIOS() {
  for (const Adapter& adapter : ListAdapters()) {
    if (!adapter.hardware_address.empty()) return adapter.hardware_address;
  }
  return kNoHardwareAddress;
}

std::vector<std::string> GetAllMacAddress() {
  std::vector<std::string> all;
  if (!GetLocalIP()) return all;
  for (const Adapter& adapter : ListAdapters()) {
    all.insert(all.end(), adapter.addresses.size(), adapter.hardware_address);
  }
  return all;
}

}  // namespace client::VYN_NET_LIB
