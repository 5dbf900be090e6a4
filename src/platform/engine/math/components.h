#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// What the value classes that are a few floats have in common.

namespace OrvanEngine {

/// Vectors closer than this are equal, and a vector shorter than this has no direction.
inline constexpr float kVectorTolerance = 1e-5f;

/// "(1.0, 2.0)", each number by the pattern.
std::string FormatComponents(std::initializer_list<float> components, std::string_view pattern);

int HashComponents(std::initializer_list<float> components);

}  // namespace OrvanEngine
