#pragma once

#include "sandbox/web/Accounts.h"
#include "sandbox/web/ContentServer.h"
#include "sandbox/web/Portal.h"
#include "sandbox/web/Secrets.h"

#include <QTcpServer>

namespace kestu::sandbox {

/// Stands in, on loopback, for the three parties that the client talks to: content server, portal and game server.
class Sandbox {
public:
    struct Options {
        /// The baked content tree; by default the one of the build that this program belongs to.
        QString contentFolder = defaultContentFolder();

        /// Where progress is kept. Without it the world starts afresh and nothing is saved.
        QString stateFolder;
    };

    static QString defaultContentFolder();

    /// Starts listening, or throws `Error`.
    explicit Sandbox(const Options& options);

    /// Writes "client.ini" and the portal's certificate into a folder, and gives the path of the former.
    QString writeClientConfig(const QString& folder) const;

    const QByteArray& certificate() const { return _identity.certificate; }
    const QString& salt() const { return _salt; }

    Accounts& accounts() { return _accounts; }
    ContentServer& content() { return _content; }
    Portal& portal() { return _portal; }

private:
    Identity _identity = Identity::generate();
    QString _salt = randomDigits(6);
    Accounts _accounts;
    ContentServer _content;
    QTcpServer _gameSockets;
    Listener _game{_gameSockets};
    Portal _portal;
};

} // namespace kestu::sandbox
