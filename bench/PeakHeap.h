#pragma once

#include <cstddef>

namespace kestu {

/// The bytes that the process holds on its heap, counted at every allocation, and the most it has held since the last
/// `resetPeakHeap`. Only the benchmark counts: it replaces the allocator's entry points.
std::size_t heapNow();
std::size_t peakHeap();
void resetPeakHeap();

} // namespace kestu
