#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "base/types/annotations.h"

// The vocabulary of the object model is in the global namespace, since every header speaks it.
class Any;
template <class T>
class Ref;

namespace base {

class Type;
struct TypeInfo;

/// Names an object without owning it. All zero names none.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

}  // namespace base

/// The root of every class that a Ref, a Handle or a script can point to.
///
/// Make one with MakeRef; it is deleted with its last Ref. Objects belong to the main thread:
/// neither their counts nor their handles are synchronised.
class HostObject {
 public:
  virtual bool Equals(const Any& other) const;
  static bool Equals(const Any& a, const Any& b);
  virtual int GetHashCode() const;
  Ref<base::Type> GetType() const;
  virtual std::string ToString() const;
  static bool ReferenceEquals(const Any& a, const Any& b);

  SK_HOST_SECTION;

  virtual ~HostObject();
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  /// Host objects live in their own heap, where those made together lie together: see
  /// base/object_heap.h. Over-aligned classes go to the general heap.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* memory, std::size_t size) noexcept;
  static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

  /// The exact class, or the nearest base that has a description. Not for use in constructors.
  const base::TypeInfo& type() const { return type_ ? *type_ : ResolveType(); }

  /// The full name of the exact class, described or not.
  std::string TypeName() const;

  /// A destroyed object may still have owners, but every reference to it tests false.
  bool is_destroyed() const { return destroyed_; }

  // For Ref and Handle, and for holders that cannot be one, such as a script's userdata.
  void AddReference() const { ++references_; }
  void RemoveReference() const {
    if (--references_ == 0) Delete();
  }
  std::uint32_t reference_count() const { return references_; }
  base::ObjectId object_id() const { return id_.slot != 0 || destroyed_ ? id_ : ClaimId(); }
  static HostObject* FromId(base::ObjectId id) {
    const Slot& slot = slots_[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 protected:
  HostObject() = default;
  explicit HostObject(const base::TypeInfo* type) : type_(type) {}

  /// Turns every Handle, WeakRef and Ref to this object false, for good.
  void MarkDestroyed();

 private:
  struct Slot {
    HostObject* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t next_free = 0;
  };
  class SlotTable;

  const base::TypeInfo& ResolveType() const;
  base::ObjectId ClaimId() const;
  void Delete() const;

  static const Slot* slots_;  // Slot 0 is always empty.

  mutable const base::TypeInfo* type_ = nullptr;
  mutable base::ObjectId id_;             // Claimed by the first handle.
  mutable std::uint32_t references_ = 1;  // The maker's, so that a constructor may lend `this`.
  bool destroyed_ = false;
};

namespace base {

/// Throws the Error for going through an empty Ref or Handle.
[[noreturn]] void FailEmptyReference();

}  // namespace base
