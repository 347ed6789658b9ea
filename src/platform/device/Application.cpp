#include "platform/device/Application.h"

#include "platform/EventLoop.h"
#include "platform/Log.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <malloc.h>

#include <utility>

namespace kestu {

Application::Application() {
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp, [this](Qt::ApplicationState state) {
        EventLoop::getInstance().turn([&] { setActive(state == Qt::ApplicationActive); });
    });
}

void Application::setActive(bool active) {
    if (std::exchange(_active, active) != active)
        (active ? activated : deactivated).dispatch();
}

void Application::exit() {
    exiting.dispatch();
    QCoreApplication::exit();
}

void Application::openUrl(const QString& url) {
    const QUrl address(url);
    if (address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https")) {
        Log::warn("not a web address: ", url);
        return;
    }
    QDesktopServices::openUrl(address);
    urlOpened.dispatch(url);
}

void Application::trimMemory() {
    malloc_trim(0);
}

} // namespace kestu
