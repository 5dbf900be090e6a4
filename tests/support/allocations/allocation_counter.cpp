/*
 * Replaces the global operator new and delete so that every request through them raises a counter
 * of the calling thread, and measures a piece of work by how far that counter and the object
 * heap's have moved.
 */
#include "support/allocations/allocation_counter.h"

#include <cstdlib>
#include <new>

#include "base/object_heap.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc(0) may return null, which the throwing form would take for a lack of memory, so an
  // empty request asks for one byte.
  return std::malloc(size != 0 ? size : 1);
}

void* operator new(std::size_t size) {
  void* const memory = operator new(size, std::nothrow);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

std::size_t test::CountAllocations(base::FunctionRef<void()> work) {
  // Host objects come from their own heap, which counts them apart.
  const std::size_t before = allocations + base::ObjectHeap::allocations();
  work();
  return allocations + base::ObjectHeap::allocations() - before;
}
