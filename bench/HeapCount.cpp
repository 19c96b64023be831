// Every form of operator new counts itself, then allocates as the standard
// library's would; every form of operator delete frees to match.

#include "HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because threads may allocate at once. Its constant initial value is in place before
// constructors of other globals run, so their allocations count too.
std::atomic<uint64_t> g_Allocations{0};

void* Allocate(std::size_t a_size) {
  // Counted ahead of the loop, so retries add nothing and a request that fails still counts as
  // one. Relaxed order is enough, as no other data is published through the total.
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  for (;;) {
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* p = std::malloc(a_size ? a_size : 1)) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    // The handler may free some memory, so the request is tried again until it succeeds, the
    // handler throws or no handler is set.
    handler();
  }
}

void* AllocateAligned(std::size_t a_size, std::align_val_t a_align) {
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t align = static_cast<std::size_t>(a_align);
  // Rounded up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at alignment 32
  // become 71 / 32 * 32 = 64.
  const std::size_t size = ((a_size ? a_size : 1) + align - 1) / align * align;
  for (;;) {
    if (void* p = std::aligned_alloc(align, size)) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

namespace heapcount {
uint64_t Allocations() {
  return g_Allocations.load(std::memory_order_relaxed);
}
}  // namespace heapcount

void* operator new(std::size_t a_size) {
  return Allocate(a_size);
}
void* operator new[](std::size_t a_size) {
  return Allocate(a_size);
}
void* operator new(std::size_t a_size, std::align_val_t a_align) {
  return AllocateAligned(a_size, a_align);
}
void* operator new[](std::size_t a_size, std::align_val_t a_align) {
  return AllocateAligned(a_size, a_align);
}
void* operator new(std::size_t a_size, const std::nothrow_t&) noexcept {
  try {
    // A throw leaving this noexcept function would end the program, so bad_alloc and whatever a
    // handler throws become null.
    return Allocate(a_size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t a_size, const std::nothrow_t& a_tag) noexcept {
  // Forwards to the single-object form, which does the counting, so one array request adds one.
  return operator new(a_size, a_tag);
}
void* operator new(std::size_t a_size, std::align_val_t a_align, const std::nothrow_t&) noexcept {
  try {
    return AllocateAligned(a_size, a_align);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t a_size, std::align_val_t a_align,
                     const std::nothrow_t& a_tag) noexcept {
  return operator new(a_size, a_align, a_tag);
}

// Memory from malloc and aligned_alloc alike goes back through free, so the delete forms ignore
// size and alignment. The total is not lowered.
void operator delete(void* a_p) noexcept {
  std::free(a_p);
}
void operator delete[](void* a_p) noexcept {
  std::free(a_p);
}
void operator delete(void* a_p, std::size_t) noexcept {
  std::free(a_p);
}
void operator delete[](void* a_p, std::size_t) noexcept {
  std::free(a_p);
}
void operator delete(void* a_p, std::align_val_t) noexcept {
  std::free(a_p);
}
void operator delete[](void* a_p, std::align_val_t) noexcept {
  std::free(a_p);
}
void operator delete(void* a_p, std::size_t, std::align_val_t) noexcept {
  std::free(a_p);
}
void operator delete[](void* a_p, std::size_t, std::align_val_t) noexcept {
  std::free(a_p);
}
// The nothrow forms of delete run when a constructor throws after a nothrow new.
void operator delete(void* a_p, const std::nothrow_t&) noexcept {
  std::free(a_p);
}
void operator delete[](void* a_p, const std::nothrow_t&) noexcept {
  std::free(a_p);
}
void operator delete(void* a_p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(a_p);
}
void operator delete[](void* a_p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(a_p);
}
