/*
 * Gives objects their lifetime, their identity for handles and their run-time type. The first
 * handle to an object claims a slot from SlotTable, and FromId then compares generations in the
 * array that slots_ points to, so a handle can outlive its object without dangling. Dropping the
 * last reference runs Delete, which ends the handles before the destructor starts.
 */
#include "base/host_object.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include <cxxabi.h>

#include "base/any.h"
#include "base/error.h"
#include "base/immortal.h"
#include "base/object_heap.h"
#include "base/types/registry.h"
#include "base/types/type.h"

/// Hands out the slots that handles look objects up in. A slot's generation moves on each time it
/// is freed, which is what ends the handles to its last object.
class HostObject::SlotTable {
 public:
  static const Slot kNoObject;

  // Slot 0 is reserved, so an index of 0 can mark the end of the free list.
  base::ObjectId Claim(HostObject* object) {
    std::uint32_t index = first_free_;
    if (index != 0) {
      first_free_ = table_[index].next_free;
    } else {
      index = static_cast<std::uint32_t>(table_.size());
      table_.emplace_back();
      // Growing the vector may move it, and FromId reads through this pointer.
      slots_ = table_.data();
    }
    table_[index].object = object;
    return {index, table_[index].generation};
  }

  void Free(std::uint32_t index) {
    Slot& slot = table_[index];
    slot.object = nullptr;
    // A slot whose generation reaches the maximum is not reused: wrapping round to 0 would let its
    // oldest ids match again.
    if (++slot.generation == std::numeric_limits<std::uint32_t>::max()) return;  // Worn out.
    slot.next_free = std::exchange(first_free_, index);
  }

 private:
  std::vector<Slot> table_{kNoObject};
  std::uint32_t first_free_ = 0;
};

// Initialised at compile time, so an empty handle can be tested during static initialisation,
// before a slot has been claimed.
constinit const HostObject::Slot HostObject::SlotTable::kNoObject{};
constinit const HostObject::Slot* HostObject::slots_ = &SlotTable::kNoObject;

bool HostObject::Equals(const Any& other) const { return other.object() == this; }

bool HostObject::Equals(const Any& a, const Any& b) {
  return a.object() ? a.object()->Equals(b) : a == b;
}

int HostObject::GetHashCode() const {
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(this) / alignof(HostObject));
}

Ref<base::Type> HostObject::GetType() const { return base::Type::Of(type()); }

std::string HostObject::ToString() const { return TypeName(); }

bool HostObject::ReferenceEquals(const Any& a, const Any& b) {
  // Two values that hold no object are the same reference only if both are null.
  return a.object() ? a.object() == b.object() : a.is_null() && b.is_null();
}

HostObject::~HostObject() { MarkDestroyed(); }

std::string HostObject::TypeName() const {
  // For a class without a description, type() is that of a base, so the typeid differs and the
  // demangled name is used instead.
  if (type().kind == base::TypeKind::kValue || *type().native == typeid(*this)) {
    return type().full_name;
  }
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : typeid(*this).name();
}

void HostObject::MarkDestroyed() {
  destroyed_ = true;
  // Delete and then the destructor both come here. Exchanging the id for zero makes the second
  // call free nothing.
  if (id_.slot != 0) base::Immortal<SlotTable>().Free(std::exchange(id_, {}).slot);
}

const base::TypeInfo& HostObject::ResolveType() const {
  type_ = &base::FindTypeOf(*this);
  return *type_;
}

base::ObjectId HostObject::ClaimId() const {
  return id_ = base::Immortal<SlotTable>().Claim(const_cast<HostObject*>(this));
}

void* HostObject::operator new(std::size_t size) { return base::ObjectHeap::Allocate(size); }

void* HostObject::operator new(std::size_t size, std::align_val_t alignment) {
  return ::operator new(size, alignment);
}

void HostObject::operator delete(void* memory, std::size_t size) noexcept {
  base::ObjectHeap::Free(memory, size);
}

// The global sized forms are not declared where the compiler leaves sized deallocation off.
void HostObject::operator delete(void* memory, std::size_t /*size*/,
                                 std::align_val_t alignment) noexcept {
  ::operator delete(memory, alignment);
}

void HostObject::Delete() const {
  // Nobody may find the object through a handle and take a new reference while it comes apart.
  const_cast<HostObject*>(this)->MarkDestroyed();
  // A Ref taken and dropped during destruction now goes from 1 to 2 and back. From 0 it would
  // reach 0 again and delete twice.
  references_ = 1;
  delete this;
}

void base::FailEmptyReference() { Fail("The object is missing, or has been destroyed"); }
