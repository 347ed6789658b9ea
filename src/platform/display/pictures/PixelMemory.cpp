#include "platform/display/pictures/PixelMemory.h"

#include "platform/Threads.h"

#include <QThread>

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kestu::PixelMemory {

qsizetype pagesUp(qsizetype bytes) {
    return (bytes + Page - 1) / Page * Page;
}

qsizetype pagesDown(qsizetype bytes) {
    return std::max<qsizetype>(bytes, 0) / Page * Page;
}

qsizetype target(qsizetype wanted, qsizetype withLent, qsizetype lent, qsizetype fewest) {
    return std::max(std::min(wanted, fewest), std::min(wanted, withLent - lent));
}

void Ready::put(char* at, qsizetype size) {
    bytes += size;
    auto after = runs.lower_bound(at);
    if (after != runs.end() && at + size == after->first) {
        size += after->second;
        after = runs.erase(after);
    }
    if (after != runs.begin()) {
        const auto before = std::prev(after);
        if (before->first + before->second == at) {
            before->second += size;
            return;
        }
    }
    runs.emplace_hint(after, at, size);
}

std::vector<Pages> Ready::overflow(qsizetype most) {
    std::vector<Pages> gone;
    while (bytes > most && !runs.empty()) {
        const auto largest = std::ranges::max_element(runs, {}, [](const auto& each) { return each.second; });
        const qsizetype excess = pagesUp(bytes - most);
        if (largest->second <= excess) {
            gone.push_back({largest->first, largest->second});
            bytes -= largest->second;
            runs.erase(largest);
        } else {
            largest->second -= excess;
            gone.push_back({largest->first + largest->second, excess});
            bytes -= excess;
        }
    }
    return gone;
}

Ready::Taken Ready::take(qsizetype wanted) {
    auto best = runs.end();
    for (auto each = runs.begin(); each != runs.end(); ++each) {
        if (each->second >= wanted && (best == runs.end() || each->second < best->second))
            best = each;
    }
    if (best != runs.end()) {
        Pages whole{best->first, best->second};
        runs.erase(best);
        bytes -= whole.bytes;
        // What is left over stays ready, unless it is too small for any raster that comes here.
        if (whole.bytes - wanted >= LargeRaster) {
            put(whole.at + wanted, whole.bytes - wanted);
            whole.bytes = wanted;
        }
        return {.whole = whole};
    }
    // No run is large enough, so the largest are put together.
    Taken taken;
    for (qsizetype missing = wanted; missing > 0 && !runs.empty();) {
        const auto largest = std::ranges::max_element(runs, {}, [](const auto& each) { return each.second; });
        const auto [at, length] = *largest;
        runs.erase(largest);
        const qsizetype used = std::min(length, missing);
        if (used < length)
            runs.emplace(at + used, length - used);
        taken.gathered.push_back({at, used});
        bytes -= used;
        missing -= used;
    }
    return taken;
}

namespace {

struct Reserve {
    std::mutex lock;
    std::condition_variable settled;
    Ready ready;
    std::unordered_map<const void*, qsizetype> lent;
    qsizetype lentBytes = 0;
    qsizetype wanted = 0;
    qsizetype withLent = std::numeric_limits<qsizetype>::max();
    qsizetype fewest = 0;
    bool filling = false;
};

/// Under the lock: what the reserve holds at most now.
qsizetype target(const Reserve& kept) {
    return PixelMemory::target(kept.wanted, kept.withLent, kept.lentBytes, kept.fewest);
}

Reserve& reserve() {
    static auto* const kept = new Reserve;
    return *kept;
}

char* mapPages(qsizetype bytes, bool touched) {
    void* const at =
        mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED)
        return nullptr;
    // Touched one page at a time rather than all at once by the system, which would hold up every other thread that
    // maps or unmaps memory meanwhile.
    auto* const pages = static_cast<char*>(at);
    for (qsizetype page = 0; touched && page < bytes; page += Page)
        *static_cast<volatile char*>(pages + page) = 0;
    return pages;
}

void unmap(const std::vector<Pages>& pages) {
    for (const auto& [at, bytes] : pages)
        munmap(at, static_cast<std::size_t>(bytes));
}

/// Under the lock: what goes back to the system so that the reserve holds what it wants.
std::vector<Pages> overflow(Reserve& kept) {
    return kept.ready.overflow(target(kept));
}

void giveBack(void* pixels) {
    Reserve& kept = reserve();
    std::vector<Pages> gone;
    {
        const std::scoped_lock held(kept.lock);
        const auto found = kept.lent.find(pixels);
        const qsizetype bytes = found->second;
        kept.lent.erase(found);
        kept.lentBytes -= bytes;
        kept.ready.put(static_cast<char*>(pixels), bytes);
        gone = overflow(kept);
    }
    unmap(gone);
}

/// Fresh pages with the ready runs moved to their front, in their place, which the system does without touching or
/// copying them; what they do not cover is faulted in as it is written.
char* gather(qsizetype bytes, const std::vector<Pages>& runs) {
    char* const made = mapPages(bytes, false);
    qsizetype at = 0;
    for (const auto& [from, length] : runs) {
        if (!made || mremap(from, static_cast<std::size_t>(length), static_cast<std::size_t>(length),
                            MREMAP_MAYMOVE | MREMAP_FIXED, made + at) == MAP_FAILED)
            munmap(from, static_cast<std::size_t>(length));
        at += length;
    }
    return made;
}

/// Pages for so many bytes, ready ones where there are any; null if the system has none.
Pages take(qsizetype bytes) {
    Reserve& kept = reserve();
    Ready::Taken taken;
    {
        const std::scoped_lock held(kept.lock);
        taken = kept.ready.take(bytes);
        if (taken.whole) {
            kept.lent.emplace(taken.whole->at, taken.whole->bytes);
            kept.lentBytes += taken.whole->bytes;
            return *taken.whole;
        }
    }
    char* const fresh = taken.gathered.empty() ? mapPages(bytes, false) : gather(bytes, taken.gathered);
    if (!fresh)
        return {nullptr, 0};
    const std::scoped_lock held(kept.lock);
    kept.lent.emplace(fresh, bytes);
    kept.lentBytes += bytes;
    return {fresh, bytes};
}

/// On the filler's thread, which touches pages while nothing else wants the processor.
void fill() {
    Reserve& kept = reserve();
    std::unique_lock held(kept.lock);
    for (qsizetype missing; (missing = pagesDown(target(kept) - kept.ready.bytes)) >= LargeRaster;) {
        held.unlock();
        char* const touched = mapPages(missing, true);
        held.lock();
        if (!touched)
            break;
        kept.ready.put(touched, missing);
        const std::vector<Pages> gone = overflow(kept);
        held.unlock();
        unmap(gone);
        held.lock();
    }
    kept.filling = false;
    kept.settled.notify_all();
}

} // namespace

QImage image(QSize size, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth == 0)
        return {};
    const qsizetype line = (qsizetype{size.width()} * depth + 31) / 32 * 4;
    const qsizetype bytes = line * size.height();
    if (bytes < LargeRaster || line > std::numeric_limits<int>::max())
        return QImage(size, format);
    const Pages pages = take(pagesUp(bytes));
    if (!pages.at)
        return QImage(size, format);
    return QImage(reinterpret_cast<uchar*>(pages.at), size.width(), size.height(), line, format, giveBack, pages.at);
}

void keepReady(qsizetype bytes, qsizetype withLent, qsizetype fewest) {
    Reserve& kept = reserve();
    std::vector<Pages> gone;
    {
        const std::scoped_lock held(kept.lock);
        kept.wanted = pagesDown(bytes);
        kept.withLent = withLent;
        kept.fewest = fewest;
        gone = overflow(kept);
        if (!kept.filling && target(kept) - kept.ready.bytes >= LargeRaster) {
            kept.filling = true;
            Threads::run(Threads::Pool::PageFiller, fill);
        }
    }
    unmap(gone);
}

qsizetype readyBytes() {
    Reserve& kept = reserve();
    const std::scoped_lock held(kept.lock);
    return kept.ready.bytes;
}

qsizetype lentBytes() {
    Reserve& kept = reserve();
    const std::scoped_lock held(kept.lock);
    return kept.lentBytes;
}

void keepMemoryCompact() {
    // Eight heaps for the thirty-odd threads. With two, the main thread shared its heap with half the painters, glyph
    // drawers and unpackers of a screen's first opening, and waited on its lock for a third of that opening; eight
    // hold some 10 MB more of freed memory at the peak of an hour's play.
    mallopt(M_ARENA_MAX, 8);
    mallopt(M_MMAP_THRESHOLD, LargeRaster);
    mallopt(M_TRIM_THRESHOLD, 4 * LargeRaster);
}

void settle() {
    Reserve& kept = reserve();
    std::unique_lock held(kept.lock);
    kept.settled.wait(held, [&] { return !kept.filling; });
}

} // namespace kestu::PixelMemory
