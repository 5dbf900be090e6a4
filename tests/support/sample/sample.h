#pragma once

#include <memory>

#include "support/sample/process.h"

// The built sample game, played by the real programs. Each test process has a loopback address of
// its own, on which the server's ports are free.

namespace test {

/// A path in the build folder.
std::string Built(std::string_view path);

/// Returns once it listens.
/// It offers what the build made, or the version text and archive of another folder.
std::unique_ptr<Process> StartSampleServer(int download_seconds = 0, std::string updates = {});

/// Headless, and taking commands from Send. The program is the build's client unless one is given;
/// `options` go to it besides.
std::unique_ptr<Process> StartSampleClient(const TempFolder& data, const std::string& size,
                                           const std::string& program = {},
                                           const Process::Words& options = {});

}  // namespace test
