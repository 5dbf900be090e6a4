#pragma once

#include <optional>
#include <string>

#include "platform/engine/window/window.h"

namespace client {

/// What the command line asks for.
struct Options {
  std::string package;  ///< The installed package: a folder that holds "assets".
  std::string data;     ///< Where the pack, the preferences and the downloads are kept.
  OrvanEngine::WindowOptions window{.title = "Skirmish"};
  std::optional<int> frames;  ///< Quits after this many.
  std::string screenshot;     ///< Where to save the last frame, if anywhere.
  std::string input;          ///< Where to read the commands of a RemoteInput, if anywhere.
};

/// Nothing when the command line only asked for the help or the version, which are then printed.
/// Throws an Error of one line for a bad one.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace client
