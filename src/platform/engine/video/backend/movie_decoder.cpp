#include "platform/engine/video/backend/movie_decoder.h"

#include <filesystem>

#include <dlfcn.h>

#include "base/error.h"

namespace OrvanEngine {
namespace {

constexpr const char* kModuleName = "skirmish-movies.so";

using Entry = decltype(&SkirmishOpenMovie);

// The module is never unloaded: decoders and exceptions point into it.
Entry LoadEntry() {
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::path path = folder / kModuleName;
  if (!exists(path)) path = folder.parent_path() / kModuleName;

  void* const module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* const entry = module ? dlsym(module, "SkirmishOpenMovie") : nullptr;
  if (!entry) base::Fail("{}", dlerror());
  return reinterpret_cast<Entry>(entry);
}

}  // namespace

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const MovieSource& source) {
  static const Entry open = LoadEntry();
  return std::unique_ptr<MovieDecoder>(open(source));
}

}  // namespace OrvanEngine
