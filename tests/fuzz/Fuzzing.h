#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

/// libFuzzer's own changes, for a target's mutator to call.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace kestu::sandbox {
class Player;
}

namespace kestu::fuzz {

/// The longest input that a target takes, and the longest that its search makes. A shallow fault shows in a short
/// input, and short inputs run many times faster, so a search starts from seeds no longer than `searched` and makes
/// none longer; the longer seeds, which try costs that grow faster than an input, are each run once as they stand.
struct Lengths {
    std::size_t longest;
    std::size_t searched;
};

/// The lengths of the target of that name, which are the seeds' as well as the target's.
Lengths lengthsOf(std::string_view target);

/// What a target may spend. One input of n bytes may hold at most 64 n bytes of heap at once beyond what was held
/// when it began, and a fixed amount; every event that handles it may keep the event loop busy for as long as a
/// second is in the release build. Over a whole run, the heap that inputs leave behind may grow by what the caches
/// they fill are allowed, and no more.
struct Bounds {
    Lengths lengths;

    /// The fixed amount of heap on top of 64 bytes a byte, in MiB: what one small input may need, such as a picture
    /// that it makes a screen decode.
    std::size_t fixedMiB = 16;

    /// What the inputs of a whole run may leave held, in MiB: the budgets of the caches that they fill.
    std::size_t keptMiB = 128;

    /// How long one input may take, all its events and the frames after them, in seconds of the release build.
    int seconds = 1;
};

/// Makes the process a client without a display, a sound card or real time, as the tests' harness does, and puts the
/// bounds before the command line's own options, which may still narrow them: a search makes inputs up to the
/// searched length, and inputs given as files are run whole, up to the longest. Call it from `LLVMFuzzerInitialize`
/// before anything else, and `limit` once the target holds what it keeps between inputs.
void startOffscreen(int* argc, char*** argv);
void limit(int* argc, char*** argv, Bounds bounds);

/// Counts the heap from its start to its end as one input's, and stops the run with a finding the moment that heap
/// passes the input's bound. Each target's `LLVMFuzzerTestOneInput` holds one for all it does.
class Input {
public:
    explicit Input(std::size_t size);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
};

/// Runs one event that handles untrusted bytes, which may keep the event loop busy for a second of the release build.
void handle(const std::function<void()>& event);

/// The most that one event may keep the event loop busy in this build, in milliseconds.
std::int64_t eventBound();

/// Leaves the player the items that partners wear and two of each other kind, for a target that replays the login:
/// what each kind derives from the tables is all there, and the login reply and the pings after it carry 84 items
/// where the demo player's carry 143. The seeds' login is the same.
void keepFewItems(sandbox::Player& player);

/// A number of `bytes` bytes made one that such a field seldom holds where a reader goes wrong: one near its own, a
/// small one (a code, a kind, a count) or the edge of its width.
std::int64_t otherNumber(std::int64_t value, int bytes, std::minstd_rand& random);

/// Sets a number of the input to `otherNumber` of it, and gives the input's new size, or 0 where it cannot.
using NumberSetter = std::size_t (*)(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                     std::minstd_rand& random);

/// A target's own mutator, for inputs that are mostly numbers, where libFuzzer's own changes land on the right bytes
/// and value a few times in ten thousand, not knowing where a number begins: two changes in three set a number, the
/// others, and those where none can be set, are libFuzzer's own, with the dictionary's words. Only the targets, which
/// libFuzzer links, call it.
inline std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                          NumberSetter setNumber) {
    std::minstd_rand random(seed);
    const std::size_t changed = random() % 3 != 0 ? setNumber(data, size, maxSize, random) : 0;
    return changed > 0 ? changed : LLVMFuzzerMutate(data, size, maxSize);
}

/// Stops the run with a finding.
[[noreturn]] void fail(const QString& what);

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace kestu::fuzz
