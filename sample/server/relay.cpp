#include "server/relay.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "network/connection/handshake.h"

namespace sample {
namespace {

using client::VYN_NET_LIB::HandshakeFlags;
using client::VYN_NET_LIB::HandshakeReply;

constexpr std::uint32_t kFrameTime = 100;
constexpr std::uint32_t kLongestSilence = 60'000;
constexpr HandshakeFlags kFlags;
constexpr std::int8_t kThrowReach = 100;  // A throw's direction is in hundredths.

bool IsFlag(base::ByteView datagram, std::uint32_t flag) {
  return datagram.size() == sizeof flag && base::ByteReader(datagram).Read<std::uint32_t>() == flag;
}

template <class T>
base::ByteView BytesOf(const T& value) {
  return {reinterpret_cast<const std::uint8_t*>(&value), sizeof value};
}

}  // namespace

void Relay::Input(const Address& from, base::ByteView datagram, std::uint32_t now) {
  if (IsFlag(datagram, kFlags.CONNECTFLAG)) return Greet(from, now);
  const auto found = peers_.find(from);
  if (found == peers_.end()) return;

  Peer& peer = found->second;
  peer.heard_at = now;
  // A client that has heard nothing for 3 s probes, and gives up 3 s later. Frames come ten times a
  // second only while it plays: before it has joined, and after it has left, a slow client (one
  // that takes seconds to load the battle, or to show its end) would hear nothing at all. A KCP
  // segment is the answer that costs the client least.
  if (IsFlag(datagram, kFlags.TIMEOUTFLAG)) return peer.link.TellWindow();
  peer.link.Input(datagram, now);
  try {
    for (base::Bytes message; peer.link.Receive(message);) {
      peer.reader.Read(message, [&](Message id, base::ByteReader body) { Hear(peer, id, body); });
    }
  } catch (const base::Error& error) {
    base::LogWarning("The relay drops a client: {}", error.what());
    Leave(peer);
    peers_.erase(found);
  }
}

void Relay::Greet(const Address& from, std::uint32_t now) {
  // A repeated packet gets the same answer, but a new socket may have the port of one that has
  // left.
  if (const auto old = peers_.find(from); old != peers_.end() && old->second.leaving) {
    peers_.erase(old);
  }
  const auto send = [this, from](base::ByteView datagram) { output_(from, datagram); };
  Peer& peer = peers_.try_emplace(from, ++last_peer_, send).first->second;
  peer.heard_at = now;
  send(BytesOf(HandshakeReply{kFlags.RECONNECTFLAG, kBattlePort, peer.id}));
}

void Relay::Hear(Peer& peer, Message id, base::ByteReader body) {
  if (id == Message::kJoin && peer.unit == 0) return Join(peer, body.Read<Ticket>());
  if (id != Message::kCommand || !peer.playing || peer.leaving) return;

  const auto action = body.Read<Action>();
  const std::int8_t reach = action == Action::kThrow ? kThrowReach : 1;
  const auto x = std::clamp<std::int8_t>(body.Read<std::int8_t>(), -reach, reach);
  const auto y = std::clamp<std::int8_t>(body.Read<std::int8_t>(), -reach, reach);
  if (action == Action::kLeave) Leave(peer);
  if (action == Action::kMove || action == Action::kAttack || action == Action::kThrow) {
    battle_->Command(peer.unit, action, x, y);
  }
}

void Relay::Join(Peer& peer, Ticket ticket) {
  const auto player = roster_.find(ticket);
  if (player == roster_.end()) base::Fail("A ticket that the lobby does not know");
  if (!battle_) battle_.emplace();
  peer.ticket = ticket;
  peer.unit = battle_->Join(player->second);
  peer.playing = true;
  Send(peer, MakeFrame(Message::kEnter, BytesOf(peer.unit)));
}

void Relay::Leave(Peer& peer) {
  if (peer.playing && !peer.leaving) battle_->Command(peer.unit, Action::kLeave);
  peer.leaving = true;
}

void Relay::Update(std::uint32_t now) {
  for (auto next = peers_.begin(); next != peers_.end();) {
    Peer& peer = next->second;
    const bool is_gone =
        now - peer.heard_at > kLongestSilence || (peer.playing && !roster_.contains(peer.ticket));
    if (is_gone) Leave(peer);
    next = is_gone ? peers_.erase(next) : std::next(next);
  }
  if (now - frame_ended_at_ >= kFrameTime) {
    // The beat stays even; frames that a stall has cost are not made up for.
    frame_ended_at_ = now - (now - frame_ended_at_) % kFrameTime;
    if (battle_) EndFrame();
  }
  for (auto& [address, peer] : peers_) peer.link.Flush(now);
}

void Relay::EndFrame() {
  battle_->EndFrame();
  bool goes_on = false;
  for (auto& [address, peer] : peers_) {
    if (!peer.playing) continue;
    while (peer.frames_sent < battle_->frames().size()) {
      Send(peer, battle_->frames()[peer.frames_sent++]);
    }
    peer.playing = !peer.leaving;
    goes_on |= peer.playing;
  }
  if (!goes_on) battle_.reset();
}

void Relay::Send(Peer& peer, base::ByteView frame) {
  // A frame may be cut anywhere, and no piece of this size is refused.
  while (!frame.empty()) {
    const base::ByteView piece = frame.first(std::min(frame.size(), peer.link.max_message_size()));
    static_cast<void>(peer.link.Send(piece));
    frame = frame.subspan(piece.size());
  }
}

}  // namespace sample
