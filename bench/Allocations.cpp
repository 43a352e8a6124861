// Replaces the global allocator with one that counts.
#include <cstdlib>
#include <new>

#include "bench/Bench.h"

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

std::uint64_t cardhall::bench::countAllocations() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
