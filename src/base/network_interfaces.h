#pragma once

#include <string>
#include <vector>

namespace base {

/// The IPv4 addresses of the Ethernet and wireless interfaces that are up, in the system's order.
std::vector<std::string> LocalNetworkAddresses();

}  // namespace base
