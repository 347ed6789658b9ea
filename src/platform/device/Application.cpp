/*
 * Connects the process to its surroundings: foreground changes and exit become signals, and web
 * addresses go to the browser. The constructor uses qGuiApp, which must therefore exist before the
 * first getInstance().
 */
#include "platform/device/Application.h"

#include "platform/EventLoop.h"
#include "platform/Log.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <malloc.h>
#include <openssl/crypto.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace kestu {

Application::Application() {
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp, [this](Qt::ApplicationState state) {
        EventLoop::getInstance().turn([&] { setActive(state == Qt::ApplicationActive); });
    });
}

void Application::setActive(bool active) {
    // Only a change is announced: active, inactive, then hidden gives one `deactivated`. `_active`
    // is already updated when listeners run.
    if (std::exchange(_active, active) != active)
        (active ? activated : deactivated).dispatch();
}

void Application::exit() {
    exiting.dispatch();
    QCoreApplication::exit();
}

void Application::openUrl(const QString& url) {
    const QUrl address(url);
    // The host check also refuses text such as "http:".
    if (address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https")) {
        Log::warn("not a web address: ", url);
        return;
    }
    QDesktopServices::openUrl(address);
    urlOpened.dispatch(url);
}

std::int64_t Application::memoryInUse() {
    std::int64_t reserved = 0;
    std::int64_t resident = 0;
    // The second number counts resident pages: 5000 pages of 4096 bytes give 20480000. An
    // unreadable file gives 0.
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void Application::trimMemory() {
    malloc_trim(0);
}

void Application::leaveCryptoToTheSystem() {
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

} // namespace kestu
