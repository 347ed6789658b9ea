#pragma once

#include "sandbox/web/WebServer.h"

#include <QJsonObject>

#include <vector>

namespace kestu::sandbox {

class Accounts;
class ContentServer;

/// The portal's nine requests, over HTTPS. It lists one game server.
class Portal : public WebServer {
public:
    static constexpr int ServerId = 1;

    struct Notice {
        QString title;
        QString content;
    };

    Portal(const Identity& identity, Accounts& accounts, const ContentServer& content, int gamePort, quint16 port = 0);

    /// From now on, until `behave`, refuses the requests whose path contains `piece`.
    void refuse(const QString& message, const QString& piece = {});

    /// The latest client version; any other client is sent to the download page.
    QString clientVersion;
    std::vector<Notice> notices;

private:
    std::optional<QByteArray> answer(const WebRequest& request) override;

    QJsonObject latestClient(const WebRequest& request);
    QJsonObject latestTables(const WebRequest& request);
    QJsonObject listServers(const WebRequest& request);
    QJsonObject listNotices(const WebRequest& request);
    QJsonObject checkSession(const WebRequest& request);
    QJsonObject logIn(const WebRequest& request);
    QJsonObject registerUser(const WebRequest& request);
    QJsonObject changePassword(const WebRequest& request);
    QJsonObject bindContact(const WebRequest& request);

    Accounts& _accounts;
    const ContentServer& _content;
    int _gamePort;
};

} // namespace kestu::sandbox
