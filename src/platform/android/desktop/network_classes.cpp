#include "platform/android/desktop/network_classes.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <netdb.h>

#include "base/scope_exit.h"
#include "platform/android/java_bridge.h"
#include "platform/android/java_runtime.h"

namespace OrvanEngine {
namespace {

constexpr std::string_view kResolverClass = "com.tencent.msdk.dns.MSDKDnsResolver";

/// The first address of one family, or "0".
std::string Resolve(const std::string& host, int family) {
  const addrinfo hints{.ai_family = family, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return "0";
  const base::ScopeExit release([&] { freeaddrinfo(found); });
  char text[NI_MAXHOST] = "0";
  getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  return text;
}

std::string ResolveBoth(const std::string& host) {
  return Resolve(host, AF_INET) + ';' + Resolve(host, AF_INET6);
}

// Columns of /proc/net/dev, after the interface's name.
constexpr int kReceivedColumn = 0;
constexpr int kSentColumn = 8;

std::int64_t SumOverInterfaces(int column) {
  std::int64_t sum = 0;
  std::ifstream table("/proc/net/dev");
  for (std::string line; std::getline(table, line);) {
    std::istringstream cells(line.substr(line.find(':') + 1));
    std::int64_t cell = 0;
    for (int i = 0; i <= column; ++i) cells >> cell;
    if (cells) sum += cell;
  }
  return sum;
}

/// A desktop keeps no count for each application, so this is all traffic from now on.
auto TrafficCounter(int column) {
  return [column, start = SumOverInterfaces(column)](std::string /*application*/) {
    return std::max<std::int64_t>(SumOverInterfaces(column) - start, 0);
  };
}

}  // namespace

void DefineNetworkClasses() {
  JavaRuntime::Define(kResolverClass)
      .Answer("getInstance", JavaObject::Of(kResolverClass))
      .Accept({"init"})
      .Answer("WGSetDnsOpenId", true)
      .Method("getAddrByName", ResolveBoth);
  JavaRuntime::Define("com.example.callandroid.CallMethod")
      .Accept({"init"})
      .Method("getAppTxBytes", TrafficCounter(kSentColumn))
      .Method("getAppRxBytes", TrafficCounter(kReceivedColumn));
}

}  // namespace OrvanEngine
