/*
 * Checks the form of the machine's own addresses and not their values, which differ from host to
 * host: the IP must parse, and hardware addresses must be pairs of uppercase hex digits.
 */
#include "network/connection/local_adapters.h"

#include <gmock/gmock.h>

#include "network/connection/backend/socket.h"

namespace client::VYN_NET_LIB {
namespace {

TEST(LocalAdapters, AddressesAreWellFormedOnAnyMachine) {
  EXPECT_TRUE(ParseAddress(GetLocalIPString()));
  // The plus demands at least one pair, so an empty string fails here, while the star below lets
  // it pass.
  EXPECT_THAT(GetAdapterMacIOS(), testing::MatchesRegex("([0-9A-F]{2})+"));

  // Loopback has no hardware address.
  const auto is_hardware_address = testing::MatchesRegex("([0-9A-F]{2})*");
  EXPECT_THAT(GetAdapterMAC(), is_hardware_address);
  EXPECT_THAT(GetAllMacAddress(), testing::Each(is_hardware_address));
}

}  // namespace
}  // namespace client::VYN_NET_LIB
