#pragma once

#include <cstdint>

// Counts the heap allocations of the whole benchmark program (it replaces the global operator
// new), so a benchmark can report how many one iteration makes.
class AllocationCounter {
public:
    // Allocations on this thread since it started.
    static std::uint64_t Count();
    // Blocks freed on this thread since it started.
    static std::uint64_t Frees();
};
