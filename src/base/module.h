#pragma once

#include <string>

namespace base {

/// One of the client's own modules, loaded while this lives.
///
/// A module is looked for in one place only: the folder of the running program, by its absolute
/// path. The build writes the modules beside each program that it makes, and the install puts them
/// beside the client (cmake/Targets.cmake). No other folder is tried, since a folder that the
/// program does not own could hold anything under that name.
///
/// Before it is loaded, the file is checked to be a whole module for this CPU: an ELF shared object
/// whose program headers, and every loadable segment, lie within the file. The loader would map a
/// file that a copy left cut short and then touch pages beyond its end, which kills the process.
/// The check runs at each load, on the open file that is then loaded, by its descriptor: a file
/// that is renamed over the module's path meanwhile is neither checked nor loaded. That descriptor
/// stays open while the module is loaded, for the loader knows the module by its name.
///
/// Nothing that the module made may outlive this. The module's own libraries are unloaded with it
/// where nothing else holds them.
class Module {
 public:
  /// Fails with one line, after `what` and a colon, where the module is missing, is cut short or is
  /// not one for this CPU ("HTTP is unavailable: skirmish-http.so is cut short"), or does not load.
  Module(const char* file_name, std::string what);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  /// The address of its function `entry`. Fails as the constructor does where there is none.
  void* Entry(const char* entry) const;

 private:
  void* library_;
  std::string what_;
};

/// Loads a module as Module does, for the rest of the process, and returns the address of its
/// function `entry`: for a module whose objects may live until the process ends.
void* OpenModuleEntry(const char* file_name, const char* entry, const char* what);

}  // namespace base
