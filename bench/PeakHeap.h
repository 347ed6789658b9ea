#pragma once

#include <cstddef>

namespace kestu {

/// The most that the process has held on its heap, counted at every allocation, beyond what it held when counting
/// started. Only the benchmark counts, and only between the start and the stop: it replaces the allocator's entry
/// points.
void startCountingHeap();
std::size_t peakHeapGrowth();
void stopCountingHeap();

} // namespace kestu
