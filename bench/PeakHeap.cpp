#include "PeakHeap.h"

#include <malloc.h>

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

std::atomic<std::size_t> now{0};
std::atomic<std::size_t> peak{0};

void* counted(void* memory) {
    if (memory) {
        const std::size_t held = now += malloc_usable_size(memory);
        for (std::size_t last = peak; held > last && !peak.compare_exchange_weak(last, held);) {
        }
    }
    return memory;
}

void uncount(void* memory) {
    if (memory)
        now -= malloc_usable_size(memory);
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

std::size_t heapNow() {
    return now;
}

std::size_t peakHeap() {
    return peak;
}

void resetPeakHeap() {
    peak = now.load();
}

} // namespace kestu
