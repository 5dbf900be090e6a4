#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace typegen {

struct Folder {
  std::vector<Type> types;
  std::vector<std::string> inputs;  ///< Every header of ours that the parse read.
};

/// Parses the headers together and describes the types that they define.
/// Throws HeaderError when one does not compile or cannot be described.
Folder ReadHeaders(const std::vector<std::string>& headers, const std::vector<std::string>& flags);

}  // namespace typegen
