#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/delegate.h"
#include "script-host/reflection/lua_class_list.h"
#include "script-host/vm/entry.h"

namespace client {

/// The hand-written functions that take the place of members of a class, by exact class.
using FastBindings = std::unordered_map<const base::TypeInfo*, std::vector<NamedFunction>>;

/// Through this class, which every VM starts with, scripts ask for everything else.
class SK_STATIC Register {
 public:
  /// Publishes a class by name through the reflection binding, unless this VM has it already.
  static void RegisterClass(const std::string& className);

  /// Publishes the hand-written libraries.
  static void RegisterWrapper(bool isUpdate);

  SK_HOST_SECTION;

  static inline Delegate<void(bool isUpdate)> OnRegisteWrapper;
  static inline FastBindings RawFuncDic;

  /// The type of a short or full name; null when there is none.
  static const base::TypeInfo* GetGameClassType(std::string_view className);

  /// The type's entry of RawFuncDic, or none.
  static std::span<const NamedFunction> RawFunctionsOf(const base::TypeInfo& type);

  /// As RegisterClass, for a type at hand, and without its fast bindings.
  static void RegisterReflected(const base::TypeInfo& type);

  /// Publishes this class itself, with its two functions and nothing else.
  static void RegisterToLua(LuaState lua);
};

}  // namespace client
