/*
 * Turns the command line into Options. Callbacks check the window size and the command source
 * during the parse, so a bad value fails before the game starts. The two folders are made absolute
 * once the parse has succeeded.
 */
#include "app/options.h"

#include <filesystem>

#include <CLI/CLI.hpp>

#include "app/remote_input.h"
#include "base/error.h"
#include "base/number.h"
#include "base/text.h"
#include "platform/android/desktop/desktop_activity.h"

namespace client {
namespace {

constexpr int kLargestSide = 8192;

void ParseSize(const std::string& text, OrvanEngine::WindowOptions& window) {
  const std::vector<std::string_view> sides = base::Split(text, 'x');
  const auto side = [&](std::size_t index) {
    // Anything but two parts counts as 0 and fails below, as does a part that is no number:
    // "1280x720" passes, "1280" and "1x2x3" do not.
    const int pixels = sides.size() == 2 ? base::ParseInt32(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > kLargestSide)
      base::Fail("--size: {} is no size such as 1280x720", text);
    return pixels;
  };
  window.width = side(0);
  window.height = side(1);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  // The default folder is set before the options are declared, because capture_default_str copies
  // the current value into the help.
  Options options{.data = OrvanEngine::DesktopActivity::DefaultDataFolder()};
  CLI::App app("Plays the game in an installed package.", "skirmish");
  app.set_version_flag("--version", "skirmish " SKIRMISH_VERSION);
  app.add_option("--package", options.package, "The folder that holds the game's assets/")
      ->type_name("DIR")
      ->required();
  app.add_option("--data", options.data, "The folder for the pack, preferences and downloads")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_flag("--headless", options.window.headless, "Draw off screen, and play no sound");
  // Run counts frames from 1 and stops on an equal number, so 0 would never end it. The empty
  // description keeps the range out of the help.
  app.add_option("--frames", options.frames, "Quit after this many frames")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
      ->type_name("N");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& size) { ParseSize(size, options.window); },
         "The window's size in pixels")
      ->type_name("WxH")
      ->default_str("1280x720");
  app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")
      ->type_name("FILE");
  app.add_option_function<std::string>(
         "--input",
         [&](const std::string& path) {
           RemoteInput::CheckSource(path);
           options.input = path;
         },
         "Take commands from a file, a pipe or - (standard input), as listed below")
      ->type_name("FILE");
  app.footer(std::string(RemoteInput::kHelp));

  try {
    // Help and version requests arrive as CLI::Success, which derives from ParseError, so it must
    // be caught first or --help would be reported as an error.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    app.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    base::Fail("{} (see --help)", error.what());
  }
  // Later changes of the working directory then do not matter. The input path stays as given,
  // since "-" stands for standard input.
  options.package = std::filesystem::absolute(options.package);
  options.data = std::filesystem::absolute(options.data);
  return options;
}

}  // namespace client
