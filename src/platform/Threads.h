#pragma once

#include <QSemaphore>
#include <QThread>

#include <functional>

class QObject;
class QThreadPool;

/// Every thread of the client beside the main one, and every pool of them: how many threads each has, at what
/// priority they run and in what order their work goes. It is one table (`Threads.cpp`), and whatever starts a thread
/// or hands work to a pool asks here for its own, so that a maintainer who weighs one against another changes them in
/// one place. Work crosses from one thread to another only through the calls below (`run`, `Latch`, `onMainThread`),
/// which tell the thread checker of each hand-off in the build that runs under it, since it cannot see Qt's queues.
namespace kestu::Threads {

/// The pools, each made on first use. The table's rows follow this order, which the build checks.
enum class Pool {
    Workers,     ///< Files decoded and downloads written into the mirror (`EventLoop::inBackground`).
    Rasterisers, ///< Qt's own pool: a frame's new rasters and letters, and what is let go at leisure.
    Painters,    ///< The tiles of a large change, each with a painter of its own (`Renderer`).
    Unpackers,   ///< The bands of the rasters kept on disk (`RasterFiles`), and the drawings unpacked ahead (`Image`).
    PageFiller,  ///< The pages touched for the next large rasters (`PixelMemory`).
    Disk,        ///< Folders removed at leisure (`FileTree`), apart from the pool that a paint borrows.
    Last = Disk,
};

/// The threads of their own, in the order of the table's rows, which the build checks.
enum class Thread {
    Network,       ///< Web requests made and read (`Http`).
    DrawingsAhead, ///< The drawings' rasters made while the main screen stands idle (`DrawingsAhead`).
    KeyStore,      ///< The one question to the system's key store, which needs an event loop of its own (`KeyStore`).
    Last = KeyStore,
};

/// The helpers that one piece of work may take from its pool, beside the thread that asks.
enum class Share {
    FrameRasters,  ///< The rasters that a frame needs anew (`ImageSource`).
    Letters,       ///< The letters that a text needs anew (`Letters`).
    Tiles,         ///< A large change's tiles (`Renderer`).
    Bands,         ///< A kept raster's bands (`RasterFiles`).
    DrawingsAhead, ///< The drawings unpacked ahead for a screen, at once (`Image::unpackAhead`).
};

/// What the work is for, which places it in its pool's queue: a paint waits for its work, and nothing for work ahead.
enum class Order { Ahead, Paint };

QThreadPool& pool(Pool pool);
int mostHelpers(Share share);

/// Runs `work` on a thread of `pool` once one comes free, at the place in its queue of `order`.
void run(Pool pool, std::function<void()> work, Order order = Order::Ahead);

/// Runs `work` on a thread of `pool` if one is free now, and tells whether it does.
bool tryRun(Pool pool, std::function<void()> work);

/// Where the helpers that share a piece of work out tell the thread that waits for them that each is done.
class Latch {
public:
    void arrive();

    /// Returns once `arrivals` helpers have arrived, and what they did is this thread's to read.
    void waitFor(int arrivals);

private:
    QSemaphore _arrived;
};

/// Runs `call` on the main thread once its events come round; never, once the application has ended.
void onMainThread(std::function<void()> call);

/// Whether the caller waits for a call on another thread's events.
enum class Wait { No, Yes };

/// Runs `call` on the thread of `context` once its events come round, waiting for it if asked; a caller on that
/// thread who waits has it run at once.
void onThreadOf(QObject* context, std::function<void()> call, Wait wait = Wait::No);

/// Lets this thread stand in for the main thread while it lives, in a program that hands the display layer to one
/// thread at a time under a lock of its own (the bake).
class StandInForMainThread {
public:
    StandInForMainThread();
    ~StandInForMainThread();
    StandInForMainThread(const StandInForMainThread&) = delete;
    StandInForMainThread& operator=(const StandInForMainThread&) = delete;

private:
    bool _stoodIn;
};

/// Stops the client at once, in the builds that run the tests, unless this is the main thread: `rule` says what only
/// the main thread may do, and the stack printed with it where it was broken.
#ifdef KESTU_CHECK_THREADS
void onlyOnMainThread(const char* rule);
#else
inline void onlyOnMainThread(const char*) {}
#endif

QThread::Priority priority(Thread thread);
QString name(Thread thread);

/// Starts `run` on a thread of its own, named and at the priority of its row.
QThread* start(Thread thread, std::function<void()> run);

} // namespace kestu::Threads
