#pragma once

#include "platform/Singleton.h"
#include "platform/device/ExtensionContext.h"

#include <functional>

namespace kestu {

/// The extension that registers the device for push notifications.
class ZDNotification : public Singleton<ZDNotification> {
public:
    using Logger = std::function<void(const QString&)>;

    static constexpr const char* EXTENSION_ID = "com.zandor.ane.ZDNotification";

    /// Registers, unless that has succeeded before, and returns whether the device is registered. A logger given
    /// replaces the stored one.
    bool init(Logger logger = {});

    /// The push client id; empty without the extension.
    QString get_cid() const;

    void start() const;
    void stop() const;

private:
    friend Singleton;
    ZDNotification() = default;

    void log(const QString& line) const;

    std::shared_ptr<ExtensionContext> _ext = ExtensionContext::create(EXTENSION_ID);
    Logger _logger;
    bool _isRegistered = false;
};

} // namespace kestu
