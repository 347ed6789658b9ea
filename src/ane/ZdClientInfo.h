/*
 * Gives the program one shared object for the native device extension. The text getters differ
 * only in the function name they hand to `text`, while the extension's own notices come back
 * through `onStatus` and leave as `events`.
 */
#pragma once

#include "platform/Singleton.h"
#include "platform/device/ExtensionContext.h"

#include <QJsonObject>

namespace kestu {

/// A notice of the device extension.
struct ZdClientInfoEvent {
    // The value is the extension's own status code, which `onStatus` compares literally, so it
    // must match the native side letter for letter, spelling included.
    static constexpr const char* ZCI_INIT_SUCCESS = "ZCI_INIT_SUCCESS";
    static constexpr const char* ZCI_RECIVE_DATA = "ZCI_RECIVE_DATA";
    static constexpr const char* ZCI_NETWORK_CHANGED = "ZCI_NETWORK_CHANGED";

    // One of the three codes above.
    QString type;
    // The status notice's level, passed on unchanged.
    QString data;
};

/// The extension that knows the device. Without it, every text is "ane not init" and every flag true.
class ZdClientInfo : public Singleton<ZdClientInfo>, public Owner {
public:
    static constexpr const char* EXTENSION_ID = "com.zandor.ane.ZdClientInfo";

    static ZdClientInfo& getInstanse() { return getInstance(); }

    QJsonObject getClientAllInfo() const;
    QString getMacAddress() const { return text("ZCI_getMacAddress"); }
    QString getIDFA() const { return text("ZCI_getIDFA"); }
    QString getUDID() const { return text("ZCI_getUDID"); }
    QString getPhoneName() const { return text("ZCI_getPhoneName"); }
    QString getSystemName() const { return text("ZCI_getSystemName"); }
    QString getSystemVersion() const { return text("ZCI_getSystemVersion"); }
    QString getMachineCode() const { return text("ZCI_getMachineCode"); }
    // The native name has no "Android" in it, unlike the method's.
    QString getAndroidIMEI() const { return text("ZCI_getIMEI"); }
    QString getAndroidID() const { return text("ZCI_getAndroidId"); }
    bool isNetworkConnected() const;

    void nativeAlert(const QString& title, const QString& content) const;
    void sendToANE(const QString& data) const;
    bool installShortcut(const QString& shortcutName, const QString& appUrl) const;

    Signal<ZdClientInfoEvent> events;

private:
    friend Singleton;
    ZdClientInfo();

    // Calls a native function that takes no arguments and returns its text.
    QString text(const QString& function) const;
    void onStatus(const QString& code, const QString& level);

    // Null without the extension. It is set before the constructor's body runs, which subscribes
    // to its status.
    std::shared_ptr<ExtensionContext> _extContext = ExtensionContext::create(EXTENSION_ID);
};

} // namespace kestu
