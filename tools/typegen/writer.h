#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace typegen {

/// The source file that describes the types, and registers them through the symbol `module`.
std::string WriteSource(const std::string& module, const std::vector<std::string>& includes,
                        const std::vector<Type>& types);

}  // namespace typegen
