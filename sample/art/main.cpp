// sample-art CONTENT UPDATE: writes the generated sources of the package, and of its update.

#include <cstdlib>

#include "art/art.h"
#include "base/error.h"
#include "base/log.h"

int main(int argc, char** argv) try {
  if (argc != 3) base::Fail("Usage: sample-art CONTENT UPDATE");
  const std::string content = std::string(argv[1]) + '/';
  sample::WritePictures(content);
  sample::WriteBattlePictures(content);
  sample::WriteModels(content);
  sample::WriteSounds(content);
  sample::WriteBattleMusic(std::string(argv[2]) + '/');
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  base::LogError("{}", error.what());
  return EXIT_FAILURE;
}
