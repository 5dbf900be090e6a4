#include "base/module.h"

#include <filesystem>
#include <system_error>

#include <dlfcn.h>

#include "base/error.h"

namespace base {

void* OpenModuleEntry(const char* file_name, const char* entry, const char* what) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) Fail("{}: the program's folder is not known: {}", what, error.message());
  const std::filesystem::path path = program.parent_path() / file_name;
  if (!std::filesystem::is_regular_file(path, error)) {
    Fail("{}: there is no {} beside the program", what, path.string());
  }

  void* const module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* const address = module ? dlsym(module, entry) : nullptr;
  if (!address) Fail("{}: {}", what, dlerror());
  return address;
}

}  // namespace base
