#include "base/module.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"
#include "base/immortal.h"
#include "base/scope_exit.h"

namespace base {
namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kThisCpu = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kThisCpu = EM_AARCH64;
#else
#error "Say which ELF machine this CPU is"
#endif

/// Fills the whole buffer from that offset; false where the file ends before.
bool ReadAt(int descriptor, std::uint64_t offset, void* buffer, std::size_t size) {
  auto* const bytes = static_cast<std::uint8_t*>(buffer);
  for (std::size_t done = 0; done < size;) {
    const ssize_t count =
        pread(descriptor, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

/// Whether a range of a file of that size lies within it.
bool Within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
  return offset <= size && length <= size - offset;
}

/// What stops the loader from mapping the module from that open file without reaching past its
/// end, which would kill the process; nothing when the file is whole. The loader reads the header
/// and the program headers, and maps each loadable segment's range of the file.
std::optional<std::string> Flaw(int descriptor, std::uint64_t size) {
  constexpr char kCutShort[] = "is cut short";
  constexpr char kForeign[] = "is not a module for this CPU";
  Elf64_Ehdr header{};
  const std::size_t head = std::min<std::uint64_t>(size, sizeof header);
  if (!ReadAt(descriptor, 0, &header, head)) return kCutShort;
  if (std::memcmp(header.e_ident, ELFMAG, std::min<std::size_t>(head, SELFMAG)) != 0) {
    return kForeign;
  }
  if (head < sizeof header) return kCutShort;
  if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
      header.e_ident[EI_VERSION] != EV_CURRENT || header.e_type != ET_DYN ||
      header.e_machine != kThisCpu || header.e_phentsize != sizeof(Elf64_Phdr) ||
      header.e_phnum == 0 || header.e_phnum == PN_XNUM) {
    return kForeign;
  }
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  const std::uint64_t length = segments.size() * sizeof(Elf64_Phdr);
  if (!Within(header.e_phoff, length, size) ||
      !ReadAt(descriptor, header.e_phoff, segments.data(), length)) {
    return kCutShort;
  }
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type == PT_LOAD && !Within(segment.p_offset, segment.p_filesz, size)) {
      return kCutShort;
    }
  }
  return std::nullopt;
}

/// The loader knows a module by the name that it was first loaded by, a name of the descriptor that
/// was checked, and takes a later load of the same name for the same module. So each such
/// descriptor stays open while its module is loaded, and the name goes on leading to that file.
struct Loaded {
  void* library;
  int descriptor;
  dev_t device;
  ino_t inode;
  int uses;
};

std::string NameOf(int descriptor) { return fmt::format("/proc/{}/fd/{}", getpid(), descriptor); }

struct Modules {
  std::mutex mutex;
  std::vector<Loaded> loaded;

  /// Loads the module from the checked descriptor, which this now owns.
  void* Load(int descriptor, const struct stat& status, const std::string& what) {
    const std::scoped_lock lock(mutex);
    for (Loaded& module : loaded) {
      if (module.device != status.st_dev || module.inode != status.st_ino) continue;
      close(descriptor);  // It is that file, and so already whole.
      void* const library = dlopen(NameOf(module.descriptor).c_str(), RTLD_LAZY | RTLD_LOCAL);
      if (!library) Fail("{}: {}", what, dlerror());
      ++module.uses;
      return library;
    }
    void* const library = dlopen(NameOf(descriptor).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
      const std::string reason = dlerror();
      close(descriptor);
      Fail("{}: {}", what, reason);
    }
    loaded.push_back({library, descriptor, status.st_dev, status.st_ino, 1});
    return library;
  }

  void Unload(void* library) {
    const std::scoped_lock lock(mutex);
    dlclose(library);
    for (auto module = loaded.begin(); module != loaded.end(); ++module) {
      if (module->library != library || --module->uses > 0) continue;
      // One that something made resident stays so, and its name with it.
      const std::string name = NameOf(module->descriptor);
      if (void* const resident = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(resident);
        return;
      }
      close(module->descriptor);
      loaded.erase(module);
      return;
    }
  }
};

void* Open(const char* file_name, const std::string& what) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) Fail("{}: the program's folder is not known: {}", what, error.message());
  const std::filesystem::path path = program.parent_path() / file_name;
  if (!std::filesystem::is_regular_file(path, error)) {
    Fail("{}: there is no {} beside the program", what, path.string());
  }
  // What is checked is the open file that is loaded, whatever takes its path meanwhile.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) Fail("{}: {}: {}", what, path.string(), std::strerror(errno));
  bool owned = true;
  const ScopeExit closed([&] {
    if (owned) close(descriptor);
  });
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    Fail("{}: there is no {} beside the program", what, path.string());
  }
  if (const auto flaw = Flaw(descriptor, static_cast<std::uint64_t>(status.st_size))) {
    Fail("{}: {} {}", what, file_name, *flaw);
  }
  owned = false;
  return Immortal<Modules>().Load(descriptor, status, what);
}

void* Find(void* library, const char* entry, const std::string& what) {
  void* const address = dlsym(library, entry);
  if (!address) Fail("{}: {}", what, dlerror());
  return address;
}

}  // namespace

Module::Module(const char* file_name, std::string what)
    : library_(Open(file_name, what)), what_(std::move(what)) {}

Module::~Module() { Immortal<Modules>().Unload(library_); }

void* Module::Entry(const char* entry) const { return Find(library_, entry, what_); }

void* OpenModuleEntry(const char* file_name, const char* entry, const char* what) {
  return Find(Open(file_name, what), entry, what);
}

}  // namespace base
