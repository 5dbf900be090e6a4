#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script-host/vm/lua_state.h"

namespace client {

/// One type as one VM has published it. Its class table is its own `__index`, carries the
/// collection hook, and is the metatable of every userdata of exactly that type.
///
/// From its making to EndRegisterClass the table is at the top of the stack.
class LuaClass {
 public:
  LuaClass(LuaState lua, const base::TypeInfo& type, int index, int expected_members);

  const base::TypeInfo& type() const { return register_type_; }
  bool is_register() const { return type_ref_ != 0; }

  /// The place of the class table in the registry.
  int type_ref() const { return type_ref_; }

  void RegisterFuncByRawFunc(std::string_view name, HostFunction function);

  /// These store a closure whose upvalue is the member's packed number.
  void RegisterFuncByMethodInfo(std::string_view name, const base::MethodInfo& method,
                                HostFunction dispatch);
  void RegisterField(const base::FieldInfo& field, HostFunction dispatch);

  /// Publishes the table as the global of the type's short name.
  void EndRegisterClass();

  const base::MethodInfo& method(int number) const;
  const base::FieldInfo& field(int number) const;

  /// A packed member number has the class in its low 16 bits, and the member above them.
  struct MemberNumber {
    int class_index;
    int member;
  };
  static int MergeInt(int member, int class_index) { return class_index + member * 0x10000; }
  static MemberNumber SpritInt(int packed) { return {packed & 0xffff, packed >> 16}; }

 private:
  void StoreClosure(std::string_view name, std::size_t member, HostFunction dispatch);

  const base::TypeInfo& register_type_;
  int classIndex;
  LuaState lua_;  // The thread that publishes it; not to be used afterwards.
  std::vector<const base::MethodInfo*> methods_;
  std::vector<const base::FieldInfo*> fields_;
  int type_ref_ = 0;
};

/// The classes of one VM, numbered from 0 in the order of their publication.
class PublishedClasses {
 public:
  /// Throws Error for a VM that LuaInstance was never given.
  static PublishedClasses& Of(LuaState lua);

  /// Begins a class, whose table it pushes. Null, with nothing pushed, when the type has one.
  LuaClass* RegisterLuaClass(LuaState lua, const base::TypeInfo& type, int expected_members);

  /// Null unless exactly this type is published.
  const LuaClass* Find(const base::TypeInfo& type) const;
  const LuaClass& At(int classIndex) const;

 private:
  std::unordered_map<const base::TypeInfo*, const LuaClass*> classesDic_;
  std::vector<std::unique_ptr<LuaClass>> classesList;
};

}  // namespace client
