#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "base/types/type_info.h"

namespace base {

/// Holds a copy of a value or a collection, so that it can go wherever an object can.
/// The type() of a box is that of the value in it.
class SK_HOST_ONLY Box : public HostObject {
 public:
  virtual void* data() = 0;

 protected:
  using HostObject::HostObject;
};

template <class T>
class Boxed;

/// The `T` in a box, or null when the object is anything else.
template <class T>
T* Unbox(HostObject* object) {
  if (!object) return nullptr;
  const TypeInfo* type = TypeOf<T>();
  const bool holds = type ? &object->type() == type : typeid(*object) == typeid(Boxed<T>);
  return holds ? &static_cast<Boxed<T>*>(object)->value : nullptr;
}

/// HostObject's members answer for the value, as far as it has its own.
template <class T>
class Boxed final : public Box {
 public:
  explicit Boxed(T boxed = T()) : Box(TypeOf<T>()), value(std::move(boxed)) {}

  void* data() override { return &value; }

  bool Equals(const Any& other) const override {
    if constexpr (requires { static_cast<bool (T::*)(const Any&) const>(&T::Equals); }) {
      return value.Equals(other);
    } else {
      return Box::Equals(other);
    }
  }

  int GetHashCode() const override {
    if constexpr (requires { value.GetHashCode(); }) {
      return value.GetHashCode();
    } else {
      return Box::GetHashCode();
    }
  }

  std::string ToString() const override {
    if constexpr (requires { value.ToString(); }) {
      return value.ToString();
    } else {
      return Box::ToString();
    }
  }

  T value;
};

}  // namespace base
