#pragma once

namespace client {

/// The test entries that a developer's build of the battle-world library has. They are declared
/// only: the client calls none of them, and its own battle-world layer does not define them.
class TestAPI {
 public:
  static void* InitGameWorld(void* data);
  static void* CreatePlayer(void* data);
  static void Add(int a, int b);
};

}  // namespace client
