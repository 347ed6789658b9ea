#include "support/Testing.h"

#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/device/Application.h"
#include "platform/device/Vault.h"
#include "platform/display/pictures/PixelMemory.h"
#include "platform/media/Video.h"
#include "support/Offscreen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <zstd.h>

#include <iostream>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toHex(' ').toStdString();
}

namespace kestu {

QByteArray blankPackedPixels(int width, int height, bool palette) {
    QByteArray bytes = "KPIX";
    const auto put = [&](auto value) {
        const auto little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    put(quint8{1});
    put(static_cast<quint8>(palette ? 1 : 0));
    put(static_cast<quint16>(palette ? 1 : 0));
    put(static_cast<quint32>(width));
    put(static_cast<quint32>(height));
    put(quint32{100});
    if (palette)
        put(quint32{0});
    const auto rows = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * (palette ? 1 : 4);
    ZSTD_CCtx* const context = ZSTD_createCCtx();
    ZSTD_CCtx_setPledgedSrcSize(context, rows);
    const std::vector<char> zeros(std::size_t{1} << 20, 0);
    std::vector<char> out(ZSTD_CStreamOutSize());
    for (std::size_t fed = 0; fed < rows;) {
        const std::size_t piece = std::min(zeros.size(), rows - fed);
        fed += piece;
        ZSTD_inBuffer in{zeros.data(), piece, 0};
        const ZSTD_EndDirective end = fed == rows ? ZSTD_e_end : ZSTD_e_continue;
        for (bool finished = false; !finished;) {
            ZSTD_outBuffer made{out.data(), out.size(), 0};
            const std::size_t left = ZSTD_compressStream2(context, &made, &in, end);
            bytes.append(out.data(), static_cast<qsizetype>(made.pos));
            finished = end == ZSTD_e_end ? left == 0 : in.pos == in.size;
        }
    }
    ZSTD_freeCCtx(context);
    return bytes;
}

} // namespace kestu

namespace kestu {
namespace {

QStringList console;
int exceptionsExpected = 0;

/// Gives each test the same clock and chance, and fails it when an exception reaches the event boundary.
class Supervisor : public testing::EmptyTestEventListener, public Owner {
public:
    Supervisor() {
        constexpr Millis WednesdayMorning = 1'750'212'000'000; // 2025-06-18 10:00 in Beijing
        EventLoop::getInstance().useVirtualTime(WednesdayMorning);
        EventLoop::getInstance().exceptionCaught.add({this, &Supervisor::report});
        Video::simulate(VideoLength);
        Log::setConsole([](const QString& line) { console << line; });
    }

    void OnTestStart(const testing::TestInfo&) override {
        console.clear();
        Random::seed(1);
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        constexpr qsizetype Tail = 40;
        if (test.result()->Failed())
            std::cout << console.mid(std::max<qsizetype>(console.size() - Tail, 0)).join('\n').toStdString() << '\n';
    }

private:
    void report(const QString& what) {
        if (exceptionsExpected == 0)
            ADD_FAILURE() << "uncaught exception: " << what.toStdString();
    }
};

} // namespace

QString buildRoot() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
}

const QStringList& consoleLines() {
    return console;
}

void forgetConsoleLines(const QString& text) {
    console.removeIf([&](const QString& line) { return line.contains(text); });
}

void keepOnlyFaultsInConsole() {
    constexpr qsizetype MostKept = 100;
    console.clear();
    Log::setConsole([](const QString& line) {
        const bool fault =
            line.contains("load err:") || line.contains("加载到的动画资源空值") || line.contains("uncaught exception");
        if (fault && console.size() < MostKept)
            console << line;
    });
}

bool pumpUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(60'000);
    for (;;) {
        QCoreApplication::processEvents();
        EventLoop::getInstance().advance(0);
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
}

ExpectedExceptions::ExpectedExceptions() {
    ++exceptionsExpected;
}

ExpectedExceptions::~ExpectedExceptions() {
    --exceptionsExpected;
}

} // namespace kestu

// Fontconfig, the media libraries and OpenSSL's per-thread error queues keep what they allocate until the process
// ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:libglib\nleak:libpulse\nleak:libavutil\nleak:libcrypto\n";
}

// This release of the sanitizers misreads the C library's dynamic thread-local blocks, and the leak checker then scans
// a range that is not mapped and dies. Those blocks belong to the libraries that Qt loads and hold nothing of ours.
// The fuzz targets give options of their own.
extern "C" __attribute__((weak)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int kestu::runOffscreen(int argc, char** argv, int (*body)()) {
    PixelMemory::keepMemoryCompact();
    Application::leaveCryptoToTheSystem();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "none");
    qputenv("TZ", "CST-8");
    const QGuiApplication application(argc, argv);
    const QTemporaryDir home;
    Vault::getInstance().useKeyFile(home.filePath("account.key"));
    testing::UnitTest::GetInstance()->listeners().Append(new Supervisor);
    const int result = body();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check stops every thread to read its stack, and fails now and then on one that is ending. So it runs
    // here, with the pool's workers gone, rather than among the exit handlers, where the libraries end theirs.
    QThreadPool::globalInstance()->waitForDone();
    __lsan_do_leak_check();
#endif
    return result;
}
