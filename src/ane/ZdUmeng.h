#pragma once

#include "platform/Singleton.h"
#include "platform/device/ExtensionContext.h"

namespace kestu {

/// The extension that reports sessions to the analytics service. Without it, every call answers false.
class ZdUmeng : public Singleton<ZdUmeng>, public Owner {
public:
    static constexpr const char* EXTENSION_ID = "com.zandor.ane.ZdUmeng";

    bool startIOS(const QString& key, const QString& channel) const { return call("zd_um_startios", {key, channel}); }
    bool openDebug() const { return call("zd_um_openDebugMode"); }
    bool resume() const { return call("zd_um_onResume"); }
    bool pause() const { return call("zd_um_onPause"); }
    bool setEvent(const QString& key, const QString& value) const { return call("zd_um_onEvent", {key, value}); }

    /// The extension's notices, as they come.
    Signal<QString, QString> status;

private:
    friend Singleton;

    ZdUmeng() {
        if (_extContext)
            _extContext->status.add(status.relay(this));
    }

    bool call(const QString& function, const QStringList& arguments = {}) const {
        return _extContext && _extContext->callForFlag(function, arguments);
    }

    std::shared_ptr<ExtensionContext> _extContext = ExtensionContext::create(EXTENSION_ID);
};

} // namespace kestu
