#include "support/sample/process.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <elf.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"
#include "base/file.h"

namespace test {
namespace {

using namespace std::chrono_literals;

/// Enough for a sanitized program on a busy machine.
class Patience {
 public:
  /// Pauses for a moment; false once it has run out.
  bool Lasts() const {
    const auto waited = std::chrono::steady_clock::now() - start_;
    std::this_thread::sleep_for(waited < 1s ? 1ms : 20ms);
    return waited < 100s;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Whether the file is a program for the CPU that this one was built for: one of the build's, or a
/// copy of one that a test made elsewhere.
bool IsProgramForThisCpu(const std::string& path) {
#if defined(__aarch64__)
  constexpr std::uint16_t kMachine = EM_AARCH64;
#else
  constexpr std::uint16_t kMachine = EM_X86_64;
#endif
  Elf64_Ehdr header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_machine == kMachine;
}

/// The command, under the build's emulator if it starts one of the build's programs, or a copy of
/// one: those of a cross build start neither by themselves nor from a process that runs under the
/// emulator.
Process::Words UnderEmulator(const Process::Words& command) {
  static const Process::Words emulator = [] {
    const std::optional<base::Bytes> text = base::ReadFile(SKIRMISH_BUILD "emulator");
    Process::Words words;
    std::istringstream stream(std::string(text ? base::AsText(*text) : ""));
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
  }();
  if (emulator.empty() ||
      !(command.front().starts_with(SKIRMISH_BUILD) || IsProgramForThisCpu(command.front()))) {
    return command;
  }
  Process::Words emulated = emulator;
  emulated.insert(emulated.end(), command.begin(), command.end());
  return emulated;
}

std::vector<char*> Pointers(const Process::Words& words, char** more = nullptr) {
  std::vector<char*> pointers;
  for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  while (more && *more) pointers.push_back(*more++);
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const Words& command, const Words& environment) {
  const Words started = UnderEmulator(command);
  const std::vector<char*> arguments = Pointers(started);
  const std::vector<char*> variables = Pointers(environment, environ);
  const std::string output = folder_.Write("output", "");
  const std::string log = folder_.Write("log", "");

  // Unlike a pipe, a socket can be written to without a signal when its reader has died.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
    base::Fail("Cannot start {}", command[0]);
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[0], STDIN_FILENO);
    dup2(open(output.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    dup2(open(log.c_str(), O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    execve(arguments[0], arguments.data(), variables.data());
    _exit(127);
  }
  close(ends[0]);
  input_ = ends[1];
}

Process::~Process() {
  close(input_);
  if (status_) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

void Process::Send(std::string_view line) const {
  const std::string bytes = std::string(line) + '\n';
  send(input_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void Process::Signal(int signal) const {
  if (!status_) kill(id_, signal);
}

std::string Process::Await(std::string_view beginning) {
  for (const Patience patience;;) {
    const bool has_ended = HasEnded();
    const std::string text = output();
    for (std::size_t end; (end = text.find('\n', awaited_up_to_)) != text.npos;) {
      const std::string line = text.substr(awaited_up_to_, end - awaited_up_to_);
      awaited_up_to_ = end + 1;
      if (line.starts_with(beginning)) return line.substr(beginning.size());
    }
    if (has_ended || !patience.Lasts()) GiveUp(beginning);
  }
}

int Process::AwaitExit() {
  for (const Patience patience; !HasEnded();) {
    if (!patience.Lasts()) GiveUp("the exit");
  }
  return *status_;
}

std::string Process::output() const { return base::ReadTextFile(folder_ / "output").value(); }

std::string Process::log() const { return base::ReadTextFile(folder_ / "log").value(); }

bool Process::HasEnded() {
  int status = 0;
  rusage usage = {};
  if (!status_ && wait4(id_, &status, WNOHANG, &usage) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    peak_kibibytes_ = usage.ru_maxrss;
  }
  return status_.has_value();
}

void Process::GiveUp(std::string_view awaited) const {
  base::Fail("Waited in vain for \"{}\"\n--- output\n{}--- log\n{}", awaited, output(), log());
}

}  // namespace test
