#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/function_ref.h"

// What the sample's scripts and its server say to each other, inside the frames of
// docs/protocol.md. content/Net/Messages.lua is the other side. A text is its 32-bit length and its
// bytes.

namespace sample {

inline constexpr std::uint16_t kUpdatePort = 7350;
inline constexpr std::uint16_t kLobbyPort = 7351;
inline constexpr std::uint16_t kBattlePort = 7352;

/// What a player gets from the lobby, and shows to the battle relay.
using Ticket = std::uint32_t;

enum class Message : std::int32_t {
  kHello = 100000,    ///< From the lobby, to a new connection.
  kLogin = 100001,    ///< To the lobby: a name.
  kWelcome = 100002,  ///< From the lobby: a ticket, the battle's 16-bit port, the given name.
  kPing = 104002,
  kPong = 104003,

  kJoin = 103010,     ///< To the relay: a ticket.
  kEnter = 103011,    ///< From the relay: the player's unit.
  kCommand = 101002,  ///< To the relay: an Action, then x and y as signed bytes.
  kFrame = 101003,    ///< From the relay: commands, each with its unit before it.
};

enum class Action : std::uint8_t {
  kMove,  ///< Along x and y, each -1, 0 or 1.
  kAttack,
  kLeave,
  kJoin,   ///< Only the relay says this. x is a row of the table Heroes, and a name follows.
  kThrow,  ///< Toward x and y, each -100 to 100: hundredths of a direction.
};

/// The frame that carries a message to a client.
base::Bytes MakeFrame(Message id, base::ByteView body = {});

/// Cuts what a client sends into messages.
class FrameReader {
 public:
  using Handler = base::FunctionRef<void(Message, base::ByteReader body)>;

  /// Takes the next bytes, wherever they begin and end. Throws Error for a frame of an impossible
  /// length or with a wrong checksum, after which the connection is of no more use.
  void Read(base::ByteView bytes, Handler handle);

 private:
  base::Bytes pending_;
};

}  // namespace sample
