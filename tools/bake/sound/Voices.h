#pragma once

#include <QString>

#include <vector>

namespace kestu::bake {

inline constexpr int SampleRate = 44100;

/// One channel of sound.
using Wave = std::vector<float>;

/// How many samples last `seconds`.
std::size_t samplesIn(double seconds);

/// What an instrument is asked to play. Struck and plucked ones ring on for as long as they like.
struct Tone {
    double frequency = 440;
    double seconds = 1;
    bool slides = false;
};

/// A tone of the instrument of that name: zither, lute, flute, reed, bell, gong, drum or block.
Wave play(const QString& instrument, const Tone& tone);

/// A sound without a note, which swells, dies away, and glides from one frequency to another meanwhile.
struct Glide {
    double from = 1000;
    double to = 1000;
    double seconds = 0.3;
    double attack = 0.005;

    /// From 0, a wide and plain sound, to 1, a whistling noise or a buzzing sweep.
    double edge = 0;

    /// How many times a second it flutters; 0 for a steady sound.
    double flutter = 0;
};

/// Filtered noise: wind, fire, water, a swung blade.
Wave noise(const Glide& glide);

/// A pitched glide: a thump, a drip, a growl.
Wave sweep(const Glide& glide);

} // namespace kestu::bake
