#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "network/kcp/conversation.h"
#include "server/battle.h"
#include "server/roster.h"

namespace sample {

/// The battle server: it gathers the players' commands over KCP, and sends every frame to them all.
/// There is one battle, from when its first player joins until its last has left.
///
/// It has no socket or clock. Times are in milliseconds, from any origin.
class Relay {
 public:
  /// Where datagrams come from and go to; any bytes that tell peers apart.
  using Address = std::string;
  using Output = std::function<void(const Address&, base::ByteView datagram)>;

  Relay(const Roster& roster, Output output) : roster_(roster), output_(std::move(output)) {}

  void Input(const Address& from, base::ByteView datagram, std::uint32_t now);

  /// Call it about every 10 ms.
  void Update(std::uint32_t now);

 private:
  struct Peer {
    Peer(std::uint32_t id, kcp::Conversation::Output output) : id(id), link(id, output) {}

    std::uint32_t id;
    kcp::Conversation link;
    FrameReader reader;
    std::uint32_t heard_at = 0;
    Ticket ticket = 0;
    std::int32_t unit = 0;  // 0 until it joins.
    bool leaving = false;   // The frame being collected is its last.
    bool playing = false;
    std::size_t frames_sent = 0;
  };

  void Greet(const Address& from, std::uint32_t now);
  void Hear(Peer& peer, Message id, base::ByteReader body);
  void Join(Peer& peer, Ticket ticket);
  void Leave(Peer& peer);
  void EndFrame();
  static void Send(Peer& peer, base::ByteView frame);

  const Roster& roster_;
  Output output_;
  std::map<Address, Peer> peers_;
  std::uint32_t last_peer_ = 0;
  std::optional<Battle> battle_;
  std::uint32_t frame_ended_at_ = 0;
};

}  // namespace sample
