#pragma once

#include "platform/Signal.h"
#include "platform/Singleton.h"

#include <QString>

namespace kestu {

/// The process as the operating system sees it: in the foreground or not, its end, and the browser beside it.
class Application : public Singleton<Application> {
public:
    /// An Android device's name contains "Linux" and an iOS device's "iPhone". A desktop is "Desktop" whatever it
    /// runs, unless it is told to pose as a phone.
    const QString& osName() const { return _osName; }
    void setOsName(QString name) { _osName = std::move(name); }

    /// Announces a change between foreground and background. The application starts in the foreground.
    void setActive(bool active);

    /// Ends the event loop, and with it the process.
    void exit();

    /// Opens an http or https address in the browser. Any other could start a program, and is refused.
    void openUrl(const QString& url);

    /// The bytes of memory that the process occupies.
    static std::int64_t memoryInUse();

    /// Gives memory that has been freed back to the system.
    static void trimMemory();

    /// Has OpenSSL leave what it holds to the system when the process ends. Otherwise it frees the state of every
    /// thread as the process exits, while Qt's network thread, which has just been waited for, may still be ending
    /// and free its own part again. Call it before anything uses OpenSSL.
    static void leaveCryptoToTheSystem();

    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;
    Signal<QString> urlOpened;

private:
    friend Singleton;
    Application();

    QString _osName = "Desktop";
    bool _active = true;
};

} // namespace kestu
