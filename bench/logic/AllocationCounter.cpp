/*
 * Replaces the global operator new and delete so that heap requests and releases raise per-thread
 * totals. The new forms go through Allocate or AllocateAligned and the delete forms end in Free.
 * The totals are not reset, so a caller takes a reading before and after and subtracts.
 */
#include "bench/logic/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so counting costs a plain increment; benchmarks run on one thread.
thread_local std::uint64_t allocations = 0;
// Raised on the thread that frees, which need not be the one that allocated.
thread_local std::uint64_t frees = 0;

void Free(void* memory) noexcept
{
    // Deleting null is legal and releases nothing, so it is not counted.
    if (memory != nullptr)
        ++frees;
    std::free(memory);
}

void* Allocate(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a real pointer for size zero.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    ++allocations;
    // For example, 100 bytes at alignment 64 become 163 / 64 * 64 = 128.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

std::uint64_t AllocationCounter::Count() { return allocations; }

std::uint64_t AllocationCounter::Frees() { return frees; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }
