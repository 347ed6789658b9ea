#pragma once

#include "commonModule/services/PortalReply.h"
#include "core/ZDBaseView.h"
#include "platform/mvc/Mediator.h"

#include <QStringList>

namespace kestu {

/// The online update of phones: it checks the client's version, downloads the tables whose version has changed, and
/// fades away. Any failure is final for this run, and leaves the local version list as it was.
class OnlineUpdataView : public ZDBaseView {
public:
    OnlineUpdataView();

private:
    void prepare() override;
    void showStatus(const QString& text);

    /// The reply if the portal has served the request; otherwise the status line says why not.
    std::optional<PortalReply> accept(const QString& text, const char* failure);

    void checkClientVersion();
    void onClientVersion(const QString& text);
    void checkTableVersions();
    void onTableVersions(const QString& text);
    void compare(const QStringList& self_configs);
    void load_start();
    void store(const QByteArray& table);
    void finish(const QString& status);

    QString _latestVersionUrl;
    QString _latest_version_configs;
    QStringList _load_targets;
    int _current = 0;
};

/// Starts the preloading when the update has gone.
class OnlineUpdataMediator : public Mediator<OnlineUpdataView> {
    void destroy() override;
};

} // namespace kestu
