#include "platform/Threads.h"

#include <QThreadPool>

#include <algorithm>
#include <array>
#include <utility>

namespace kestu::Threads {
namespace {

int cores() {
    return QThread::idealThreadCount();
}

/// A pool's row.
struct PoolRow {
    const char* name;
    int threads;
    QThread::Priority priority;

    /// A thread that ends while the leak checker reads the stacks can fail the check, so these wait for good.
    bool keepsThreads;
};

/// The one table of the pools and threads. Painting comes first: a frame's rasters and letters take half the cores
/// at most, since drawings are unpacked and files decoded meanwhile, and with a helper for every core threads were put
/// aside in the middle of a raster while others waited for it. What nothing waits for runs at the lowest priority.
PoolRow rowOf(Pool pool) {
    switch (pool) {
    // Each piece of work may hold a whole decoded sheet, so a few workers keep the memory low and are enough.
    case Pool::Workers: return {"workers", std::clamp(cores() / 2, 2, 4), QThread::InheritPriority, true};
    case Pool::Rasterisers: return {"rasterisers", cores(), QThread::InheritPriority, false};
    case Pool::Painters: return {"painters", std::clamp(cores() / 2, 1, 7), QThread::InheritPriority, true};
    // Few, and apart from Qt's pool, so that the screen that is being built and the rasters of the frame keep theirs.
    case Pool::Unpackers: return {"unpackers", std::clamp(cores() / 2, 1, 4), QThread::InheritPriority, false};
    case Pool::PageFiller: return {"page filler", 1, QThread::IdlePriority, false};
    }
    return {};
}

int helpersOf(Share share) {
    switch (share) {
    case Share::FrameRasters: return std::max(1, cores() / 2);
    case Share::Letters: return 6;
    case Share::Tiles: return rowOf(Pool::Painters).threads;
    case Share::Bands: return rowOf(Pool::Unpackers).threads;
    }
    return 0;
}

std::pair<const char*, QThread::Priority> rowOf(Thread thread) {
    switch (thread) {
    case Thread::Network: return {"network", QThread::InheritPriority};
    case Thread::DrawingsAhead: return {"drawings ahead", QThread::IdlePriority};
    case Thread::KeyStore: return {"key store", QThread::InheritPriority};
    }
    return {};
}

QThreadPool* made(Pool pool) {
    const PoolRow row = rowOf(pool);
    QThreadPool* const made = pool == Pool::Rasterisers ? QThreadPool::globalInstance() : new QThreadPool;
    made->setObjectName(row.name);
    made->setMaxThreadCount(row.threads);
    made->setThreadPriority(row.priority);
    if (row.keepsThreads)
        made->setExpiryTimeout(-1);
    return made;
}

} // namespace

QThreadPool& pool(Pool pool) {
    static const auto pools = [] {
        std::array<QThreadPool*, 5> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = made(static_cast<Pool>(i));
        return all;
    }();
    return *pools.at(static_cast<std::size_t>(pool));
}

int mostHelpers(Share share) {
    return helpersOf(share);
}

int rank(Order order) {
    return order == Order::Paint ? 1 : 0;
}

QThread::Priority priority(Thread thread) {
    return rowOf(thread).second;
}

QString name(Thread thread) {
    return QString::fromLatin1(rowOf(thread).first);
}

QThread* start(Thread thread, std::function<void()> run) {
    QThread* const started = QThread::create(std::move(run));
    started->setObjectName(name(thread));
    started->start(priority(thread));
    return started;
}

} // namespace kestu::Threads
