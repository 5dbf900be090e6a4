#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/function_ref.h"
#include "base/ref.h"

// The descriptions that tools/typegen writes from the headers, as constant data. Bindings,
// messages, templates and cloning all read these and nothing else.

namespace base {

/// Stands for a C++ type, which need only be declared, and leads to its description.
struct TypeId {
  const TypeInfo* info = nullptr;  ///< Null for a type that has none in this program.
};

template <class T>
inline constinit TypeId type_id;

enum class ShapeKind : std::uint8_t {
  kBool,
  kChar,
  kInt8,
  kUInt8,
  kInt16,
  kUInt16,
  kInt32,
  kUInt32,
  kInt64,
  kUInt64,
  kFloat,
  kDouble,
  kString,  ///< std::string, std::string_view, or an optional of std::string.
  kEnum,
  kValue,   ///< An SK_VALUE struct; boxed in an Any.
  kObject,  ///< A Handle, Ref, WeakRef or C++ reference to a HostObject.
  kAny,
  kList,      ///< std::vector; boxed in an Any.
  kMap,       ///< std::map from std::string; boxed in an Any.
  kDelegate,  ///< A Delegate or an Event.
  kOpaque,    ///< Any other collection; boxed in an Any.
};

/// The C++ type of a field, parameter or result, with what it takes to work on untyped storage.
struct Shape {
  using Visitor = FunctionRef<void(void* element)>;

  ShapeKind kind;
  const TypeId* type = nullptr;    ///< Of kEnum, kValue and kObject.
  const Shape* element = nullptr;  ///< Of kList and kMap.

  // Null for the shapes that only parameters and results have.
  Any (*load)(const void* storage) = nullptr;
  void (*store)(void* storage, const Any& value) = nullptr;  ///< Throws for a wrong kind.
  void (*copy)(void* to, const void* from) = nullptr;

  // Of kList and kMap. `append` makes an element for `fill` to set; a list ignores the key.
  void (*clear)(void* storage) = nullptr;
  void (*append)(void* storage, const std::string& key, Visitor fill) = nullptr;
  void (*for_each)(void* storage, Visitor visit) = nullptr;

  /// As in the names of overloads: "Int32", "Vector3", "StringArray", "Outer_Inner".
  std::string Spelling() const;
};

struct ParameterInfo {
  const Shape* shape;
  bool by_reference;  ///< A non-const reference: its final value is left in the argument.
};

/// A method, accessor, operator or constructor.
struct MethodInfo {
  enum Flags : std::uint8_t {
    kStatic = 1,
    kScripted = 2,  ///< Scripts see it. Otherwise it only receives messages.
  };

  const char* name;
  std::uint8_t flags;
  std::span<const ParameterInfo> parameters;
  const Shape* result;  ///< Null when it returns nothing.

  /// `self` must be a live object of the declaring class, or a box of the value class; a static
  /// member ignores it. There must be one argument for each parameter. Throws when an argument is
  /// of a wrong kind.
  Any (*invoke)(HostObject* self, Any* arguments);

  /// The parameter types as the headers name them, where a shape cannot tell: one entry for each
  /// parameter, separated by commas, empty for the others. Null when no parameter needs one.
  const char* declared_spellings = nullptr;

  bool is_static() const { return flags & kStatic; }
  bool is_scripted() const { return flags & kScripted; }

  /// As in the names of overloads. A delegate is spelled by its type's own name
  /// ("TimerEventHandle"), and a generic collection by its name and arguments
  /// ("BetterList_Color_"), where the headers give them.
  std::string ParameterSpelling(std::size_t index) const;
};

struct FieldInfo {
  enum Flags : std::uint8_t {
    kStatic = 1,
    kScripted = 2,  ///< Scripts see it.
    kAuthored = 4,  ///< Templates set it, and clones copy it.
    kReadOnly = 8,
    kInValue = 16,  ///< It belongs to a value class.
  };

  const char* name;
  std::uint8_t flags;
  const Shape* shape;

  /// The field's storage. `owner` is a HostObject*, or the struct for a value class.
  void* (*address)(void* owner);

  bool is_static() const { return flags & kStatic; }
  bool is_scripted() const { return flags & kScripted; }
  bool is_authored() const { return flags & kAuthored; }
  bool is_read_only() const { return flags & kReadOnly; }

  /// `self` is as for MethodInfo::invoke. Setting a read-only field throws.
  Any Get(HostObject* self) const;
  void Set(HostObject* self, const Any& value) const;
};

struct EnumeratorInfo {
  const char* name;
  std::int64_t value;
};

enum class TypeKind : std::uint8_t { kClass, kValue, kStatic, kEnum };

struct TypeInfo {
  const char* name;       ///< "Color"
  const char* full_name;  ///< "OrvanEngine.Color", "Outer+Inner". Our own namespace is left out.
  TypeKind kind;
  bool authored_in_place = false;  ///< See SK_AUTHORED on a class.

  /// From HostObject down to this type. Value and static classes count as its direct children.
  std::span<TypeId* const> lineage;
  const std::type_info* native;

  // The type's own members in declaration order, then those of its generic bases.
  std::span<const MethodInfo> constructors;
  std::span<const FieldInfo> fields;
  std::span<const MethodInfo> methods;
  std::span<const EnumeratorInfo> enumerators;

  /// A default object, or a box of the default value. Null when there is no such thing.
  Ref<HostObject> (*create)() = nullptr;
  bool (*has_instance)(const HostObject* object) = nullptr;  ///< Of kClass; slower than IsA.

  const TypeInfo* base() const {
    return lineage.size() > 1 ? lineage[lineage.size() - 2]->info : nullptr;
  }

  /// Whether this type is `other` or derives from it. Constant time.
  bool IsA(const TypeInfo& other) const {
    const std::size_t depth = other.lineage.size() - 1;
    return depth < lineage.size() && lineage[depth] == other.lineage[depth];
  }

  /// The type's own fields, then each base's, from the nearest outward, less those hidden by name.
  const std::vector<const FieldInfo*>& AllFields() const;

  /// The methods in the same order. An overridden one is listed once, with the class that
  /// overrides it. A static class has only static ones.
  const std::vector<const MethodInfo*>& AllMethods() const;

  /// Those of AllMethods that have the name, in the same order.
  std::span<const MethodInfo* const> FindMethods(std::string_view method_name) const;
  const FieldInfo* FindField(std::string_view field_name) const;
};

/// The description of `T`, or null when it has none.
template <class T>
const TypeInfo* TypeOf() {
  return type_id<std::remove_cv_t<T>>.info;
}

}  // namespace base

/// The object as a `T`, or null when it is none. `T` may also be an interface.
template <class T>
T* Cast(HostObject* object) {
  if constexpr (std::is_base_of_v<HostObject, T>) {
    if (const base::TypeInfo* type = base::TypeOf<T>()) {
      return object && object->type().IsA(*type) ? static_cast<T*>(object) : nullptr;
    }
  }
  return dynamic_cast<T*>(object);
}

template <class T, class U>
Handle<T> Cast(Handle<U> handle) {
  return Cast<T>(handle.untyped());
}

template <class T, class U>
Ref<T> Cast(const Ref<U>& ref) {
  return Cast<T>(ref.untyped());
}
