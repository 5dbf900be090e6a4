#pragma once

namespace base {

/// Opens one of the client's own modules, which lie beside the program, or in the folder above it
/// for programs built in a folder of their own, and returns the address of its function `entry`.
/// The module stays loaded for the rest of the process: what it makes points into it. Fails with
/// the loader's reason, after `what` and a colon, where the module or its entry is missing.
void* OpenModuleEntry(const char* file_name, const char* entry, const char* what);

}  // namespace base
