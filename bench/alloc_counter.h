#pragma once

#include <cstdint>

// Heap allocations made by this process so far (every operator new of the benchmark program).
std::uint64_t AllocationCount();
