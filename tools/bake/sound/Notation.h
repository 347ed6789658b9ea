#pragma once

#include <QString>

#include <vector>

namespace kestu::bake {

/// One note of a tune.
struct Note {
    /// In beats.
    double start = 0;
    double length = 0;

    /// Above the key note.
    int semitones = 0;

    bool accented = false;

    /// The note is reached from a tone below.
    bool slides = false;

    bool operator==(const Note&) const = default;
};

/// Reads a tune in numbered notation, as in "3 - 56 1'~"; docs/assets.md lists the signs.
std::vector<Note> readTune(const QString& text);

/// The frequency of a pitch such as "A4" or "Bb2".
double frequencyOf(const QString& pitch);

} // namespace kestu::bake
