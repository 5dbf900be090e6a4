#pragma once

#include <map>
#include <set>
#include <string>

#include "pack/import.h"

namespace pack {

/// For each record's path, the paths that it refers to.
using References = std::map<std::string, std::set<std::string>>;

/// Loads every record with the client's own readers, so that what passes here loads there, and
/// destroys it again. Throws Error, naming the file and the place in it, at the first fault.
References CheckRecords(const std::vector<Imported::Record>& records);

/// Throws Error, naming the file and the field, for a script behaviour of a template or a scene
/// whose script is none of the entries: the client would show its object with nothing of the
/// script in it.
void CheckScriptPaths(const std::vector<Imported::Record>& records, const Entries& entries);

}  // namespace pack
