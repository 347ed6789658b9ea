#include "bake/sound/Voices.h"

#include "platform/Strings.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <numbers>
#include <random>

namespace kestu::bake {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

/// What has died away has fallen by 60 dB: to e to the minus this.
constexpr double DiedAway = 6.9;

/// White noise from -1 to 1 that is the same in every bake.
class Hiss {
public:
    explicit Hiss(double seed) : _engine(static_cast<unsigned>(seed)) {}
    double operator()() { return 2.0 * static_cast<double>(_engine()) / std::minstd_rand::max() - 1; }

private:
    std::minstd_rand _engine;
};

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    double operator()(double input, double centre, double sharpness) {
        const double g = std::tan(std::numbers::pi * std::min(centre / SampleRate, 0.45));
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / sharpness));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        return band / sharpness;
    }

private:
    double _band = 0;
    double _low = 0;
};

/// The values of `at(seconds)` in order, with both ends rounded off so that they do not click.
template <class Function>
Wave record(double seconds, Function at) {
    Wave wave(samplesIn(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        wave[i] = static_cast<float>(at(time) * std::min({1.0, time / 0.001, (seconds - time) / 0.01}));
    }
    return wave;
}

double frequencyAt(const Tone& tone, double time) {
    constexpr double SlideSeconds = 0.16;
    if (!tone.slides || time >= SlideSeconds)
        return tone.frequency;
    return tone.frequency * std::exp2(-(1 + std::cos(Turn / 2 * time / SlideSeconds)) / 12);
}

/// A string as a delay line that loses a little on every round. Plucked nearer its end (`where`) it is brighter.
Wave pluck(const Tone& tone, double ring, double where, double damping) {
    const double period = SampleRate / frequencyAt(tone, 0);
    const double kept = std::exp(-DiedAway / (ring * tone.frequency));
    std::vector<double> string;
    string.reserve(samplesIn(ring));
    const auto past = [&](double samples) {
        const double place = static_cast<double>(string.size()) - samples;
        if (place < 0)
            return 0.0;
        const auto whole = static_cast<std::size_t>(place);
        return std::lerp(string[whole], string[whole + 1], place - std::floor(place));
    };
    Hiss hiss(tone.frequency);
    double softened = 0;
    return record(ring, [&](double time) {
        const double along = time * SampleRate / period;
        const double pull = along >= 1 ? 0 : (along < where ? 1 - where : -where) + 0.12 * hiss();
        const double delay = SampleRate / frequencyAt(tone, time) - damping;
        string.push_back(pull + kept * std::lerp(past(delay), past(delay + 1), damping));
        softened += 0.35 * (string.back() - softened);
        return softened;
    });
}

/// A wind instrument with the given strengths of harmonics, whose vibrato grows as a note is held.
Wave blow(const Tone& tone, const std::vector<double>& harmonics, double breath, double vibrato) {
    constexpr double Release = 0.12;
    Hiss hiss(tone.frequency);
    BandPass air;
    double phase = 0;
    return record(tone.seconds + Release / 2, [&](double time) {
        const double waver = std::sin(Turn * 5.2 * time) * std::clamp(2 * time - 0.4, 0.0, 1.0);
        phase += Turn * frequencyAt(tone, time) * (1 + vibrato * waver) / SampleRate;
        double sum = breath * air(hiss(), 2 * tone.frequency, 1.5) * (1 + 2 * std::exp(-25 * time));
        for (std::size_t i = 0; i < harmonics.size(); ++i)
            sum += harmonics[i] * std::sin(phase * static_cast<double>(i + 1));
        const double swell = (1 - std::exp(-28 * time)) * (0.7 + 0.3 * std::exp(-time)) * (1 + 12 * vibrato * waver);
        return sum * swell * std::min(1.0, (tone.seconds + Release / 2 - time) / Release);
    });
}

/// One way in which a struck body swings: its frequency over the tone's, its strength, and for how long.
struct Mode {
    double ratio;
    double strength;
    double ring;
};

/// A struck body; the first of its modes rings longest.
Wave strike(const Tone& tone, const std::vector<Mode>& modes) {
    struct Swing {
        std::complex<double> now;
        std::complex<double> step;
    };
    std::vector<Swing> swings;
    for (const Mode& mode : modes) {
        const double turns = tone.frequency * mode.ratio / SampleRate;
        if (turns < 0.4)
            swings.push_back({mode.strength, std::polar(std::exp(-DiedAway / mode.ring / SampleRate), Turn * turns)});
    }
    return record(modes.front().ring, [&](double) {
        double sum = 0;
        for (Swing& swing : swings)
            sum += (swing.now *= swing.step).imag();
        return sum;
    });
}

/// A skin that is tight at the blow and then slackens.
Wave drum(const Tone& tone) {
    Hiss hiss(tone.frequency);
    BandPass stick;
    double phase = 0;
    return record(0.7, [&](double time) {
        phase += Turn * tone.frequency * (1 + 0.7 * std::exp(-40 * time)) / SampleRate;
        const double overtones = 0.3 * std::sin(1.59 * phase) + 0.25 * std::sin(2.3 * phase);
        return 0.6 * std::sin(phase) * std::exp(-10 * time) + overtones * std::exp(-20 * time) +
               0.9 * stick(hiss(), 900, 0.8) * std::exp(-70 * time);
    });
}

const std::vector<Mode> Bell{{1, 0.4, 2.4}, {1.003, 0.12, 2}, {2, 0.1, 1.3}, {2.76, 0.12, 0.7}, {5.4, 0.05, 0.25}};
const std::vector<Mode> Gong{{1, 0.3, 4},       {1.012, 0.15, 3.6}, {1.51, 0.16, 3},   {2.03, 0.16, 2.8},
                             {2.47, 0.12, 2.4}, {3.11, 0.1, 2},     {3.87, 0.08, 1.7}, {4.59, 0.07, 1.4},
                             {5.73, 0.05, 1.1}, {7.19, 0.04, 0.9},  {9.31, 0.03, 0.6}};
const std::vector<Mode> Block{{1, 0.6, 0.12}, {1.58, 0.25, 0.07}, {2.9, 0.15, 0.03}};

double frequencyAt(const Glide& glide, double time) {
    return glide.from * std::pow(glide.to / glide.from, time / glide.seconds);
}

double loudnessAt(const Glide& glide, double time) {
    const double left = std::min(1.0, (glide.seconds - time) / (glide.seconds - glide.attack));
    const double risen = std::min(1.0, time / glide.attack);
    // Two rates that never fall into step sound rough rather than mechanical.
    const double flutter = std::cos(Turn * glide.flutter * time) + std::cos(Turn * glide.flutter * 0.618 * time);
    return risen * risen * left * left * left * (0.6 + 0.2 * flutter);
}

} // namespace

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

Wave play(const QString& instrument, const Tone& tone) {
    static const std::map<QString, std::function<Wave(const Tone&)>> instruments{
        {"zither", [](const Tone& each) { return pluck(each, 3.2, 0.22, 0.3); }},
        {"lute", [](const Tone& each) { return pluck(each, 1.1, 0.14, 0.2); }},
        {"flute",
         [](const Tone& each) {
             return blow(each, {0.3, 0.08, 0.045, 0.012}, 0.05, 0.007);
         }},
        {"reed",
         [](const Tone& each) {
             return blow(each, {0.2, 0.15, 0.1, 0.05, 0.035, 0.015}, 0.02, 0.002);
         }},
        {"bell", [](const Tone& each) { return strike(each, Bell); }},
        {"gong", [](const Tone& each) { return strike(each, Gong); }},
        {"block", [](const Tone& each) { return strike(each, Block); }},
        {"drum", drum},
    };
    const auto found = instruments.find(instrument);
    if (found == instruments.end())
        throw Error("no instrument '", instrument, "'");
    return found->second(tone);
}

Wave noise(const Glide& glide) {
    const double sharpness = 0.7 + 7 * glide.edge;
    Hiss hiss(glide.from);
    BandPass filter;
    return record(glide.seconds, [&](double time) {
        const double centre = frequencyAt(glide, time);
        // A low or narrow band lets little through, which this makes up for.
        return filter(hiss(), centre, sharpness) * std::sqrt(2500 * sharpness / centre) * loudnessAt(glide, time);
    });
}

Wave sweep(const Glide& glide) {
    double phase = 0;
    return record(glide.seconds, [&](double time) {
        phase += Turn * frequencyAt(glide, time) / SampleRate;
        return 0.6 * std::sin(phase + 5 * glide.edge * std::sin(phase)) * loudnessAt(glide, time);
    });
}

} // namespace kestu::bake
