// A downloaded table read into the configuration, then the login's packets once more (the login reply, which carries
// the player's whole state, among them), so that every model that derives values from tables derives them from it.

#include "commonModule/models/ConfigModel.h"
#include "commonModule/services/IAppSocketParser.h"
#include "fuzz/Fuzzing.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/services/ZDSocketService.h"
#include "platform/mvc/Injector.h"
#include "support/Game.h"

#include <QDir>
#include <QFile>

using namespace kestu;

namespace {

Game* game = nullptr;
QList<QByteArray> loginBodies;
std::unordered_map<QString, QJsonValue> shipped;

/// The tables as the content server gives them, to put back after each input.
void readShippedTables() {
    const QDir folder(buildRoot() + "/pack/content/assets/configs");
    for (const QString& file : folder.entryList({"*.json"}, QDir::Files)) {
        QFile table(folder.filePath(file));
        if (table.open(QIODevice::ReadOnly))
            shipped[file.section('.', 0, 0)] = ZDStringHelper::toJSON(QString::fromUtf8(table.readAll()));
    }
}

void replayLogin() {
    for (const QByteArray& body : loginBodies)
        fuzz::handle([&] { inject<IAppSocketParser>().parser(body); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    static Scope recording;
    ZDSocketService::getInstance().received.add({&recording, [](const QByteArray& body) { loginBodies << body; }});
    game = new Game(Game::loggedIn("demo"));
    recording.reset();
    readShippedTables();
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("tables"), .fixedMiB = 64, .keptMiB = 256, .seconds = 3});
    return 0;
}

/// The input is a table's name, a line end and the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    const qsizetype lineEnd = input.indexOf('\n');
    const QString name = QString::fromUtf8(input.left(lineEnd));
    if (lineEnd < 0 || !shipped.contains(name))
        return -1;
    const fuzz::Input counted(size);

    QJsonValue table;
    try {
        table = ZDStringHelper::toJSON(ZDStringHelper::byteToString(input.mid(lineEnd + 1)));
    } catch (const Error&) {
        return 0; // the preload refuses it
    }
    fuzz::handle([&] { config().setData(name, table); });
    replayLogin();
    game->wait(50);

    config().setData(name, shipped.at(name));
    return 0;
}
