#pragma once

#include "platform/Singleton.h"

#include <QString>

namespace kestu {

/// The device's identifiers, or a fixed text for each that this kind of device lacks.
class ClientInfoProxy : public Singleton<ClientInfoProxy> {
public:
    static constexpr const char* NotSupportDevice = "notSupportDevice";
    static constexpr const char* NoMacAddress = "noMacAddress";
    static constexpr const char* NoIMEI = "noIMEI";
    static constexpr const char* NoAndroidID = "noAndroidID";

    static ClientInfoProxy& getInstanse() { return getInstance(); }

    /// Puts a shortcut on an Android device's home screen.
    bool build_shortcut(const QString& appName, const QString& appUrl) const;

    QString getIDFA() const;
    /// Without colons.
    QString getMacAddress() const;
    QString getUDID() const { return getMacAddress(); }
    QString getAndroidIMEI() const;
    QString getAndroidID() const;
    QString getMachineCode() const;

private:
    friend Singleton;
    ClientInfoProxy();

    bool _android;
    bool _realRun;
};

} // namespace kestu
