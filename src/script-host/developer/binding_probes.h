#pragma once

#include "platform/engine/scene/script_component.h"

// What scripts and scenes name to try the bindings out. Doing nothing is their job.

namespace client {

/// Lets a script time the ways in which three numbers can cross.
class SK_STATIC LuaFunctionTest {
 public:
  static OrvanEngine::Vector3 GetV3() { return {1001, 1002, 1003}; }
  static void GetFloat3(float& x, float& y, float& z) {
    x = 1001;
    y = 1002;
    z = 1003;
  }

  static void SetV3(OrvanEngine::Vector3) {}
  static void SetV3_NotRegister(OrvanEngine::Vector3) {}
  static void SetFloat3(float, float, float) {}
  static void SetFloat3_NotRegister(float, float, float) {}
};

/// A component that a script can get hold of.
class TestBox2D final : public OrvanEngine::ScriptComponent {
 public:
  static inline Handle<TestBox2D> Instance;  ///< The last to wake.

 private:
  void Awake() override { Instance = this; }
};

/// Scenes may name it, and so it must exist.
class QVDebugKey final : public OrvanEngine::ScriptComponent {};

}  // namespace client
