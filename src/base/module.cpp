#include "base/module.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <dlfcn.h>

#include "base/error.h"

namespace base {
namespace {

void* Open(const char* file_name, const std::string& what) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) Fail("{}: the program's folder is not known: {}", what, error.message());
  const std::filesystem::path path = program.parent_path() / file_name;
  if (!std::filesystem::is_regular_file(path, error)) {
    Fail("{}: there is no {} beside the program", what, path.string());
  }
  void* const library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!library) Fail("{}: {}", what, dlerror());
  return library;
}

void* Find(void* library, const char* entry, const std::string& what) {
  void* const address = dlsym(library, entry);
  if (!address) Fail("{}: {}", what, dlerror());
  return address;
}

}  // namespace

Module::Module(const char* file_name, std::string what)
    : library_(Open(file_name, what)), what_(std::move(what)) {}

Module::~Module() { dlclose(library_); }

void* Module::Entry(const char* entry) const { return Find(library_, entry, what_); }

void* OpenModuleEntry(const char* file_name, const char* entry, const char* what) {
  return Find(Open(file_name, what), entry, what);
}

}  // namespace base
