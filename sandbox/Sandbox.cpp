/*
 * Assembles the three loopback servers from whatever address record the state folder still holds,
 * then writes back the one now in use. Data flows one way through the constructor: the loaded
 * record yields identity, salt and ports, and the game server's port goes on to the portal. The
 * same values later fill the client's configuration.
 */
#include "sandbox/Sandbox.h"

#include "platform/Strings.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/Seeding.h"

#include <QCoreApplication>
#include <QDir>

namespace kestu::sandbox {

// Needs a running QCoreApplication. A program in /build/bin gets /build/pack/content.
QString Sandbox::defaultContentFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../pack/content");
}

namespace {

Identity keptIdentity(const QJsonObject& kept) {
    if (!kept.contains("certificate"))
        return Identity::generate();
    return {kept["key"].toString().toUtf8(), kept["certificate"].toString().toUtf8()};
}

// Gives 0 when the record has no such port, as on a first start.
quint16 keptPort(const QJsonObject& kept, const char* party) {
    return static_cast<quint16>(kept["ports"][party].toInt());
}

} // namespace

// Members are built in the order of their declaration, so `_kept` must stay ahead of all that
// reads it, and `_game` ahead of `_portal`.
Sandbox::Sandbox(const Options& options)
    : _address(options.stateFolder, "address.json"), _identity(keptIdentity(_kept)),
      _salt(_kept.contains("salt") ? _kept["salt"].toString() : randomDigits(6)), _accounts(options.stateFolder),
      _content(options.contentFolder, keptPort(_kept, "content")),
      _game({options.contentFolder, options.stateFolder, _salt, options.seed, keptPort(_kept, "game")}, _accounts),
      _portal(_identity, _accounts, _content, _game.port(), keptPort(_kept, "portal")) {
    keepAddress();
}

void Sandbox::keepAddress() const {
    if (!_address.persists())
        return;
    // The ports are asked of the servers, not copied from `_kept`, so a replaced port is the one
    // remembered.
    const QJsonObject ports{{"content", _content.port()}, {"portal", _portal.port()}, {"game", _game.port()}};
    _address.save({{"ports", ports},
                   {"salt", _salt},
                   {"key", QString::fromUtf8(_identity.key)},
                   {"certificate", QString::fromUtf8(_identity.certificate)}});
}

Player& Sandbox::addPlayer(const QString& account, const QString& name, int level) {
    Player& added = player(account);
    world().rename(added, name);
    seedTeam(added, level);
    world().tellFeatures(&Feature::welcome, added);
    return added;
}

QString Sandbox::writeClientConfig(const QString& folder) const {
    const QString certificateFile = QDir(folder).absoluteFilePath("portal.pem");
    const QString configFile = QDir(folder).absoluteFilePath("client.ini");
    const QString config = concat("contentRoot=", _content.root(), "\nportalRoot=", _portal.root(),
                                  "\nportalCertificate=", certificateFile, "\nsalt=", _salt, "\n");
    writeFile(certificateFile, certificate());
    writeFile(configFile, config.toUtf8());
    return configFile;
}

} // namespace kestu::sandbox
