#pragma once

#include <string_view>

namespace OrvanEngine {

/// The number that stands for a shader property's name for as long as the process runs. Never 0.
int PropertyId(std::string_view name);

/// The number of a name that PropertyId has seen, else 0. Reading needs no more than this.
int FindPropertyId(std::string_view name);

}  // namespace OrvanEngine
