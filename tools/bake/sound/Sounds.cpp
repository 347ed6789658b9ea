/*
 * Performs sounds described in XML and encodes them as mp3. `perform` lays each part into a Mix,
 * as a glide or as a tune, then adds echo, loops, sets the level and trims. `bakeSounds` adds a
 * job for each sound, and the performance happens inside that job.
 */
#include "bake/sound/Sounds.h"

#include "bake/Ffmpeg.h"
#include "bake/sound/Notation.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kestu::bake {
namespace {

/// Any louder, and the peaks that `Mix::setLevel` allows would clip.
constexpr double LoudestLevel = -13;

// Only a missing attribute takes the fallback; one that is present but unreadable, even an empty
// one, is an error.
double number(const Element& element, const char* name, double fallback) {
    if (!element.attributes.contains(name))
        return fallback;
    bool ok = false;
    const double value = element.attributes[name].toDouble(&ok);
    if (!ok)
        throw Error(name, " is not a number");
    return value;
}

void layInto(Mix& mix, const Element& part, const Wave& wave, double atSeconds, double gain) {
    mix.add(wave, atSeconds, gain * number(part, "gain", 1), std::clamp(number(part, "pan", 0), -1.0, 1.0));
}

void addGlide(Mix& mix, const Element& part, double beat) {
    Glide glide;
    glide.from = number(part, "from", glide.from);
    // Falls back to the `from` just read, so a glide with only `from` stays at that frequency.
    glide.to = number(part, "to", glide.from);
    glide.seconds = number(part, "seconds", glide.seconds);
    glide.attack = number(part, "attack", glide.attack);
    glide.edge = number(part, "edge", glide.edge);
    glide.flutter = number(part, "flutter", glide.flutter);
    // `at` counts beats and moves with the tempo, while the glide's own length and attack are in
    // seconds.
    layInto(mix, part, part.tag == "noise" ? noise(glide) : sweep(glide), beat * number(part, "at", 0), 1);
}

void addTune(Mix& mix, const Element& part, double beat) {
    QString text;
    // The space keeps the last beat of one run from merging with the first of the next: "1" and
    // "2" would otherwise read as "12", two half beats.
    for (const Element& run : part.children)
        text += run.text + ' ';
    const double key = frequencyOf(part.attributes["key"]);
    // Seconds per beat of the tune. At tempo 120 and step 0.5 this is 0.25, so a note on beat 3
    // comes 0.75 seconds after `start`, which `step` does not scale.
    const double step = beat * number(part, "step", 1);
    const double start = beat * number(part, "at", 0);
    for (const Note& note : readTune(text)) {
        const Tone tone{key * std::exp2(note.semitones / 12.0), note.length * step, note.slides};
        const bool onBeat = note.start == std::floor(note.start);
        // An accent outweighs the position in the beat; otherwise notes off the beat are softer.
        const double stress = note.accented ? 1.4 : onBeat ? 1 : 0.8;
        layInto(mix, part, play(part.tag, tone), start + note.start * step, stress);
    }
}

QByteArray toMp3(const Mix& mix) {
    Ffmpeg encoder(concat("-f f32le -ac 2 -ar ", SampleRate), "-c:a libmp3lame -q:a 4", ".mp3");
    encoder.write(std::as_bytes(std::span(mix.samples())));
    return encoder.finish();
}

} // namespace

Mix perform(const Element& sound) {
    const double beat = 60 / number(sound, "tempo", 60);
    Mix mix;
    for (const Element& part : sound.children) {
        try {
            if (part.tag == "noise" || part.tag == "sweep")
                addGlide(mix, part, beat);
            else
                addTune(mix, part, beat);
        } catch (const Error& error) {
            // Adds where the part was written, which errors from reading tunes and playing
            // instruments do not know.
            throw Error(part.origin, ": ", error.what());
        }
    }
    mix.reverberate(number(sound, "echo", 0.08));

    const double loopBeats = number(sound, "loop", 0);
    if (loopBeats > 0)
        mix.loop(loopBeats * beat);
    // At -13 dB the target is about 0.224, and a peak four times as high reaches about 0.9, still
    // below full scale.
    mix.setLevel(std::min(number(sound, "level", -20), LoudestLevel));
    // A loop keeps its exact length, quiet end included, or it would repeat too early.
    if (loopBeats <= 0)
        mix.trim();
    return mix;
}

void bakeSounds(Bakery& bakery) {
    for (const QString& file : bakery.listSources("assets/sounds", "*.xml")) {
        Template scores(bakery);
        const Element sounds = scores.expand(scores.load(file));
        for (const Element& sound : sounds.children) {
            const QString path =
                concat("/assets/music/", sounds.attributes["folder"], "/", sound.attributes["id"], ".mp3");
            const auto record = [=] { return Files{{Package + path, toMp3(perform(sound))}}; };
            // The recipe is the expanded element itself, and the score file is not among the
            // sources, so neighbouring sounds stay out of this job's description.
            bakery.add({.name = path,
                        .sources = {"tools/bake/sound", "tools/bake/Ffmpeg.cpp"},
                        .recipe = QString::fromUtf8(sound.toXml()),
                        .make = record});
        }
    }
}

} // namespace kestu::bake
