// A *_fuzz.cpp file under libFuzzer, which guides its mutations by the code that they reach:
//
//   name_fuzz CORPUS [-max_total_time=SECONDS] [other libFuzzer flags]
//
// An empty corpus folder is given the seeds first. A crash leaves its input in the working folder.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <fmt/core.h>

#include "base/file.h"
#include "base/log.h"
#include "support/fuzz/fuzz.h"

namespace {

/// The first folder that libFuzzer is given is where it keeps its corpus.
void SeedEmptyCorpus(int argc, char** argv) {
  namespace fs = std::filesystem;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with('-')) continue;
    std::error_code error;
    if (!fs::is_directory(argument, error) || !fs::is_empty(argument, error)) return;
    int number = 0;
    for (const base::Bytes& seed : fuzz::Seeds()) {
      base::WriteFileAtomically(fmt::format("{}/seed-{}", argument, number++), seed);
    }
    return;
  }
}

}  // namespace

// A fuzzer may run for hours on a small disk. The leak checker, which runs after many of the
// inputs, would otherwise list the suppressions that it used each time.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  base::SetLogEcho(false);
  SeedEmptyCorpus(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Run(base::ByteView(data, size));
  return 0;
}
