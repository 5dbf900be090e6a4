#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "script-host/behaviours/lua_behaviour.h"

// What the components that download for a script have in common.

namespace client {

class QVHttpRequest;

/// The script that hears of some work. Missing functions are skipped, and so is a behaviour that
/// has gone.
class ScriptListener {
 public:
  /// Functions of the behaviour's object table, which get that table as self.
  static ScriptListener ObjectOf(Handle<LuaBehaviour> behaviour) { return {behaviour, true}; }

  /// Functions of the behaviour's script class, without self.
  static ScriptListener ClassOf(Handle<LuaBehaviour> behaviour) { return {behaviour, false}; }

  template <class... Args>
  void Call(const std::string& function, const Args&... args) const {
    if (!behaviour_) return;
    if (with_self_) {
      behaviour_->Object_ref().CallMethod(function, args...);
    } else {
      behaviour_->Class_ref().CallStatic(function, args...);
    }
  }

  /// A callback that passes its text to the function.
  auto Callback(std::string function) const {
    return [listener = *this, function](const std::string& text) { listener.Call(function, text); };
  }

 private:
  ScriptListener(Handle<LuaBehaviour> behaviour, bool with_self)
      : behaviour_(behaviour), with_self_(with_self) {}

  Handle<LuaBehaviour> behaviour_;
  bool with_self_;
};

/// One download at a time, reported to a script. A new one aborts the one before, and may be
/// started from within its callbacks.
class DownloadSlot {
 public:
  enum class SK_HOST_ONLY Transport { kAny, kHttpsOnly };

  /// The most that a script's text may have, unless its kind has a bound of its own: a list of
  /// servers or of roles is some kilobytes. What a server sends past this is not read.
  static constexpr std::size_t kLargestText = 1 << 20;

  /// The names of script functions.
  struct TextFunctions {
    std::string end;    ///< (text)
    std::string error;  ///< (error text)
  };
  struct FileFunctions {
    std::string begin;        ///< (MiB there already, MiB to come); waits for Confirm.
    std::string progress;     ///< (fraction)
    std::string end;          ///< ("")
    std::string error;        ///< (error text)
    std::string unreachable;  ///< (""), before StartFile returns.
  };

  /// What the script is given of a text that came; an Error that it throws goes to the error
  /// function instead.
  using TextCheck = std::function<std::string(std::string_view text)>;

  /// A text longer than `largest` bytes goes to the error function, and no more of it is read. A
  /// time-out, in milliseconds, below 1 means the default.
  void StartText(const std::string& url, ScriptListener listener, const TextFunctions& functions,
                 Transport transport, std::size_t largest, int timeout = 0, TextCheck check = {});

  /// Blocks while it finds out whether the URL answers.
  void StartFile(const std::string& url, const std::string& path, const std::string& size_file,
                 ScriptListener listener, const FileFunctions& functions, Transport transport);

  void Confirm() const;
  void Poll() const;
  void Abort();

 private:
  void Replace(std::shared_ptr<QVHttpRequest> request, Transport transport);

  std::shared_ptr<QVHttpRequest> request_;
};

}  // namespace client
