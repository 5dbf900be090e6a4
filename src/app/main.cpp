/*
 * Parses the command line and runs the game; a standard exception from either is logged and
 * becomes EXIT_FAILURE.
 */
#include <cstdlib>
#include <exception>

#include "app/run.h"
#include "base/log.h"

int main(int argc, char** argv) try {
  const std::optional<client::Options> options = client::ParseOptions(argc, argv);
  return options ? client::Run(*options) : EXIT_SUCCESS;
} catch (const std::exception& error) {
  base::LogError("{}", error.what());
  return EXIT_FAILURE;
}
