#pragma once

#include "sandbox/web/WebServer.h"

#include <QDateTime>
#include <QStringList>

namespace kestu::sandbox {

/// Serves the baked content tree over HTTP. Every version of a table is the table as it is now.
///
/// The shop's limited sales run for a week, to 22:00 on Sunday, and then begin again, as a game's weekly offers do:
/// the shop table is served with its time limits moved to the end of the current week, and its version follows them.
class ContentServer : public WebServer {
public:
    explicit ContentServer(const QString& folder, quint16 port = 0);

    /// The latest version of each table, as "name=version" joined by commas.
    QString tableVersions() const;

    /// When the week's limited sales end, by the sandbox's clock.
    static QDateTime salesEnd();

    /// Gives a table a version that no client has.
    void raiseVersion(const QString& table);

private:
    std::optional<QByteArray> answer(const WebRequest& request) override;

    QString _folder;
    QStringList _versions;
};

} // namespace kestu::sandbox
