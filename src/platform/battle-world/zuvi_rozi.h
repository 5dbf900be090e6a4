#pragma once

#include <cstdint>

/// The entries of the battle-world library. The battle's rules are all in the scripts, so a world
/// is no more than a handle that is tied to their VM. Main thread only.
class ZuviRozi {
 public:
  /// Opaque, never 0, and never given out twice.
  using World = std::intptr_t;

  /// Makes a world for the VM with this native state.
  static World InitGameWorld(void* state);

  /// Returns whether there was such a world. The handle comes from scripts, so any value is safe.
  static bool DeleteGameWorld(World world);
};
