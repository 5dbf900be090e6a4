/*
 * Plays the game from lines of text. After each frame Step runs at most one queued step; when the
 * queue is empty it takes in what input is ready and plans lines until one yields steps. Planning
 * checks a whole line before it queues anything, so a bad line has no partial effect. The steps
 * post input events, save a screenshot, start a wait or quit.
 */
#include "app/remote_input.h"

#include <array>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"
#include "base/log.h"
#include "base/number.h"
#include "base/text.h"
#include "base/types/registry.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/window/window.h"

namespace client {
namespace {

using namespace OrvanEngine;

KeyCode KeyNamed(std::string_view name) {
  for (const base::EnumeratorInfo& key : base::FindType("KeyCode")->enumerators) {
    if (key.name == name) return static_cast<KeyCode>(key.value);
  }
  base::Fail("there is no key \"{}\"", name);
}

/// The first word, and the rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  // Exactly one space separates, so "text" keeps further ones, while a doubled space between X and
  // Y makes the place fail. Without a space the whole text is the word and the rest is empty.
  const std::size_t space = text.find(' ');
  return {text.substr(0, space), space == text.npos ? "" : text.substr(space + 1)};
}

float Fraction(std::string_view text) {
  const double number = base::ParseDouble(text).value_or(-1);
  // Written as a negated test so that NaN fails too; text that is no number becomes -1 and fails
  // the same way.
  if (!(number >= 0 && number <= 1)) base::Fail("\"{}\" is no number from 0 to 1", text);
  return static_cast<float>(number);
}

auto Posting(InputEvent event) {
  return [event] { Input::Post(event); };
}

/// Fails for words past those that a command takes.
void CheckEnd(std::string_view rest, std::string_view taken) {
  if (!rest.empty()) base::Fail("nothing may follow {}, but \"{}\" does", taken, rest);
}

}  // namespace

void RemoteInput::CheckSource(const std::string& path) {
  if (path == "-") return;
  // Looks at the path without opening it, so a pipe is left undisturbed until the constructor
  // opens it.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) base::Fail("--input: cannot open {}", path);
  if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
    base::Fail("--input: {} is neither a file nor a pipe, nor - for standard input", path);
  }
}

// Standard input is duplicated, so the destructor closes only the copy. Without O_NONBLOCK,
// opening a pipe would hang until some program opened it for writing.
RemoteInput::RemoteInput(const std::string& path, const Window& window)
    : window_(window),
      source_(path),
      descriptor_(path == "-" ? dup(STDIN_FILENO) : open(path.c_str(), O_RDONLY | O_NONBLOCK)) {
  if (descriptor_ < 0) base::Fail("--input: cannot open {}", path);
  struct stat status {};
  // A file redirected to standard input is not counted either, for the path is then "-".
  counts_bad_lines_ = path != "-" && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
}

RemoteInput::~RemoteInput() { close(descriptor_); }

void RemoteInput::Step() {
  if (IsWaiting()) return;
  if (steps_.empty()) ReadAvailable();
  try {
    // Blank lines plan nothing and are passed over within the same frame. A bad line leaves the
    // loop by its exception, so the next line waits for the next frame.
    for (std::size_t end; steps_.empty() && (end = unread_.find('\n')) != unread_.npos;) {
      // A copy, because Plan works on views of the line and the erase below changes the buffer.
      const std::string line = unread_.substr(0, end);
      unread_.erase(0, end + 1);
      ++line_;
      Plan(base::Trim(line));
    }
    if (steps_.empty()) return;
    // Taken off the queue before it runs, so a step that fails is not tried again. Its error still
    // names the right line, since no further line is read while steps remain.
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
  } catch (const base::Error& error) {
    if (counts_bad_lines_) ++bad_lines_;
    base::LogError("--input {}:{}: {}", source_, line_, error.what());
  }
}

void RemoteInput::ReadAvailable() {
  pollfd source = {.fd = descriptor_, .events = POLLIN};
  // The zero timeout returns at once. Standard input may be in blocking mode, where a read with
  // nothing ready would stop the game.
  if (poll(&source, 1, 0) <= 0) return;
  std::array<char, 4096> buffer;
  const ssize_t size = read(descriptor_, buffer.data(), buffer.size());
  if (size > 0) unread_.append(buffer.data(), size);
  // At the end of the input, a last line without a line break gets one, or Step would never find
  // it.
  if (size == 0 && !unread_.empty() && unread_.back() != '\n') unread_ += '\n';
}

void RemoteInput::Plan(std::string_view line) {
  const auto [verb, rest] = SplitWord(line);
  if (verb == "tap") {
    PlanTap(rest);
  } else if (verb == "press" || verb == "drag" || verb == "lift") {
    PlanFinger(verb, rest);
  } else if (verb == "key" || verb == "down" || verb == "up") {
    // "key" queues both events, and as steps run one to a frame, the release comes a frame after
    // the press.
    if (verb != "up") steps_.push_back(Posting(KeyEvent{KeyNamed(rest), true}));
    if (verb != "down") steps_.push_back(Posting(KeyEvent{KeyNamed(rest), false}));
  } else if (verb == "text") {
    steps_.push_back(Posting(TextEvent{std::string(rest)}));
  } else if (verb == "wait") {
    PlanWait(rest);
  } else if (verb == "screenshot") {
    // The path is copied, for the line it points into is gone by the time the step runs.
    steps_.push_back([this, path = std::string(rest)] {
      window_.SaveScreenshot(path);
      fmt::print("saved {}\n", path);
    });
  } else if (verb == "quit") {
    CheckEnd(rest, "quit");
    steps_.push_back(&Application::Quit);
  } else if (!verb.empty()) {
    base::Fail("there is no command \"{}\"", verb);
  }
}

Vector2 RemoteInput::Pixel(std::string_view place) const {
  const auto [x, rest] = SplitWord(place);
  const auto [y, more] = SplitWord(rest);
  CheckEnd(more, "X Y");
  // Places count from the top, pixels from the bottom. On a 1280x720 screen "0.25 0.25" becomes
  // (320, 540). The screen's size is the one at planning time.
  return {Fraction(x) * Screen::get_width(), (1 - Fraction(y)) * Screen::get_height()};
}

void RemoteInput::PlanFinger(std::string_view verb, std::string_view rest) {
  const auto [number, place] = SplitWord(rest);
  const std::optional<double> parsed = base::ParseDouble(number);
  if (!parsed || *parsed < 0 || *parsed != static_cast<int>(*parsed)) {
    base::Fail("\"{}\" is no finger's number", number);
  }
  const int finger = static_cast<int>(*parsed);
  // Fingers are tracked as lines are planned. That matches what the game has seen, because a line
  // is planned only when all earlier steps have run.
  const bool is_down = fingers_.contains(finger);
  if (verb == "press" && is_down) base::Fail("finger {} is already down", finger);
  if (verb != "press" && !is_down) base::Fail("finger {} is not down", finger);

  TouchEvent touch{.finger = finger};
  if (verb == "lift") {
    // Checked before the finger is erased, so a bad "lift" leaves it down.
    CheckEnd(place, "lift N");
    touch.phase = TouchPhase::Ended;
    touch.position = fingers_[finger];
    fingers_.erase(finger);
  } else {
    touch.phase = verb == "press" ? TouchPhase::Began : TouchPhase::Moved;
    // Pixel is evaluated before the map is touched, so a press with a bad place does not leave the
    // finger marked as down.
    touch.position = fingers_[finger] = Pixel(place);
  }
  steps_.push_back(Posting(touch));
}

void RemoteInput::PlanWait(std::string_view length) {
  // The longest wait that a clock's time point holds with room to spare: about three centuries.
  constexpr double kLongestSeconds = 1e10;
  const bool in_seconds = length.ends_with('s');
  const std::optional<double> number =
      base::ParseDouble(in_seconds ? length.substr(0, length.size() - 1) : length);
  if (in_seconds && number && *number >= 0 && *number <= kLongestSeconds) {
    const auto span = std::chrono::duration<double>(*number);
    // The time starts when the step runs, in the frame after any earlier step.
    return steps_.push_back([this, span] {
      wait_until_ = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(span);
    });
  }
  if (!in_seconds && number && *number >= 1 && *number <= kLongestSeconds &&
      *number == static_cast<long long>(*number)) {
    // This step is the first of the frames that pass.
    return steps_.push_back(
        [this, frames = static_cast<long long>(*number)] { frames_to_wait_ = frames - 1; });
  }
  base::Fail("\"{}\" is no number of frames, nor of seconds such as 0.5s", length);
}

// Uses up one frame of the wait with each call, so Step may call it only once.
bool RemoteInput::IsWaiting() {
  if (frames_to_wait_ > 0) {
    --frames_to_wait_;
    return true;
  }
  if (wait_until_ && std::chrono::steady_clock::now() < *wait_until_) return true;
  wait_until_.reset();
  return false;
}

void RemoteInput::PlanTap(std::string_view place) {
  // Worked out once and before anything is queued: a bad place posts no touch, and both events
  // share one spot.
  const Vector2 pixel = Pixel(place);
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    steps_.push_back(Posting(TouchEvent{.phase = phase, .position = pixel}));
  }
}

}  // namespace client
