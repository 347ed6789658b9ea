#include "platform/Threads.h"

#include "platform/ThreadCheckerBuild.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

#ifdef KESTU_CHECK_THREADS
#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#endif

#ifdef KESTU_THREAD_CHECKER
extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}
#endif

namespace kestu::Threads {
namespace {

/// Qt is built without the thread checker, which therefore sees neither its semaphores nor its pools' queues nor its
/// event queues, and would take each result handed over that way for a race. So the thread that hands over marks
/// what it has done so far as handed with `at`, and the one that takes over marks that it takes it, before it touches
/// anything.
void handOver([[maybe_unused]] void* at) {
#ifdef KESTU_THREAD_CHECKER
    __tsan_release(at);
#endif
}

void takeOver([[maybe_unused]] void* at) {
#ifdef KESTU_THREAD_CHECKER
    __tsan_acquire(at);
#endif
}

thread_local bool standsInForMainThread = false;

#ifdef KESTU_CHECK_THREADS
/// The thread that loads the client, which runs its events.
const std::thread::id mainThread = std::this_thread::get_id();

bool isMainThread() {
    return standsInForMainThread || std::this_thread::get_id() == mainThread;
}
#endif

/// A row of the table: a pool, or a thread of its own, with the place that it stands for.
template <class Place>
struct Row {
    Place place;
    const char* name;
    int (*threads)(int cores);
    QThread::Priority priority;

    /// A thread that ends while the leak checker reads the stacks can fail the check, so these wait for good.
    bool keepsThreads = false;
};

template <class Place, std::size_t Rows>
constexpr bool inOrder(const std::array<Row<Place>, Rows>& rows) {
    for (std::size_t i = 0; i < Rows; ++i) {
        if (rows[i].place != static_cast<Place>(i))
            return false;
    }
    return Rows == static_cast<std::size_t>(Place::Last) + 1;
}

int one(int) {
    return 1;
}

/// The one table of the pools and threads, `c` being the machine's cores. What nothing waits for runs at the lowest
/// priority; a frame's work at the normal one, and before work ahead in a pool that they share (`rank`).
constexpr std::array<Row<Pool>, 6> PoolRows{{
    // Each piece of work may hold a whole decoded sheet, so a few workers keep the memory low and are enough.
    {Pool::Workers, "workers", [](int c) { return std::clamp(c / 2, 2, 4); }, QThread::InheritPriority, true},
    {Pool::Rasterisers, "rasterisers", [](int c) { return c; }, QThread::InheritPriority},
    {Pool::Painters, "painters", [](int c) { return std::clamp(c / 2, 1, 7); }, QThread::InheritPriority, true},
    // Few, and apart from Qt's pool, so that the screen being built and the rasters of the frame keep theirs.
    {Pool::Unpackers, "unpackers", [](int c) { return std::clamp(c / 2, 1, 4); }, QThread::InheritPriority},
    {Pool::PageFiller, "page filler", one, QThread::IdlePriority},
    // Apart from Qt's pool, so that a folder being removed holds no thread that a frame's rasters wait for.
    {Pool::Disk, "disk", one, QThread::InheritPriority, true},
}};

constexpr std::array<Row<Thread>, 3> ThreadRows{{
    {Thread::Network, "network", one, QThread::InheritPriority},
    {Thread::DrawingsAhead, "drawings ahead", one, QThread::IdlePriority},
    {Thread::KeyStore, "key store", one, QThread::InheritPriority},
}};

static_assert(inOrder(PoolRows) && inOrder(ThreadRows), "a row for each pool and thread, in the order of the enums");

const Row<Pool>& rowOf(Pool pool) {
    return PoolRows[static_cast<std::size_t>(pool)];
}

const Row<Thread>& rowOf(Thread thread) {
    return ThreadRows[static_cast<std::size_t>(thread)];
}

int threadsOf(Pool pool) {
    static const int cores = QThread::idealThreadCount();
    return rowOf(pool).threads(cores);
}

/// What one piece of work may take of its pool. A frame's rasters and letters take half the cores at most, since
/// drawings are unpacked and files decoded meanwhile: with a helper for every core, threads were put aside in the
/// middle of a raster while others waited for it.
int helpersOf(Share share) {
    switch (share) {
    case Share::FrameRasters: return std::max(1, QThread::idealThreadCount() / 2);
    case Share::Letters: return 6;
    case Share::Tiles: return threadsOf(Pool::Painters);
    case Share::Bands: return threadsOf(Pool::Unpackers);
    // Each has its bands unpacked side by side besides.
    case Share::DrawingsAhead: return 2;
    }
    return 0;
}

QThreadPool* made(Pool pool) {
    const Row<Pool>& row = rowOf(pool);
    QThreadPool* const made = pool == Pool::Rasterisers ? QThreadPool::globalInstance() : new QThreadPool;
    made->setObjectName(row.name);
    made->setMaxThreadCount(threadsOf(pool));
    made->setThreadPriority(row.priority);
    if (row.keepsThreads)
        made->setExpiryTimeout(-1);
    return made;
}

/// The place in a pool's queue: work of a higher one starts first.
int rank(Order order) {
    return order == Order::Paint ? 1 : 0;
}

/// Work handed to a pool, which takes over from the thread that started it before it touches anything.
class HandedWork : public QRunnable {
public:
    explicit HandedWork(std::function<void()> work) : _work(std::move(work)) { handOver(this); }

    void run() override {
        takeOver(this);
        _work();
    }

private:
    std::function<void()> _work;
};

/// A call queued for another thread's events, which takes over from the caller before it touches anything, and
/// hands over in turn to whichever thread lets go of it and to a caller that waits for it, which also stops waiting
/// for one that Qt drops unrun. Qt moves it into its queue's entry last of all that it writes there, so each move marks
/// the hand-off as it ends.
class HandedCall {
public:
    HandedCall(std::function<void()> call, Latch* ran) : _call(std::move(call)), _ran(ran) { handOver(this); }

    HandedCall(HandedCall&& other) noexcept : _call(std::move(other._call)), _ran(std::exchange(other._ran, nullptr)) {
        handOver(this);
    }

    HandedCall(const HandedCall&) = delete;
    HandedCall& operator=(const HandedCall&) = delete;
    HandedCall& operator=(HandedCall&&) = delete;

    ~HandedCall() {
        takeOver(this);
        if (_ran)
            _ran->arrive();
    }

    void operator()() {
        takeOver(this);
        std::exchange(_call, nullptr)();
        Latch* const ran = std::exchange(_ran, nullptr);
        handOver(this);
        if (ran)
            ran->arrive();
    }

private:
    std::function<void()> _call;
    Latch* _ran;
};

} // namespace

QThreadPool& pool(Pool pool) {
    static const auto pools = [] {
        std::array<QThreadPool*, PoolRows.size()> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = made(static_cast<Pool>(i));
        return all;
    }();
    return *pools[static_cast<std::size_t>(pool)];
}

int mostHelpers(Share share) {
    return helpersOf(share);
}

void run(Pool pool, std::function<void()> work, Order order) {
    Threads::pool(pool).start(new HandedWork(std::move(work)), rank(order));
}

bool tryRun(Pool pool, std::function<void()> work) {
    auto* const handed = new HandedWork(std::move(work));
    if (Threads::pool(pool).tryStart(handed))
        return true;
    delete handed;
    return false;
}

void Latch::arrive() {
    handOver(this);
    _arrived.release();
}

void Latch::waitFor(int arrivals) {
    _arrived.acquire(arrivals);
    takeOver(this);
}

void onMainThread(std::function<void()> call) {
    if (QCoreApplication* const application = QCoreApplication::instance())
        onThreadOf(application, std::move(call));
}

void onThreadOf(QObject* context, std::function<void()> call, Wait wait) {
    // A caller on the context's own thread would wait for its own events, which it alone runs.
    if (wait == Wait::Yes && context->thread() == QThread::currentThread()) {
        call();
        return;
    }
    // Qt's own blocking call reads what it left on the caller's stack after the call has handed over, so a caller that
    // waits does so here.
    Latch ran;
    QMetaObject::invokeMethod(context, HandedCall(std::move(call), wait == Wait::Yes ? &ran : nullptr),
                              Qt::QueuedConnection);
    if (wait == Wait::Yes)
        ran.waitFor(1);
}

StandInForMainThread::StandInForMainThread() : _stoodIn(std::exchange(standsInForMainThread, true)) {}

StandInForMainThread::~StandInForMainThread() {
    standsInForMainThread = _stoodIn;
}

#ifdef KESTU_CHECK_THREADS
void onlyOnMainThread(const char* rule) {
    if (isMainThread())
        return;
    // The rule alone does not tell which call broke it. Every build that checks the threads runs under a sanitizer,
    // whose runtime prints the stack with the names of its calls.
    std::fprintf(stderr, "A call on the wrong thread, from:\n");
    __sanitizer_print_stack_trace();
    qFatal("Only the main thread %s, and the thread \"%s\" did", rule,
           qPrintable(QThread::currentThread()->objectName()));
}
#endif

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
