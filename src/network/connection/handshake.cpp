/*
 * Takes the handshake's flag words from the settings, and judges a server's reply by them before
 * its conversation number may start KCP.
 */
#include "network/connection/handshake.h"

#include "base/log.h"
#include "base/settings.h"

namespace client::VYN_NET_LIB {

HandshakeFlags HandshakeFlags::FromSettings() {
  const auto read = [](std::string_view key, std::uint32_t& flag) {
    // The cast wraps modulo 2^32, so a setting of -255 gives 0xFFFFFF01.
    flag = static_cast<std::uint32_t>(base::Settings::Integer(key, flag));
  };
  HandshakeFlags flags;
  read("network.connectFlag", flags.CONNECTFLAG);
  read("network.replyFlag", flags.RECONNECTFLAG);
  read("network.probeFlag", flags.TIMEOUTFLAG);
  return flags;
}

bool HandshakeReply::Check(const HandshakeFlags& flags) const {
  // The first failed test ends the check, so one reply logs at most one fault.
  if (flag != flags.RECONNECTFLAG) {
    base::LogError("ConnectFlagWrong:{}", flag);
  } else if (port == 0) {
    base::LogError("port <=0:0");
  } else if (conversation == 0) {
    base::LogError("iconv <=0:0");
  } else {
    return true;
  }
  return false;
}

}  // namespace client::VYN_NET_LIB
