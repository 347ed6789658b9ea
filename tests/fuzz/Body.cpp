// One body from the game server, after a real login, so that the models' derived values and sorts run on it.

#include "commonModule/services/IAppSocketParser.h"
#include "fuzz/Fuzzing.h"
#include "platform/mvc/Injector.h"
#include "support/Game.h"

using namespace kestu;

namespace {

Game* game = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    game = new Game(Game::loggedIn("demo"));
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("body"), .fixedMiB = 64, .keptMiB = 256, .seconds = 3});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1; // no frame carries an empty body
    const fuzz::Input input(size);
    const QByteArray body = fuzz::bytesOf(data, size);
    fuzz::handle([&] { inject<IAppSocketParser>().parser(body); });
    game->wait(50);
    return 0;
}
