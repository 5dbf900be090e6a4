/*
 * Turns a short list of floats into display text or a hash, so that the vector-like structs share
 * one format and one hash.
 */
#include "platform/engine/math/components.h"

#include <bit>
#include <cstdint>

#include "base/number.h"

namespace OrvanEngine {

std::string FormatComponents(std::initializer_list<float> components, std::string_view pattern) {
  std::string text;
  for (const float component : components) {
    text += text.empty() ? "(" : ", ";
    text +=
        pattern.empty() ? base::FormatNumber(component) : base::FormatNumber(component, pattern);
  }
  return text + ")";
}

int HashComponents(std::initializer_list<float> components) {
  std::uint32_t hash = 0;
  for (const float component : components) {
    // The rotation makes order count: (1, 2) and (2, 1) hash differently.
    hash = std::rotl(hash, 7) ^ std::bit_cast<std::uint32_t>(component + 0.0f);  // -0 hashes as 0.
  }
  return static_cast<int>(hash);
}

}  // namespace OrvanEngine
