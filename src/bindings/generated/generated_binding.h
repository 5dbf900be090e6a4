#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "bindings/generated/bound_members.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {

/// The binding of one class, made from its description: every public member under the names that
/// docs/scripting.md gives it. Made when first asked for, and kept for the process.
class GeneratedBinding {
 public:
  static const GeneratedBinding& Of(const base::TypeInfo& type);

  /// The name by which scripts ask for a class's binding: "OrvanEngine_ColorLuaWrapper".
  static std::string ClassName(const base::TypeInfo& type);

  explicit GeneratedBinding(const base::TypeInfo& type);
  GeneratedBinding(const GeneratedBinding&) = delete;
  GeneratedBinding& operator=(const GeneratedBinding&) = delete;

  /// Constructors, then fields, then methods; of each, the class's own and then each base's.
  std::span<const BoundFunction> functions() const { return functions_; }

  /// Publishes the class table, unless the VM has one for this class.
  void RegisterToLua(LuaState lua) const;

 private:
  void AddConstructors();
  void AddFields();
  void AddMethods();
  void AddMethod(const base::MethodInfo& method, std::initializer_list<std::string> names);
  void DropRepeatedNames();

  const base::TypeInfo& type_;
  std::vector<BoundFunction> functions_;

  // The functions' contexts, which must not move.
  std::deque<BoundMethod> methods_;
  std::deque<BoundField> fields_;
};

}  // namespace client
