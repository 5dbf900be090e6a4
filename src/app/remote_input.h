#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/vector2.h"

namespace OrvanEngine {
class Window;
}

namespace client {

/// Lets another program play the game, by commands of one line each, which kHelp lists.
///
/// They are carried out in order, and the game has a frame to see each press and each release. A
/// bad one is logged with its line, "--input play.txt:2: ...", and skipped. When the commands end,
/// the game goes on.
class RemoteInput {
 public:
  /// The commands and their arguments, as --help shows them.
  static constexpr std::string_view kHelp =
      "Commands of --input, one to a line; places are fractions of the screen from its top left:\n"
      "  tap X Y          a finger goes down at X Y, and lifts in the next frame\n"
      "  press N X Y      finger N (0, 1, ...) goes down at X Y, and stays down\n"
      "  drag N X Y       finger N, which is down, moves to X Y\n"
      "  lift N           finger N lifts where it is\n"
      "  key NAME         presses a key and releases it in the next frame\n"
      "  down NAME        only presses it\n"
      "  up NAME          only releases it\n"
      "  text ANYTHING    types the rest of the line\n"
      "  wait N           lets N frames pass before the next command\n"
      "  wait Ts          lets T seconds pass (such as 0.5s), and at least one frame\n"
      "  screenshot FILE  saves the screen as a PNG, and then prints \"saved FILE\"\n"
      "  quit             ends the game after this frame\n"
      "A bad line is logged with its number and skipped; one in a file, not a pipe nor standard\n"
      "input, ends the run with status 1 once it has played.\n"
      "A key's NAME is as in KeyCode: A to Z, Alpha0 to Alpha9, F1 to F12, Space, Return,\n"
      "Escape, Backspace, Tab, Delete, UpArrow, DownArrow, LeftArrow, RightArrow, LeftShift,\n"
      "RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Comma, Period, Slash, Minus,\n"
      "Equals, Quote, Semicolon, LeftBracket, RightBracket, Backslash, BackQuote, KeypadEnter,\n"
      "Insert, Home, End, PageUp, PageDown.\n";

  /// Throws an Error of one line unless the path is "-" or names a file or a named pipe.
  static void CheckSource(const std::string& path);

  /// Reads from a file or a named pipe; "-" is standard input. Throws Error when it cannot.
  RemoteInput(const std::string& path, const OrvanEngine::Window& window);
  ~RemoteInput();
  RemoteInput(const RemoteInput&) = delete;
  RemoteInput& operator=(const RemoteInput&) = delete;

  /// Call it after each frame. It never waits.
  void Step();

  /// How many lines of a regular file were bad, for which the run is to fail once it has played.
  /// Standard input and pipes are typed or written as the game goes, so theirs are not counted.
  int bad_lines() const { return bad_lines_; }

 private:
  void ReadAvailable();
  void Plan(std::string_view line);
  void PlanTap(std::string_view place);
  void PlanFinger(std::string_view verb, std::string_view rest);
  void PlanWait(std::string_view length);
  bool IsWaiting();
  OrvanEngine::Vector2 Pixel(std::string_view place) const;

  const OrvanEngine::Window& window_;
  const std::string source_;  // As it was given.
  int descriptor_;
  bool counts_bad_lines_ = false;
  int line_ = 0;  // The one whose steps are under way.
  int bad_lines_ = 0;
  std::string unread_;
  std::deque<std::function<void()>> steps_;      // One to a frame.
  std::map<int, OrvanEngine::Vector2> fingers_;  // Those that are down, where they are.
  long long frames_to_wait_ = 0;                 // After this one.
  std::optional<std::chrono::steady_clock::time_point> wait_until_;
};

}  // namespace client
