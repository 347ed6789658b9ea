// One body from the game server, after a real login, so that the models' derived values and sorts run on it.

#include "commonModule/services/IAppSocketParser.h"
#include "fuzz/Fuzzing.h"
#include "platform/mvc/Injector.h"
#include "support/Game.h"

#include <algorithm>
#include <array>
#include <random>

using namespace kestu;

namespace {

Game* game = nullptr;

/// Sets a number of the body, of 1, 2 or 4 bytes past its type, big-endian as the wire carries it, to
/// `fuzz::otherNumber` of it; half the time near the front, where a body's codes and kinds are, that decide what the
/// rest of it means.
std::size_t setNumber(std::uint8_t* data, std::size_t size, std::size_t, std::minstd_rand& random) {
    if (size < 2)
        return 0;
    static constexpr std::array Widths{1, 2, 4};
    int width = Widths.at(random() % Widths.size());
    while (std::size_t(width) + 1 > size)
        width /= 2;
    std::size_t span = size - std::size_t(width);
    if (random() % 2 == 0)
        span = std::min<std::size_t>(span, std::size_t(1) << random() % 5);
    std::uint8_t* const number = data + 1 + random() % span;
    std::int64_t value = 0;
    for (int byte = 0; byte < width; ++byte)
        value = value << 8 | number[byte];
    value = fuzz::otherNumber(value, width, random);
    for (int byte = width; byte-- > 0; value >>= 8)
        number[byte] = static_cast<std::uint8_t>(value);
    return size;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    game = new Game(Game::loggedIn("demo"));
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("body"), .fixedMiB = 64, .keptMiB = 256, .seconds = 3});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return fuzz::mutate(data, size, maxSize, seed, setNumber);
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
