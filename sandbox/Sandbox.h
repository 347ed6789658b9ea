#pragma once

#include "sandbox/common/Files.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/web/Accounts.h"
#include "sandbox/web/ContentServer.h"
#include "sandbox/web/Portal.h"
#include "sandbox/web/Secrets.h"

namespace kestu::sandbox {

/// Stands in, on loopback, for the three parties that the client talks to: content server, portal and game server.
class Sandbox {
public:
    struct Options {
        /// The baked content tree; by default the one of the build that this program belongs to.
        QString contentFolder = defaultContentFolder();

        /// Where progress is kept. Without it the world starts afresh and nothing is saved.
        QString stateFolder;

        /// The same seed gives the same luck in the game.
        std::uint32_t seed = 1;
    };

    static QString defaultContentFolder();

    /// Starts listening, or throws `Error`. With a state folder it takes the ports, the certificate and the salt that
    /// it had there before, so that a client started then can still log in; a port that has been taken meanwhile is
    /// replaced by a free one, and a warning says so.
    explicit Sandbox(const Options& options);

    /// Writes "client.ini" and the portal's certificate into a folder, and gives the path of the former.
    QString writeClientConfig(const QString& folder) const;

    const QByteArray& certificate() const { return _identity.certificate; }
    const QString& salt() const { return _salt; }

    Accounts& accounts() { return _accounts; }
    ContentServer& content() { return _content; }
    Portal& portal() { return _portal; }
    GameServer& game() { return _game; }
    World& world() { return _game.world(); }

    /// The player of a channel account, who may not have chosen a starter or a name yet.
    Player& player(const QString& account) { return world().account(_accounts.channelUser(account)); }

    /// Gives a new channel account a team of that level and name, past the tutorial and in no guild.
    Player& addPlayer(const QString& account, const QString& name, int level);

private:
    void keepAddress() const;

    StateFile _address;
    QJsonObject _kept = _address.load();
    Identity _identity;
    QString _salt;
    Accounts _accounts;
    ContentServer _content;
    GameServer _game;
    Portal _portal;
};

} // namespace kestu::sandbox
