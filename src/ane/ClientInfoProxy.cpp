/*
 * Answers each question about the device from the native extension where that kind of device has
 * an answer, and with a fixed text elsewhere. Two flags, set once from the OS name, decide which
 * before the extension is asked.
 */
#include "ane/ClientInfoProxy.h"

#include "ane/ZdClientInfo.h"
#include "platform/device/Application.h"
#include "platform/device/NetworkInfo.h"

namespace kestu {

// `_android` must stay declared before `_realRun`, which reads it.
ClientInfoProxy::ClientInfoProxy()
    : _android(Application::getInstance().osName().contains("Linux")),
      _realRun(_android || Application::getInstance().osName().contains("iPhone")) {}

bool ClientInfoProxy::build_shortcut(const QString& appName, const QString& appUrl) const {
    // The flag has to be tested here, because `installShortcut` answers true when there is no
    // extension.
    return _android && ZdClientInfo::getInstanse().installShortcut(appName, appUrl);
}

QString ClientInfoProxy::getIDFA() const {
    return _realRun ? ZdClientInfo::getInstanse().getIDFA() : NotSupportDevice;
}

QString ClientInfoProxy::getMacAddress() const {
    if (!_realRun)
        return NotSupportDevice;
    QString address = ZdClientInfo::getInstanse().getMacAddress();
    if (address.isEmpty()) {
        if (!_android)
            return NoMacAddress;
        // The last address the system lists stands in for the extension's. With an empty list this
        // is `value(-1)`, which gives an empty string.
        const QStringList addresses = hardwareAddresses();
        address = addresses.value(addresses.size() - 1);
    }
    return address.remove(u':');
}

QString ClientInfoProxy::getAndroidIMEI() const {
    return _android ? ZdClientInfo::getInstanse().getAndroidIMEI() : NoIMEI;
}

QString ClientInfoProxy::getAndroidID() const {
    return _android ? ZdClientInfo::getInstanse().getAndroidID() : NoAndroidID;
}

QString ClientInfoProxy::getMachineCode() const {
    return _realRun ? ZdClientInfo::getInstanse().getMachineCode() : "desktop";
}

} // namespace kestu
