#pragma once

#include "sandbox/web/WebServer.h"

#include <QStringList>

namespace kestu::sandbox {

/// Serves the baked content tree over HTTP. Every version of a table is the table as it is now.
class ContentServer : public WebServer {
public:
    explicit ContentServer(const QString& folder, quint16 port = 0);

    /// The latest version of each table, as "name=version" joined by commas.
    QString tableVersions() const { return _versions.join(','); }

    /// Gives a table a version that no client has.
    void raiseVersion(const QString& table);

private:
    std::optional<QByteArray> answer(const WebRequest& request) override;

    QString _folder;
    QStringList _versions;
};

} // namespace kestu::sandbox
