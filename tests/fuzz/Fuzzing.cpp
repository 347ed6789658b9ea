#include "fuzz/Fuzzing.h"

#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/device/Vault.h"
#include "platform/media/Video.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace kestu::fuzz {
namespace {

constexpr std::size_t MiB = 1024 * 1024;
constexpr std::size_t HeapPerByte = 64;

// A picture that an input makes a screen load is decoded in one block; the largest, a fight's backdrop at device
// scale, takes 22 MiB.
constexpr std::size_t FixedBlock = 64 * MiB;

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t inMiB(std::size_t bytes) {
    return (bytes + MiB - 1) / MiB;
}

} // namespace

void startOffscreen(int*, char*** argv) {
    constexpr Millis WednesdayMorning = 1'750'212'000'000; // 2025-06-18 10:00 in Beijing
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "none");
    qputenv("TZ", "CST-8");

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
    const std::size_t perInput = HeapPerByte * bounds.longest;
    static std::vector<std::string> options = {
        "-max_len=" + std::to_string(bounds.longest),
        "-rss_limit_mb=" + std::to_string(inMiB(residentBytes() + perInput) + bounds.fixedMiB),
        "-malloc_limit_mb=" + std::to_string(inMiB(perInput + FixedBlock)),
        "-timeout=" + std::to_string(bounds.seconds),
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

void handle(const std::function<void()>& event) {
    constexpr qint64 Longest = 1000;
    QElapsedTimer timer;
    timer.start();
    EventLoop::getInstance().turn(event);
    if (const qint64 spent = timer.elapsed(); spent > Longest)
        fail(concat("one event kept the event loop busy for ", spent, " ms"));
}

void fail(const QString& what) {
    std::fprintf(stderr, "==%d== FINDING: %s\n", static_cast<int>(getpid()), qUtf8Printable(what));
    std::abort();
}

} // namespace kestu::fuzz

// As the tests' harness, and with a smaller quarantine for freed blocks, whose 256 MiB would blur the bound. Freed
// memory goes back to the system, or a million small inputs would leave the allocator's free lists in the resident
// size, which is what the bound is read from.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:quarantine_size_mb=64:allocator_release_to_os_interval_ms=500";
}
