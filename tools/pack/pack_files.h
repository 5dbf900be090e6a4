#pragma once

#include <string>

#include "pack/import.h"

// Packs and update archives on disk. Each function throws Error when it fails.

namespace pack {

/// Makes a new pack in the folder. Two names with one hash are refused before anything is touched.
void WritePack(const std::string& folder, const Entries& entries);

/// A line for each entry: its hash, offset, size and name.
std::string ListPack(const std::string& folder);

/// Writes the zip archive that brings the old pack up to the new: the entries that are new or
/// changed, each named by its hash. An archive cannot remove an entry. It is a failure when
/// there is nothing to put in it. The archive is signed with the maker's private key (its raw
/// bytes) as the update to `version`.
void WriteUpdate(const std::string& old_folder, const std::string& new_folder,
                 const std::string& archive, const std::string& version,
                 const std::string& private_key);

}  // namespace pack
