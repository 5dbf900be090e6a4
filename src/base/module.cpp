#include "base/module.h"

#include <filesystem>

#include <dlfcn.h>

#include "base/error.h"

namespace base {

void* OpenModuleEntry(const char* file_name, const char* entry, const char* what) {
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::path path = folder / file_name;
  if (!exists(path)) path = folder.parent_path() / file_name;

  void* const module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* const address = module ? dlsym(module, entry) : nullptr;
  if (!address) Fail("{}: {}", what, dlerror());
  return address;
}

}  // namespace base
