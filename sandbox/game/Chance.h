#pragma once

#include "platform/Numbers.h"
#include "platform/Strings.h"

#include <random>

namespace kestu::sandbox {

/// The game server's source of chance, apart from the client's so that neither disturbs the other.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : _engine(seed) {}

    /// From 0 up to, but not including, 1.
    double next() { return static_cast<double>(_engine()) / (static_cast<double>(std::mt19937::max()) + 1); }

    /// From 0 up to, but not including, `bound`.
    int below(int bound) { return cut(next() * bound); }

    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }

    bool percent(double chance) { return next() * 100 < chance; }

    auto pick(const auto& list) {
        if (list.empty())
            throw Error("there is nothing to pick from");
        return *std::next(list.begin(), below(sizeOf(list)));
    }

    void shuffle(auto& list) {
        for (int left = sizeOf(list); left > 1; --left)
            std::swap(list[left - 1], list[below(left)]);
    }

private:
    std::mt19937 _engine;
};

} // namespace kestu::sandbox
