#include "platform/Threads.h"

#include <QThreadPool>

#include <algorithm>
#include <array>
#include <utility>

namespace kestu::Threads {
namespace {

/// A row of the table: a pool, or a thread of its own.
struct Row {
    const char* name;
    int threads;
    QThread::Priority priority;

    /// A thread that ends while the leak checker reads the stacks can fail the check, so these wait for good.
    bool keepsThreads;
};

/// The one table of the pools and threads, the pools first in the order of `Pool`, then the threads in that of
/// `Thread`. What nothing waits for runs at the lowest priority; a frame's work at the normal one, and before work
/// ahead in a pool that they share (`rank`).
const std::array<Row, 8>& table() {
    const int cores = QThread::idealThreadCount();
    static const std::array<Row, 8> rows{{
        // Each piece of work may hold a whole decoded sheet, so a few workers keep the memory low and are enough.
        {"workers", std::clamp(cores / 2, 2, 4), QThread::InheritPriority, true},
        {"rasterisers", cores, QThread::InheritPriority, false},
        {"painters", std::clamp(cores / 2, 1, 7), QThread::InheritPriority, true},
        // Few, and apart from Qt's pool, so that the screen being built and the rasters of the frame keep theirs.
        {"unpackers", std::clamp(cores / 2, 1, 4), QThread::InheritPriority, false},
        {"page filler", 1, QThread::IdlePriority, false},
        {"network", 1, QThread::InheritPriority, false},
        {"drawings ahead", 1, QThread::IdlePriority, false},
        {"key store", 1, QThread::InheritPriority, false},
    }};
    return rows;
}

const Row& rowOf(Pool pool) {
    return table().at(static_cast<std::size_t>(pool));
}

const Row& rowOf(Thread thread) {
    return table().at(5 + static_cast<std::size_t>(thread));
}

/// What one piece of work may take of its pool. A frame's rasters and letters take half the cores at most, since
/// drawings are unpacked and files decoded meanwhile: with a helper for every core, threads were put aside in the
/// middle of a raster while others waited for it.
int helpersOf(Share share) {
    switch (share) {
    case Share::FrameRasters: return std::max(1, QThread::idealThreadCount() / 2);
    case Share::Letters: return 6;
    case Share::Tiles: return rowOf(Pool::Painters).threads;
    case Share::Bands: return rowOf(Pool::Unpackers).threads;
    // Each has its bands unpacked side by side besides.
    case Share::DrawingsAhead: return 2;
    }
    return 0;
}

QThreadPool* made(Pool pool) {
    const Row& row = rowOf(pool);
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
    return rowOf(thread).priority;
}

QString name(Thread thread) {
    return QString::fromLatin1(rowOf(thread).name);
}

QThread* start(Thread thread, std::function<void()> run) {
    QThread* const started = QThread::create(std::move(run));
    started->setObjectName(name(thread));
    started->start(priority(thread));
    return started;
}

} // namespace kestu::Threads
