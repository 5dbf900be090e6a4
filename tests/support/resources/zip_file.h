#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

/// Names and contents, in order. A name that ends in a slash is a folder.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// The bytes of a zip archive. Its names are taken as they are, however wicked.
std::string ZipOf(const ZipEntries& entries, bool deflated = true);

/// What an update archive calls the pack entry of this path.
std::string UpdateEntryName(std::string_view path);

}  // namespace test
