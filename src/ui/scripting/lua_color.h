#pragma once

#include "platform/engine/math/color.h"
#include "script-host/vm/lua_state.h"

namespace client {

/// The script library of colours. Scripts cannot index its results; they only hand them back.
class LuaColor {
 public:
  /// The battle controls' colours for a skill that will be cancelled, and for one that will be
  /// cast. Scripts may replace them.
  static inline OrvanEngine::Color SkillRed{226 / 255.0f, 64 / 255.0f, 64 / 255.0f};
  static inline OrvanEngine::Color SkillBlue{145 / 255.0f, 207 / 255.0f, 180 / 255.0f};

  static void RegisterToLua(LuaState lua);
};

}  // namespace client
