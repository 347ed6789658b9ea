#include "PeakHeap.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>

// The C library's own allocator, under the names that it keeps for those who wrap it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {

// Counted only while asked: a count that every thread changed at every allocation made the threads wait for one
// another wherever they allocated at once, and slowed all else that the benchmark measures.
std::atomic<bool> counting{false};
std::atomic<std::ptrdiff_t> now{0};
std::atomic<std::ptrdiff_t> peak{0};

void* counted(void* memory) {
    if (memory && counting.load(std::memory_order_relaxed)) {
        const std::ptrdiff_t held = now += static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
        for (std::ptrdiff_t last = peak; held > last && !peak.compare_exchange_weak(last, held);) {
        }
    }
    return memory;
}

void uncount(void* memory) {
    if (memory && counting.load(std::memory_order_relaxed))
        now -= static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
}

} // namespace

extern "C" {

void* malloc(std::size_t size) {
    return counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    return counted(__libc_calloc(count, size));
}

void* realloc(void* memory, std::size_t size) {
    uncount(memory);
    void* moved = __libc_realloc(memory, size);
    if (!moved && size > 0)
        return counted(memory), nullptr;
    return counted(moved);
}

void free(void* memory) {
    uncount(memory);
    __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    void* aligned = counted(__libc_memalign(alignment, size));
    if (!aligned)
        return ENOMEM;
    *memory = aligned;
    return 0;
}

void* valloc(std::size_t size) {
    return counted(__libc_memalign(4096, size));
}

void* pvalloc(std::size_t size) {
    return counted(__libc_memalign(4096, (size + 4095) & ~std::size_t{4095}));
}
}

namespace kestu {

void startCountingHeap() {
    counting = false;
    now = 0;
    peak = 0;
    counting = true;
}

std::size_t peakHeapGrowth() {
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(peak, 0));
}

void stopCountingHeap() {
    counting = false;
}

} // namespace kestu
