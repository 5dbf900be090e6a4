#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace test {

/// Another program, whose output can be waited for. It is killed with this object, or with us.
///
/// What waits throws Error, with all that the program wrote, when it waits in vain.
class Process {
 public:
  using Words = std::vector<std::string>;

  /// `environment` holds NAME=value pairs beyond our own.
  explicit Process(const Words& command, const Words& environment = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// Writes a line to its standard input.
  void Send(std::string_view line) const;
  void Signal(int signal) const;

  /// Finds the next line of its standard output that begins so, and returns the rest of that.
  std::string Await(std::string_view beginning);

  /// Returns the exit status, or 128 plus the signal that ended it.
  int AwaitExit();

  std::string output() const;
  std::string log() const;  ///< Its standard error.

  /// Of a process that has ended.
  long peak_kibibytes() const { return peak_kibibytes_; }

 private:
  bool HasEnded();
  [[noreturn]] void GiveUp(std::string_view awaited) const;

  TempFolder folder_;
  int id_ = 0;
  int input_ = -1;
  std::size_t awaited_up_to_ = 0;
  std::optional<int> status_;
  long peak_kibibytes_ = 0;
};

}  // namespace test
