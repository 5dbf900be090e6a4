/*
 * Builds sample arguments by recursion over type descriptions. LiveSample makes an object through
 * a constructor or getter, whose own parameters come from PlausibleValue, which may call
 * LiveSample again; a nesting count shared by all these calls ends the cycle. ExtremeValues builds
 * on the same path, destroying a live sample or filling a struct's floats with awkward numbers.
 */
#include "bindings/bad_input/samples.h"

#include <limits>

#include "base/types/registry.h"
#include "platform/engine/scene/transform.h"

namespace test {
namespace {

using namespace OrvanEngine;
using base::ShapeKind;
using base::TypeInfo;
using base::TypeOf;

constexpr int kMaxNesting = 3;

// Invoked without a self, so the maker must be a constructor or a static method.
Any Construct(const base::MethodInfo& maker) {
  std::vector<Any> arguments;
  for (const auto& parameter : maker.parameters)
    arguments.push_back(PlausibleValue(*parameter.shape));
  return maker.invoke(nullptr, arguments.data());
}

// The order of the cases matters: a Transform is taken from a new game object before the general
// component case can try to add one, and a static get_Instance wins over constructors, so such a
// sample is the shared instance.
Any MakeExactly(const TypeInfo& type) {
  if (&type == TypeOf<base::Type>()) return base::Type::Of(*TypeOf<Transform>());
  if (&type == TypeOf<Transform>()) return GameObject::New()->get_transform();
  if (type.IsA(*TypeOf<Component>())) return GameObject::New()->AddComponent(*base::Type::Of(type));
  for (const base::MethodInfo* getter : type.FindMethods("get_Instance")) {
    if (getter->is_static()) return Construct(*getter);
  }
  if (!type.constructors.empty()) return Construct(type.constructors.back());
  return type.create ? type.create() : nullptr;
}

Any TryToMake(const TypeInfo& type) {
  static int nesting = 0;  // A constructor may want an object of its own class.
  // With a limit of 3, a constructor that wants its own class runs three deep, and the innermost
  // receives null.
  if (nesting == kMaxNesting) return {};
  ++nesting;
  Any made;
  try {
    made = MakeExactly(type);
  } catch (const base::Error&) {
    // Falls back to an object whose constructor was not run. Components are excluded because this
    // path does not attach them to a game object.
    if (type.create && !type.IsA(*TypeOf<Component>())) made = type.create();
  }
  --nesting;
  return made;
}

/// A value whose every float, however deep, is `number`.
Any FilledWith(const TypeInfo& type, float number) {
  // The type must have a create function; callers pass value types. Fields that are neither floats
  // nor structs keep what it gave them.
  const Any value = type.create();
  for (const base::FieldInfo* field : type.AllFields()) {
    if (field->is_static() || field->is_read_only()) continue;
    const base::Shape& shape = *field->shape;
    if (shape.kind == ShapeKind::kFloat) field->Set(value.object(), number);
    if (shape.kind == ShapeKind::kValue && shape.type->info) {
      field->Set(value.object(), FilledWith(*shape.type->info, number));
    }
  }
  return value;
}

std::vector<Any> ExtremeStructs(const TypeInfo& type) {
  using Limits = std::numeric_limits<float>;
  std::vector<Any> values{nullptr};
  for (const float number : {0.0f, Limits::quiet_NaN(), Limits::infinity(), Limits::lowest()}) {
    values.push_back(FilledWith(type, number));
  }
  return values;
}

// The returned handle still refers to the object after its destruction, which is the case to be
// tested.
Any DestroyedSample(const TypeInfo& type) {
  const Any sample = LiveSample(type);
  Object::DestroyImmediate(Cast<Object>(sample.object()));
  return sample;
}

}  // namespace

Any LiveSample(const TypeInfo& type) {
  if (Any made = TryToMake(type); !made.is_null()) return made;
  // Reached for a class that cannot be made itself, such as an abstract base; the first derived
  // class that works stands in.
  for (const TypeInfo* derived : base::AllTypes()) {
    if (derived == &type || !derived->IsA(type)) continue;
    if (Any made = TryToMake(*derived); !made.is_null()) return made;
  }
  return {};
}

Any PlausibleValue(const base::Shape& shape) {
  const TypeInfo* const type = shape.type ? shape.type->info : nullptr;
  switch (shape.kind) {
    case ShapeKind::kBool:
      return true;
    case ShapeKind::kInt64:
    case ShapeKind::kUInt64:
      return std::int64_t{1};
    case ShapeKind::kString:
      return "a";
    case ShapeKind::kValue:
      return type ? FilledWith(*type, 1) : Any();
    case ShapeKind::kObject:
      return type ? LiveSample(*type) : Any();
    default:
      // Relies on the order of ShapeKind: remaining kinds up to kEnum get 1, later ones null.
      return shape.kind <= ShapeKind::kEnum ? Any(1) : Any();
  }
}

std::vector<Any> ExtremeValues(const base::Shape& shape) {
  using Int = std::numeric_limits<int>;
  using Long = std::numeric_limits<std::int64_t>;
  const TypeInfo* const type = shape.type ? shape.type->info : nullptr;
  switch (shape.kind) {
    case ShapeKind::kInt64:
    case ShapeKind::kUInt64:
      return {nullptr, std::int64_t{-1}, Long::min(), Long::max()};
    case ShapeKind::kFloat:
    case ShapeKind::kDouble:
      return {nullptr, -1, 1e-9, Int::min(), Int::max()};
    case ShapeKind::kString:
      // A byte that is invalid in UTF-8 with unclosed pattern and format characters, the lowest
      // 64-bit integer as text, and a very long word.
      return {nullptr, "\xff[%s{0}\\", "-9223372036854775808", std::string(5000, 'w')};
    case ShapeKind::kValue:
      return type ? ExtremeStructs(*type) : std::vector<Any>{nullptr};
    case ShapeKind::kObject:
      return {nullptr, type ? DestroyedSample(*type) : Any()};
    case ShapeKind::kAny:
      return {nullptr, Int::min(), "a", DestroyedSample(*TypeOf<GameObject>())};
    default:
      if (shape.kind == ShapeKind::kBool || shape.kind > ShapeKind::kEnum) return {nullptr};
      return {nullptr, -1, 1000, Int::min(), Int::max()};
  }
}

}  // namespace test
