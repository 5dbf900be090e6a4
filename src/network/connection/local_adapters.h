#pragma once

#include <optional>
#include <string>
#include <vector>

// The device's own addresses. A hardware address is upper-case hex digits without separators.

namespace client::VYN_NET_LIB {

/// The first address that the device's host name resolves to.
std::optional<std::string> GetLocalIP();

/// The same, or else the loopback address.
std::string GetLocalIPString();

/// The hardware address of the interface that has the local address, or twelve zeros.
std::string GetAdapterMAC();

/// The first hardware address that is not empty, or twelve zeros.
std::string GetAdapterMacIOS();

/// Each interface's hardware address, once for each of its addresses. Empty when there is no local
/// address.
std::vector<std::string> GetAllMacAddress();

}  // namespace client::VYN_NET_LIB
