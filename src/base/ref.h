#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "base/handle.h"
#include "base/host_object.h"

/// Shares the ownership of an asset or a plain host object. It tests false when empty and once the
/// object is destroyed; going through it then throws.
///
/// `T` need only be declared until the reference is dereferenced.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Retain(object); }
  Ref(const Ref& other) { Retain(other.object_); }
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <std::derived_from<T> U>
  Ref(Ref<U> other) : object_(std::exchange(other.object_, nullptr)) {}
  template <std::derived_from<T> U>
  Ref(Handle<U> handle) {
    Retain(handle.untyped());
  }

  ~Ref() {
    if (object_) object_->RemoveReference();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  /// Takes over the reference that a new object starts with.
  static Ref Adopt(T* object) {
    Ref ref;
    ref.object_ = object;
    return ref;
  }

  /// A reference to an object that the caller knows to be a `T`, or null.
  static Ref Unchecked(HostObject* object) {
    Ref ref;
    ref.Retain(object);
    return ref;
  }

  /// Null when empty or destroyed.
  T* get() const { return static_cast<T*>(untyped()); }
  HostObject* untyped() const { return object_ && !object_->is_destroyed() ? object_ : nullptr; }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* const object = get();
    if (!object) base::FailEmptyReference();
    return object;
  }

  explicit operator bool() const { return untyped() != nullptr; }

  /// References to destroyed objects equal null, and each other.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return untyped() == other.untyped();
  }
  bool operator==(const HostObject* object) const { return untyped() == object; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  friend class Ref;

  void Retain(HostObject* object) {
    object_ = object;
    if (object) object->AddReference();
  }

  HostObject* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

/// Points back to an object that Refs own. Unlike a scene object, that one can go at any moment,
/// so it is used through Lock.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(T* object) : handle_(object) {}
  WeakRef(const Ref<T>& owner) : handle_(Handle<T>::Unchecked(owner.untyped())) {}

  /// See Handle::Unchecked.
  static WeakRef Unchecked(HostObject* object) { return Ref<T>::Unchecked(object); }

  /// Empty once the object is gone.
  Ref<T> Lock() const { return Ref<T>::Unchecked(untyped()); }
  HostObject* untyped() const { return handle_.untyped(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle<T> handle_;
};
