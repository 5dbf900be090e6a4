#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "base/host_object.h"

/// Points to an object without owning it, and tests false once the object is destroyed. Going
/// through an empty handle throws.
///
/// This is how everything but the scene holds game objects and components. `T` need only be
/// declared until the handle is dereferenced.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? object->object_id() : base::ObjectId{}) {}
  template <std::derived_from<T> U>
  Handle(Handle<U> other) : id_(other.id_) {}
  template <std::derived_from<T> U>
  Handle(const Ref<U>& owner) : Handle(owner.get()) {}

  /// A handle to an object that the caller knows to be a `T`, or null.
  static Handle Unchecked(const HostObject* object) {
    Handle handle;
    if (object) handle.id_ = object->object_id();
    return handle;
  }

  /// Null when empty. The memory of a scene object lasts to the end of the frame.
  T* get() const { return static_cast<T*>(untyped()); }
  HostObject* untyped() const { return HostObject::FromId(id_); }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* const object = get();
    if (!object) base::FailEmptyReference();
    return object;
  }

  explicit operator bool() const { return untyped() != nullptr; }

  /// Handles to destroyed objects equal null, and each other.
  template <class U>
  bool operator==(Handle<U> other) const {
    return untyped() == other.untyped();
  }
  bool operator==(const HostObject* object) const { return untyped() == object; }
  bool operator==(std::nullptr_t) const { return !*this; }

  /// Unlike the handle's equality this outlasts the object, so it is the key to use in maps.
  base::ObjectId id() const { return id_; }

 private:
  template <class U>
  friend class Handle;

  base::ObjectId id_;
};

template <>
struct std::hash<base::ObjectId> {
  std::size_t operator()(base::ObjectId id) const { return id.slot; }
};
