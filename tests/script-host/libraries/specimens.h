/*
 * Classes for the factory tests to construct, each object carrying a text that tells which
 * constructor ran.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/vector3.h"

namespace client {

/// Says which of its constructors made it.
class Crate : public HostObject {
 public:
  Crate() : made_by("nothing") {}
  explicit Crate(double) : made_by("double") {}
  explicit Crate(int) : made_by("int") {}
  Crate(std::int64_t id, const std::string& label) : made_by(label + std::to_string(id)) {}
  // Accepts a null reference, and any class derived from Crate in its place.
  Crate(Ref<Crate> inner, OrvanEngine::Vector3) : made_by(inner ? "crate" : "no crate") {}

  std::string made_by;
};

class SteelCrate : public Crate {};

}  // namespace client
