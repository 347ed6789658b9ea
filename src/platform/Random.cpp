/*
 * Draws from one Mersenne Twister, seeded from `std::random_device` on first use.
 */
#include "platform/Random.h"

#include <random>

namespace kestu::Random {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 instance(std::random_device{}());
    return instance;
}

} // namespace

double next() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(engine()() >> 11) * 0x1p-53;
}

int below(int bound) {
    return static_cast<int>(next() * bound);
}

void seed(std::uint64_t value) {
    engine().seed(value);
}

} // namespace kestu::Random
