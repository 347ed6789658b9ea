#pragma once

#include "ane/ZDNotification.h"
#include "libs/utils/ZDLogger.h"

namespace kestu {

/// Push registration as the client uses it, with the extension's lines in the log.
class NotificationProxy : public Singleton<NotificationProxy> {
public:
    bool init() {
        return _notification.init([](const QString& line) { ZDLogger::info(line); });
    }

    QString get_cid() const { return _notification.get_cid(); }

private:
    friend Singleton;
    NotificationProxy() = default;

    ZDNotification& _notification = ZDNotification::getInstance();
};

} // namespace kestu
