#pragma once

namespace base {

/// Opens one of the client's own modules and returns the address of its function `entry`.
///
/// A module is looked for in one place only: the folder of the running program, by its absolute
/// path. The build writes the modules beside each program that it makes, and the install puts them
/// beside the client (cmake/Targets.cmake). No other folder is tried, since a folder that the
/// program does not own could hold anything under that name.
///
/// The module stays loaded for the rest of the process: what it makes points into it. Fails with
/// one line, after `what` and a colon, where the module or its entry is missing.
void* OpenModuleEntry(const char* file_name, const char* entry, const char* what);

}  // namespace base
