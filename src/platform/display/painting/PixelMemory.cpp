#include "platform/display/painting/PixelMemory.h"

#include <QThread>
#include <QThreadPool>

#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kestu::PixelMemory {
namespace {

constexpr qsizetype Page = 4096;

qsizetype pagesUp(qsizetype bytes) {
    return (bytes + Page - 1) / Page * Page;
}

qsizetype pagesDown(qsizetype bytes) {
    return std::max<qsizetype>(bytes, 0) / Page * Page;
}

struct Pages {
    char* at;
    qsizetype bytes;
};

struct Reserve {
    std::mutex lock;
    std::condition_variable settled;
    /// By address, so that neighbours join into one run that a larger raster can take.
    std::map<char*, qsizetype> ready;
    std::unordered_map<const void*, qsizetype> lent;
    qsizetype readyBytes = 0;
    qsizetype lentBytes = 0;
    qsizetype wanted = 0;
    qsizetype withLent = std::numeric_limits<qsizetype>::max();
    bool filling = false;
};

/// Under the lock: what the reserve holds at most now.
qsizetype target(const Reserve& kept) {
    // At least as many pages as a frame's rasters take and give back from one frame to the next.
    constexpr qsizetype FewReady = qsizetype{4} << 20;
    return std::max(std::min(kept.wanted, FewReady), std::min(kept.wanted, kept.withLent - kept.lentBytes));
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

/// Under the lock.
void putReady(Reserve& kept, char* at, qsizetype bytes) {
    kept.readyBytes += bytes;
    auto after = kept.ready.lower_bound(at);
    if (after != kept.ready.end() && at + bytes == after->first) {
        bytes += after->second;
        after = kept.ready.erase(after);
    }
    if (after != kept.ready.begin()) {
        const auto before = std::prev(after);
        if (before->first + before->second == at) {
            before->second += bytes;
            return;
        }
    }
    kept.ready.emplace_hint(after, at, bytes);
}

/// Under the lock: what goes back to the system, the largest runs first, so that the reserve holds what it wants.
std::vector<Pages> overflow(Reserve& kept) {
    std::vector<Pages> gone;
    const qsizetype most = target(kept);
    while (kept.readyBytes > most && !kept.ready.empty()) {
        const auto largest = std::ranges::max_element(kept.ready, {}, [](const auto& each) { return each.second; });
        const qsizetype excess = pagesUp(kept.readyBytes - most);
        if (largest->second <= excess) {
            gone.push_back({largest->first, largest->second});
            kept.readyBytes -= largest->second;
            kept.ready.erase(largest);
        } else {
            largest->second -= excess;
            gone.push_back({largest->first + largest->second, excess});
            kept.readyBytes -= excess;
        }
    }
    return gone;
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
        putReady(kept, static_cast<char*>(pixels), bytes);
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
    std::vector<Pages> runs;
    {
        const std::scoped_lock held(kept.lock);
        auto best = kept.ready.end();
        for (auto each = kept.ready.begin(); each != kept.ready.end(); ++each) {
            if (each->second >= bytes && (best == kept.ready.end() || each->second < best->second))
                best = each;
        }
        if (best != kept.ready.end()) {
            Pages taken{best->first, best->second};
            kept.ready.erase(best);
            kept.readyBytes -= taken.bytes;
            // What is left over stays ready, unless it is too small for any raster that comes here.
            if (taken.bytes - bytes >= LargeRaster) {
                putReady(kept, taken.at + bytes, taken.bytes - bytes);
                taken.bytes = bytes;
            }
            kept.lent.emplace(taken.at, taken.bytes);
            kept.lentBytes += taken.bytes;
            return taken;
        }
        // No run is large enough, so the largest are put together.
        for (qsizetype missing = bytes; missing > 0 && !kept.ready.empty();) {
            const auto largest = std::ranges::max_element(kept.ready, {}, [](const auto& each) { return each.second; });
            const auto [at, length] = *largest;
            kept.ready.erase(largest);
            const qsizetype used = std::min(length, missing);
            if (used < length)
                kept.ready.emplace(at + used, length - used);
            runs.push_back({at, used});
            kept.readyBytes -= used;
            missing -= used;
        }
    }
    char* const fresh = runs.empty() ? mapPages(bytes, false) : gather(bytes, runs);
    if (!fresh)
        return {nullptr, 0};
    const std::scoped_lock held(kept.lock);
    kept.lent.emplace(fresh, bytes);
    kept.lentBytes += bytes;
    return {fresh, bytes};
}

/// On the filler's thread, which touches pages while nothing else wants the processor.
void fill() {
    QThread::currentThread()->setPriority(QThread::IdlePriority);
    Reserve& kept = reserve();
    std::unique_lock held(kept.lock);
    for (qsizetype missing; (missing = pagesDown(target(kept) - kept.readyBytes)) >= LargeRaster;) {
        held.unlock();
        char* const touched = mapPages(missing, true);
        held.lock();
        if (!touched)
            break;
        putReady(kept, touched, missing);
        const std::vector<Pages> gone = overflow(kept);
        held.unlock();
        unmap(gone);
        held.lock();
    }
    kept.filling = false;
    kept.settled.notify_all();
}

QThreadPool& filler() {
    static auto* const pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(1);
        return made;
    }();
    return *pool;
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

void keepReady(qsizetype bytes, qsizetype withLent) {
    Reserve& kept = reserve();
    std::vector<Pages> gone;
    {
        const std::scoped_lock held(kept.lock);
        kept.wanted = pagesDown(bytes);
        kept.withLent = withLent;
        gone = overflow(kept);
        if (!kept.filling && target(kept) - kept.readyBytes >= LargeRaster) {
            kept.filling = true;
            filler().start(fill);
        }
    }
    unmap(gone);
}

qsizetype readyBytes() {
    Reserve& kept = reserve();
    const std::scoped_lock held(kept.lock);
    return kept.readyBytes;
}

qsizetype lentBytes() {
    Reserve& kept = reserve();
    const std::scoped_lock held(kept.lock);
    return kept.lentBytes;
}

void settle() {
    Reserve& kept = reserve();
    std::unique_lock held(kept.lock);
    kept.settled.wait(held, [&] { return !kept.filling; });
}

} // namespace kestu::PixelMemory
