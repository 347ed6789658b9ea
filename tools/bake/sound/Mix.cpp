/*
 * Mixes waves into one buffer of interleaved stereo samples and finishes it in place. The order of
 * steps matters: the echo must exist before `loop` can fold its tail back, and both change the
 * loudness that `setLevel` measures. `trim` compares with a fixed threshold, so it belongs after
 * the level is set.
 */
#include "bake/sound/Mix.h"

#include "platform/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestu::bake {
namespace {

constexpr std::size_t Channels = 2;
constexpr double EchoSeconds = 2;

/// Four delay lines of unrelated lengths that feed each other, each duller and weaker on every round.
class Hall {
public:
    Hall() {
        constexpr std::array Lengths{1499, 1889, 2381, 2999};
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            _lines[i].held.resize(Lengths[i]);
            // Longer lines lose more per round, so that all fall by 60 dB in the same two seconds:
            // 1499 samples keep about 0.89, 2999 about 0.79.
            _lines[i].kept = static_cast<float>(std::pow(0.001, Lengths[i] / (EchoSeconds * SampleRate)));
        }
    }

    /// Takes the next sample and returns the echo, left and right.
    std::array<float, Channels> operator()(float input) {
        // Moving only part of the way to the delayed sample dulls the high frequencies. The slot
        // read here is the oldest, and is overwritten below.
        for (Line& line : _lines)
            line.out += 0.45f * (line.kept * line.held[_now % line.held.size()] - line.out);
        const float a = _lines[0].out, b = _lines[1].out, c = _lines[2].out, d = _lines[3].out;
        const std::array crossed{a + b + c + d, a - b + c - d, a + b - c - d, a - b - c + d};
        // Halving keeps the crossing from adding energy, so the echo dies away at the rate set by
        // `kept`.
        for (std::size_t i = 0; i < _lines.size(); ++i)
            _lines[i].held[_now % _lines[i].held.size()] = (input + crossed[i]) / 2;
        ++_now;
        return {a + c, b + d};
    }

private:
    struct Line {
        Wave held;
        float kept = 0;
        float out = 0;
    };
    std::array<Line, 4> _lines;
    std::size_t _now = 0;
};

} // namespace

void Mix::add(const Wave& wave, double atSeconds, double gain, double pan) {
    // The squares of both gains have the same sum at any `pan`, which keeps the power steady.
    // Beyond -1 or 1 a root would be NaN.
    const auto left = static_cast<float>(gain * std::sqrt(1 - pan));
    const auto right = static_cast<float>(gain * std::sqrt(1 + pan));
    std::size_t at = Channels * samplesIn(atSeconds);
    _samples.resize(std::max(_samples.size(), at + Channels * wave.size()));
    for (const float sample : wave) {
        _samples[at++] += left * sample;
        _samples[at++] += right * sample;
    }
}

void Mix::reverberate(double share) {
    // Makes room for the echo to ring out after the last wave.
    _samples.resize(_samples.size() + Channels * samplesIn(EchoSeconds));
    Hall hall;
    for (std::size_t at = 0; at < _samples.size(); at += Channels) {
        const auto [left, right] = hall(static_cast<float>(share) * (_samples[at] + _samples[at + 1]) / 2);
        _samples[at] += left;
        _samples[at + 1] += right;
    }
}

void Mix::loop(double seconds) {
    const std::size_t length = Channels * samplesIn(seconds);
    // `length` is even, so left folds onto left and right onto right.
    for (std::size_t at = length; at < _samples.size(); ++at)
        _samples[at % length] += _samples[at];
    _samples.resize(length);
}

void Mix::setLevel(double decibels) {
    // The ear sums a sound up over about a tenth of a second.
    const double memory = 1.0 / static_cast<double>(Channels * samplesIn(0.1));
    double power = 0;
    double loudest = 0;
    for (const double sample : _samples) {
        power += memory * (sample * sample - power);
        // A peak counts at a quarter of its height, so it can end up at most four times the target
        // level.
        loudest = std::max({loudest, power, sample * sample / 16});
    }
    if (loudest == 0)
        throw Error("the sound is silent");
    const auto gain = static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest));
    for (float& sample : _samples)
        sample *= gain;
}

void Mix::trim() {
    constexpr float Inaudible = 0.001f;
    // Both channels must be quiet, and they go as a pair to keep the interleaving intact.
    while (!_samples.empty() && std::max(std::abs(_samples.end()[-2]), std::abs(_samples.back())) < Inaudible)
        _samples.resize(_samples.size() - Channels);
}

} // namespace kestu::bake
