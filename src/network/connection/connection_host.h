#pragma once

#include <cstdint>
#include <string>

namespace client::VYN_NET_LIB {

enum class EClientNetWorkState {
  E_CNWS_NOT_UNABLE = 0,           ///< No connection.
  E_CNWS_CONNECTING = 1,           ///< The UDP handshake is running.
  E_CNWS_NORMAL = 2,               ///< Connecting or connected.
  E_CNWS_ON_CONNECTED_FAILED = 3,  ///< The connect failed.
  E_CNWS_ON_DISCONNECTED = 4,      ///< The connection broke or timed out.
};

/// What a connection needs of the rest of the client.
class ConnectionHost {
 public:
  /// A connection has failed, and is released already. It may be connected again in this call.
  virtual void ListenNetwork(const std::string& name, EClientNetWorkState state,
                             const std::string& ip, int port) = 0;

  /// The bytes of a ping reply have just arrived. Called on any thread.
  virtual void RecPing() = 0;

  /// Seconds of scaled game time that this frame stands for.
  virtual float DeltaTime() const = 0;

  /// The engine's frame number, so that what counts once a frame is counted once.
  virtual int FrameCount() const = 0;

  /// Milliseconds of real time, wrapping around. Called on any thread.
  virtual std::uint32_t IClock() const = 0;

 protected:
  ~ConnectionHost() = default;
};

}  // namespace client::VYN_NET_LIB
