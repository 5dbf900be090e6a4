#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/math/vector2.h"

namespace OrvanEngine {
class Window;
}

namespace client {

/// Lets another program play the game, by commands of one line each:
///
///   tap X Y          a finger, at fractions of the screen from its top left
///   press N X Y      finger N goes down there, and stays down
///   drag N X Y       finger N, which is down, moves there
///   lift N           finger N lifts where it is
///   key NAME         presses and releases a key, by its name in KeyCode: W, Space, Escape
///   down NAME        only presses it
///   up NAME          only releases it
///   text ANYTHING    types the rest of the line
///   screenshot FILE  saves the screen as a PNG, and then prints "saved FILE"
///   quit
///
/// They are carried out in order, and the game has a frame to see each press and each release. A
/// bad one is logged and skipped. When the commands end, the game goes on.
class RemoteInput {
 public:
  /// Reads from a file or a named pipe; "-" is standard input. Throws Error when it cannot.
  RemoteInput(const std::string& path, const OrvanEngine::Window& window);
  ~RemoteInput();
  RemoteInput(const RemoteInput&) = delete;
  RemoteInput& operator=(const RemoteInput&) = delete;

  /// Call it after each frame. It never waits.
  void Step();

 private:
  void ReadAvailable();
  void Plan(std::string_view line);
  void PlanTap(std::string_view place);
  void PlanFinger(std::string_view verb, std::string_view rest);
  OrvanEngine::Vector2 Pixel(std::string_view place) const;

  const OrvanEngine::Window& window_;
  int descriptor_;
  std::string unread_;
  std::deque<std::function<void()>> steps_;      // One to a frame.
  std::map<int, OrvanEngine::Vector2> fingers_;  // Those that are down, where they are.
};

}  // namespace client
