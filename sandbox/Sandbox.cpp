#include "sandbox/Sandbox.h"

#include "platform/Strings.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/Seeding.h"

#include <QCoreApplication>
#include <QDir>

namespace kestu::sandbox {

QString Sandbox::defaultContentFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../pack/content");
}

Sandbox::Sandbox(const Options& options)
    : _accounts(options.stateFolder), _content(options.contentFolder),
      _game({options.contentFolder, options.stateFolder, _salt, options.seed}, _accounts),
      _portal(_identity, _accounts, _content, _game.port()) {}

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
