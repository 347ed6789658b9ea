// A downloaded table that the login reads, read into the configuration, then those of the login's packets once more
// that read it (the login reply, which carries the player's whole state, among them), so that every model that
// derives values from it at login derives them from the input. The table's reader alone is the tables target's,
// whose inputs cost some thirty times less.

#include "commonModule/models/ConfigModel.h"
#include "commonModule/services/IAppSocketParser.h"
#include "fuzz/Fuzzing.h"
#include "fuzz/TableInputs.h"
#include "libs/services/ZDSocketService.h"
#include "platform/Log.h"
#include "platform/mvc/Injector.h"
#include "support/Game.h"

#include <QDir>

#include <algorithm>

using namespace kestu;

namespace {

Game* game = nullptr;
QList<QByteArray> loginBodies;

/// For each table that the login reads, the login's bodies that read it, in the login's order.
std::unordered_map<QString, QList<QByteArray>> readersOf;

void replay(const QByteArray& body) {
    fuzz::handle([&] { inject<IAppSocketParser>().parser(body); });
}

/// Replays each body of the login, and the frames after it, with each of the pack's tables missing in turn. Up to
/// its first read of a table, a body does the same whatever the table holds, so one that does not read a table while
/// it is missing never acts on what it holds: most tables no body reads. Where a missing table is read, the log
/// names it.
void findReaders() {
    QStringList lines;
    Log::setConsole([&](const QString& line) { lines << line; });
    for (const QString& file : QDir(buildRoot() + "/pack/content/assets/configs").entryList({"*.json"}, QDir::Files)) {
        const QString name = file.section('.', 0, 0);
        std::optional<Table> real = config().exchange(name, std::nullopt);
        const QString named = "type:" + name;
        for (const QByteArray& body : loginBodies) {
            lines.clear();
            replay(body);
            game->wait(50);
            if (std::ranges::any_of(lines, [&](const QString& line) { return line.endsWith(named); }))
                readersOf[name] << body;
        }
        config().exchange(name, std::move(real));
    }
    Log::setConsole([](const QString&) {});
    if (readersOf.empty())
        fuzz::fail("no body of the login read a table that was missing, or the log no longer names one");

    // What the login left with the tables whole.
    for (const QByteArray& body : loginBodies)
        replay(body);
    game->wait(50);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    static Scope recording;
    ZDSocketService::getInstance().received.add({&recording, [](const QByteArray& body) { loginBodies << body; }});
    game = new Game(Game::loggedIn("demo", fuzz::keepFewItems));
    recording.reset();
    findReaders();
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("login"), .fixedMiB = 64, .keptMiB = 256, .seconds = 3});
    return 0;
}

/// The input is the table's name, a line end and the file, as the tables target's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::takeTable(
        data, size, [](const QString& name) { return readersOf.contains(name); },
        [](const QString& name, const QJsonValue& table) {
            // The real table waits aside, whole, rather than being read again from its file after each input.
            std::optional<Table> real = config().exchange(name, std::nullopt);
            fuzz::handle([&] { config().setData(name, table); });
            for (const QByteArray& body : readersOf.at(name))
                replay(body);
            game->wait(50);
            config().exchange(name, std::move(real));
        });
}
