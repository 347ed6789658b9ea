#pragma once

#include "bake/sound/Voices.h"

namespace kestu::bake {

/// A stereo recording that waves are laid into and that is then finished step by step.
class Mix {
public:
    /// `pan` runs from -1, left, to 1, right.
    void add(const Wave& wave, double atSeconds, double gain, double pan);

    /// Adds that `share` of a hall's echo.
    void reverberate(double share);

    /// Cuts the mix to a length and lays what rings on past it over its start, so that it repeats without a seam.
    void loop(double seconds);

    /// Makes the loudest moment that many decibels of full scale, or less where a peak would stand 12 dB above that.
    void setLevel(double decibels);

    /// Drops the inaudible end.
    void trim();

    /// Left and right by turns.
    const std::vector<float>& samples() const { return _samples; }

private:
    std::vector<float> _samples;
};

} // namespace kestu::bake
