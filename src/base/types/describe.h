#pragma once

#include <array>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "base/any.h"
#include "base/types/registry.h"

// What the files that tools/typegen writes are made of. The generator names the members; the
// templates here work out their shapes and make their invokers.

namespace base::describe {

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
constexpr bool kIsMap = false;
template <class T>
constexpr bool kIsMap<std::map<std::string, T>> = true;

template <class T>
constexpr bool kIsTemplateInstance = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsTemplateInstance<Template<Args...>> = true;

template <class T>
constexpr ShapeKind IntegerKind() {
  if (std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>) return ShapeKind::kChar;
  constexpr bool kSigned = std::is_signed_v<T>;
  if (sizeof(T) == 1) return kSigned ? ShapeKind::kInt8 : ShapeKind::kUInt8;
  if (sizeof(T) == 2) return kSigned ? ShapeKind::kInt16 : ShapeKind::kUInt16;
  if (sizeof(T) == 4) return kSigned ? ShapeKind::kInt32 : ShapeKind::kUInt32;
  return kSigned ? ShapeKind::kInt64 : ShapeKind::kUInt64;
}

template <class T>
struct ShapeOf;

template <class List>
constexpr Shape ListShape() {
  using Element = typename List::value_type;
  return {
      .kind = ShapeKind::kList,
      .element = &ShapeOf<Element>::kShape,
      .clear = [](void* list) { static_cast<List*>(list)->clear(); },
      .append =
          [](void* list, const std::string&, Shape::Visitor fill) {
            Element element{};
            fill(&element);
            static_cast<List*>(list)->push_back(std::move(element));
          },
      .for_each =
          []([[maybe_unused]] void* list, [[maybe_unused]] Shape::Visitor visit) {
            if constexpr (!std::is_same_v<Element, bool>) {  // Those have no addresses.
              for (Element& element : *static_cast<List*>(list)) visit(&element);
            }
          },
  };
}

template <class Map>
constexpr Shape MapShape() {
  return {
      .kind = ShapeKind::kMap,
      .element = &ShapeOf<typename Map::mapped_type>::kShape,
      .clear = [](void* map) { static_cast<Map*>(map)->clear(); },
      .append = [](void* map, const std::string& key,
                   Shape::Visitor fill) { fill(&(*static_cast<Map*>(map))[key]); },
      .for_each =
          [](void* map, Shape::Visitor visit) {
            for (auto& entry : *static_cast<Map*>(map)) visit(&entry.second);
          },
  };
}

template <class T>
constexpr Shape Classify() {
  if constexpr (std::is_same_v<T, bool>) {
    return {ShapeKind::kBool};
  } else if constexpr (std::is_enum_v<T>) {
    return {ShapeKind::kEnum, &type_id<T>};
  } else if constexpr (std::is_integral_v<T>) {
    return {IntegerKind<T>()};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {std::is_same_v<T, float> ? ShapeKind::kFloat : ShapeKind::kDouble};
  } else if constexpr (Text<T> || OptionalText<T>) {
    return {ShapeKind::kString};
  } else if constexpr (std::is_same_v<T, Any>) {
    return {ShapeKind::kAny};
  } else if constexpr (ObjectReference<T>) {
    return {ShapeKind::kObject, &type_id<typename ReferenceTraits<T>::Target>};
  } else if constexpr (std::is_base_of_v<HostObject, T>) {
    return {ShapeKind::kObject, &type_id<T>};
  } else if constexpr (Callback<T>) {
    return {ShapeKind::kDelegate};
  } else if constexpr (kIsList<T>) {
    return ListShape<T>();
  } else if constexpr (kIsMap<T>) {
    return MapShape<T>();
  } else if constexpr (kIsTemplateInstance<T>) {
    return {ShapeKind::kOpaque};
  } else {
    return {ShapeKind::kValue, &type_id<T>};
  }
}

template <class T>
struct ShapeOf {
  static constexpr Shape kShape = [] {
    Shape shape = Classify<T>();
    if constexpr (!std::is_base_of_v<HostObject, T> && !std::is_same_v<T, std::string_view>) {
      shape.load = [](const void* storage) { return Any(*static_cast<const T*>(storage)); };
      shape.store = [](void* storage, const Any& value) {
        *static_cast<T*>(storage) = value.As<T>();
      };
      shape.copy = [](void* to, const void* from) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
      };
    }
    return shape;
  }();
};

template <class T>
constexpr const Shape* ShapePointer() {
  if constexpr (std::is_void_v<T>) {
    return nullptr;
  } else {
    return &ShapeOf<std::remove_cvref_t<T>>::kShape;
  }
}

/// A non-const reference is an output, unless it is the way to ask for a live object.
template <class P>
constexpr bool kIsOutput =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> &&
    !std::is_base_of_v<HostObject, std::remove_cvref_t<P>>;

/// Lends a variable to a call, and leaves its final value in the argument.
template <class T>
class Output {
 public:
  explicit Output(Any& argument) : argument_(argument), value_(argument.As<T>()) {}
  ~Output() { argument_ = Any(std::move(value_)); }
  operator T&() { return value_; }

 private:
  Any& argument_;
  T value_;
};

template <class P>
decltype(auto) Pass(Any& argument) {
  if constexpr (kIsOutput<P>) {
    return Output<std::remove_cvref_t<P>>(argument);
  } else {
    return argument.As<std::remove_cvref_t<P>>();
  }
}

template <class C>
C& SelfOf(HostObject* self) {
  if constexpr (std::is_base_of_v<HostObject, C>) {
    return static_cast<C&>(*self);
  } else {
    return static_cast<Boxed<C>*>(self)->value;
  }
}

/// The parameters and the invoker of a function of class `C`, which is void for a static one.
template <class C, class R, class... P>
struct Signature {
  static constexpr bool kIsStatic = std::is_void_v<C>;
  static constexpr const Shape* kResult = ShapePointer<R>();
  static constexpr std::array<ParameterInfo, sizeof...(P)> kParameters{
      ParameterInfo{ShapePointer<P>(), kIsOutput<P>}...};

  template <auto kFunction, std::size_t... I>
  [[gnu::always_inline]] static R Call([[maybe_unused]] HostObject* self,
                                       [[maybe_unused]] Any* arguments, std::index_sequence<I...>) {
    if constexpr (kIsStatic) {
      return kFunction(Pass<P>(arguments[I])...);
    } else {
      return (SelfOf<C>(self).*kFunction)(Pass<P>(arguments[I])...);
    }
  }

  template <auto kFunction>
  static Any Invoke(HostObject* self, Any* arguments) {
    constexpr std::index_sequence_for<P...> kIndexes;
    if constexpr (std::is_void_v<R>) {
      Call<kFunction>(self, arguments, kIndexes);
      return {};
    } else if constexpr (std::is_base_of_v<HostObject, std::remove_cvref_t<R>>) {
      return Any(&Call<kFunction>(self, arguments, kIndexes));
    } else {
      return Any(Call<kFunction>(self, arguments, kIndexes));
    }
  }
};

template <class R, class... P>
Signature<void, R, P...> SignatureOf(R (*)(P...));
template <class C, class R, class... P>
Signature<C, R, P...> SignatureOf(R (C::*)(P...));
template <class C, class R, class... P>
Signature<C, R, P...> SignatureOf(R (C::*)(P...) const);

template <auto kFunction>
constexpr MethodInfo Method(const char* name, std::uint8_t flags,
                            const char* declared_spellings = nullptr) {
  using S = decltype(SignatureOf(kFunction));
  if (S::kIsStatic) flags |= MethodInfo::kStatic;
  return {
      name, flags, S::kParameters, S::kResult, &S::template Invoke<kFunction>, declared_spellings};
}

/// A constructor as a static function.
template <class C, class... P>
auto Construct(P... arguments) {
  if constexpr (std::is_base_of_v<HostObject, C>) {
    return MakeRef<C>(std::forward<P>(arguments)...);
  } else {
    return C(std::forward<P>(arguments)...);
  }
}

template <auto kMember, class C, class T>
constexpr FieldInfo FieldOf(const char* name, std::uint8_t flags, T C::*) {
  using Owner = std::conditional_t<std::is_base_of_v<HostObject, C>, HostObject, C>;
  if (std::is_same_v<Owner, C>) flags |= FieldInfo::kInValue;
  return {name, flags, ShapePointer<T>(), [](void* owner) -> void* {
            return const_cast<std::remove_const_t<T>*>(
                &(static_cast<C*>(static_cast<Owner*>(owner))->*kMember));
          }};
}

template <auto kVariable, class T>
constexpr FieldInfo FieldOf(const char* name, std::uint8_t flags, T*) {
  flags |= FieldInfo::kStatic;
  return {name, flags, ShapePointer<T>(),
          [](void*) -> void* { return const_cast<std::remove_const_t<T>*>(kVariable); }};
}

template <auto kField>
constexpr FieldInfo Field(const char* name, std::uint8_t flags) {
  return FieldOf<kField>(name, flags, kField);
}

/// TypeInfo::create. Private constructors count: this is compiled without access control.
template <class C>
constexpr auto Creator() -> Ref<HostObject> (*)() {
  if constexpr (!std::is_base_of_v<HostObject, C>) {
    return []() -> Ref<HostObject> { return MakeRef<Boxed<C>>(); };
  } else if constexpr (requires { new C(); }) {
    return []() -> Ref<HostObject> { return Ref<C>::Adopt(new C()); };
  } else {
    return nullptr;
  }
}

template <class C>
bool HasInstance(const HostObject* object) {
  return dynamic_cast<const C*>(object) != nullptr;
}

template <class... Ancestors>
constexpr TypeId* kLineage[] = {&type_id<Ancestors>...};

}  // namespace base::describe
