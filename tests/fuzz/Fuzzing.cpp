#include "fuzz/Fuzzing.h"

#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/device/Vault.h"
#include "platform/media/Video.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/World.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <pthread.h>
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestu::fuzz {
namespace {

constexpr std::size_t MiB = 1024 * 1024;
constexpr std::size_t HeapPerByte = 64;

// How much slower this build runs the client than the release build does, at most: under the address and
// undefined-behaviour sanitizers and libFuzzer's instrumentation, a login of 100,000 items took 7 to 8 times as long,
// and a fight of 1 MiB of rounds twice as long (103 to 113 ms of the thread's time, against a turn of 54 ms).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTU_FUZZ_SANITIZED
#endif
#endif
#ifdef KESTU_FUZZ_SANITIZED
constexpr std::int64_t Slowdown = 8;
#else
constexpr std::int64_t Slowdown = 1;
#endif

/// What protocol.md allows one body at the frame limit in the release build.
constexpr std::int64_t ReleaseEventBound = 1000;

// What the sanitizers keep beside the heap (freed blocks, the stacks that allocated them) and libFuzzer its corpus.
// Neither is the client's, so only the heap is held to the bounds, and the resident size only to this much more, lest
// a run that goes wrong in the sanitizers themselves take the machine.
constexpr std::size_t BesideTheHeap = 1536 * MiB;

/// The heap that the client holds, counted at every allocation and every release. The thread that libFuzzer runs
/// the inputs on also mutates them and keeps its corpus: what it does there between inputs is not counted.
struct Heap {
    std::atomic<std::ptrdiff_t> held{0};
    std::atomic<std::ptrdiff_t> peak{0};
    std::atomic<std::ptrdiff_t> atStart{0}; ///< of the input being handled
    std::atomic<std::ptrdiff_t> allowed{PTRDIFF_MAX};
    std::atomic<std::size_t> size{0};
    std::atomic<bool> inInput{false};
    std::atomic<bool> found{false};
    pthread_t fuzzer{};
};

constinit Heap heap;

struct Allowance {
    std::size_t fixed = 16 * MiB;
    std::size_t kept = 128 * MiB;
    std::ptrdiff_t before = 0; ///< held when the first input began
    std::size_t inputs = 0;
};

Allowance allowance;

bool counted() {
    return heap.inInput.load(std::memory_order_relaxed) || !pthread_equal(pthread_self(), heap.fuzzer);
}

void overspent(std::ptrdiff_t held) {
    if (heap.found.exchange(true))
        return;
    const std::size_t size = heap.size;
    std::fprintf(stderr,
                 "==%d== FINDING: an input of %zu bytes held %td MiB of heap at once, beyond its %zu MiB "
                 "(%zu bytes a byte and %zu MiB); it was allocating:\n",
                 static_cast<int>(getpid()), size, (held - heap.atStart) / static_cast<std::ptrdiff_t>(MiB),
                 (HeapPerByte * size + allowance.fixed) / MiB, HeapPerByte, allowance.fixed / MiB);
    __sanitizer_print_stack_trace();
    std::abort();
}

void onMalloc(const volatile void*, std::size_t size) {
    if (!counted())
        return;
    const std::ptrdiff_t held = heap.held.fetch_add(static_cast<std::ptrdiff_t>(size), std::memory_order_relaxed) +
                                static_cast<std::ptrdiff_t>(size);
    if (!heap.inInput.load(std::memory_order_relaxed))
        return;
    for (std::ptrdiff_t last = heap.peak.load(std::memory_order_relaxed);
         held > last && !heap.peak.compare_exchange_weak(last, held, std::memory_order_relaxed);) {
    }
    if (held - heap.atStart.load(std::memory_order_relaxed) > heap.allowed.load(std::memory_order_relaxed))
        overspent(held);
}

void onFree(const volatile void* memory) {
    if (memory && counted())
        heap.held.fetch_sub(static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(memory)),
                            std::memory_order_relaxed);
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t inMiB(std::size_t bytes) {
    return (bytes + MiB - 1) / MiB;
}

std::int64_t threadMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

/// Whether libFuzzer is to search, from the folders among its arguments, rather than run the files given.
bool searches(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        if (argv[index][0] != '-' && QFileInfo(QString::fromLocal8Bit(argv[index])).isDir())
            return true;
    }
    return false;
}

} // namespace

Lengths lengthsOf(std::string_view target) {
    constexpr std::size_t KiB = 1024;
    static const std::unordered_map<std::string_view, Lengths> lengths{
        {"body", {.longest = 1024 * KiB, .searched = 4 * KiB}},
        {"frames", {.longest = 256 * KiB, .searched = 4 * KiB}},
        {"layout", {.longest = 256 * KiB, .searched = 16 * KiB}},
        {"markup", {.longest = 256 * KiB, .searched = 1 * KiB}},
        {"tables", {.longest = 256 * KiB, .searched = 4 * KiB}},
        {"login", {.longest = 256 * KiB, .searched = 4 * KiB}},
        {"sheet", {.longest = 768 * KiB, .searched = 24 * KiB}},
        {"portal", {.longest = 64 * KiB, .searched = 4 * KiB}},
        {"paths", {.longest = 4 * KiB, .searched = 256}},
        {"xml", {.longest = 256 * KiB, .searched = 1 * KiB}},
    };
    const auto found = lengths.find(target);
    if (found == lengths.end())
        fail(concat("no target is named ", QString::fromUtf8(target.data(), qsizetype(target.size()))));
    return found->second;
}

void startOffscreen(int*, char*** argv) {
    constexpr Millis WednesdayMorning = 1'750'212'000'000; // 2025-06-18 10:00 in Beijing
    heap.fuzzer = pthread_self();
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "none");
    qputenv("TZ", "CST-8");
    // The files and folders that the targets write go to memory where the system keeps a folder there: on a busy
    // disk, its journal made each folder that a name of the paths target made and removed cost 3 ms, and each file
    // written 5 ms, so that a name of 16 folders took 45 ms, and 3.6 ms in memory. `scripts/fuzz` gives them a
    // folder there of its own, which it removes at its end with what the targets, which end without tearing the
    // client down, left in it.
    if (const QFileInfo memory(QStringLiteral("/dev/shm"));
        qEnvironmentVariableIsEmpty("TMPDIR") && memory.isDir() && memory.isWritable())
        qputenv("TMPDIR", memory.filePath().toLocal8Bit());

    // Both live as long as the process; libFuzzer ends it with `exit`.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QGuiApplication(qtArgc, qtArgv);
    static const QTemporaryDir home;
    static Scope owner;

    Vault::getInstance().useKeyFile(home.filePath("account.key"));
    EventLoop::getInstance().useVirtualTime(WednesdayMorning);
    EventLoop::getInstance().exceptionCaught.add(
        {&owner, [](const QString& what) { fail("an exception reached the event boundary: " + what); }});
    Video::simulate(10'000);
    Log::setConsole([](const QString&) {});
    Random::seed(1);

    // This also links the tests' harness, and with it what the sanitizers are told of the libraries that Qt loads.
    static_cast<void>(pumpUntil([] { return true; }));
}

void limit(int* argc, char*** argv, Bounds bounds) {
    allowance.fixed = bounds.fixedMiB * MiB;
    allowance.kept = bounds.keptMiB * MiB;
    const std::size_t longest = bounds.lengths.longest;
    const std::size_t perInput = HeapPerByte * longest + allowance.fixed;
    const std::int64_t seconds = std::max<std::int64_t>(bounds.seconds * Slowdown, eventBound() / 1000 + 1);
    static std::vector<std::string> options = {
        "-max_len=" + std::to_string(searches(*argc, *argv) ? bounds.lengths.searched : longest),
        "-rss_limit_mb=" + std::to_string(inMiB(residentBytes() + perInput + allowance.kept + BesideTheHeap)),
        "-malloc_limit_mb=" + std::to_string(inMiB(perInput)),
        "-timeout=" + std::to_string(seconds),
    };
    static std::vector<char*> arguments;
    arguments.push_back((*argv)[0]);
    for (std::string& option : options)
        arguments.push_back(option.data());
    arguments.insert(arguments.end(), *argv + 1, *argv + *argc);
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
}

Input::Input(std::size_t size) {
    const std::ptrdiff_t held = heap.held;
    if (allowance.inputs++ == 0)
        allowance.before = held;
    heap.size = size;
    heap.atStart = held;
    heap.peak = held;
    heap.allowed = static_cast<std::ptrdiff_t>(HeapPerByte * size + allowance.fixed);
    heap.inInput = true;
}

Input::~Input() {
    heap.inInput = false;
    const std::ptrdiff_t kept = heap.held - allowance.before;
    if (kept > static_cast<std::ptrdiff_t>(allowance.kept) && !heap.found.exchange(true)) {
        // Where the most of what is held was allocated, which is where it grows.
        __sanitizer_print_memory_profile(90, 12);
        fail(concat("after ", allowance.inputs, " inputs the client holds ", kept / MiB,
                    " MiB more heap than before the first, beyond the ", allowance.kept / MiB,
                    " MiB that the caches they fill may keep"));
    }
}

std::int64_t eventBound() {
    return ReleaseEventBound * Slowdown;
}

void handle(const std::function<void()>& event) {
    // The thread's own time, which the other processes on the machine do not lengthen; waiting on a worker that is
    // not done is held to the same bound in real time, with room for a busy machine.
    const std::int64_t startedThread = threadMillis();
    QElapsedTimer timer;
    timer.start();
    EventLoop::getInstance().turn(event);
    if (const std::int64_t spent = threadMillis() - startedThread; spent > eventBound())
        fail(concat("one event kept the event loop busy for ", spent, " ms, beyond the ", eventBound(),
                    " ms of this build"));
    if (const qint64 spent = timer.elapsed(); spent > 3 * eventBound())
        fail(concat("one event held the event loop for ", spent, " ms of real time, beyond three times the ",
                    eventBound(), " ms of this build"));
}

std::int64_t otherNumber(std::int64_t value, int bytes, std::minstd_rand& random) {
    const std::int64_t highest = (std::int64_t(1) << (8 * bytes - 1)) - 1;
    switch (random() % 3) {
    case 0: return value + (random() % 2 == 0 ? 1 : -1) * std::int64_t(1 + random() % 4);
    case 1: return std::int64_t(random() % 9);
    default: {
        const std::array edges{std::int64_t(-1), highest, -highest - 1, highest + 1};
        return edges.at(random() % edges.size());
    }
    }
}

void keepFewItems(sandbox::Player& player) {
    std::map<int, int> ofKind;
    std::erase_if(player.items, [&](const auto& entry) {
        const SocketItemVO& item = entry.second;
        return item.stat == 0 && ++ofKind[player.world().tables().getItem(item.tpl)["djlx"].number()] > 2;
    });
}

void fail(const QString& what) {
    heap.found = true;
    std::fprintf(stderr, "==%d== FINDING: %s\n", static_cast<int>(getpid()), qUtf8Printable(what));
    std::abort();
}

} // namespace kestu::fuzz

// As the tests' harness, and with a smaller quarantine for freed blocks, whose 256 MiB would blur the resident size.
// Freed memory goes back to the system, or a million small inputs would leave the allocator's free lists in the
// resident size. The stacks that allocated and freed each block are kept 3 frames deep: the sanitizer keeps each
// distinct stack for good, and the frames it reads past a library built without frame pointers differ from call to
// call, so that with 12 frames the portal target held 566 MB after 116,000 inputs and went on growing, and with 3
// held 222 MB and stayed there. To see deeper stacks, run a finding with ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:quarantine_size_mb=64:allocator_release_to_os_interval_ms=500:"
           "malloc_context_size=3";
}
