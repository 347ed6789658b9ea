/*
 * Turns tunes and pitch names into numbers. `readTune` gives each word one beat, split evenly
 * among its notes, rests and holds; bar lines only separate words. Thus "3 - 56 1'~" yields a note
 * of two beats, two of half a beat, and one an octave up that slides.
 */
#include "bake/sound/Notation.h"

#include "platform/Strings.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace kestu::bake {
namespace {

constexpr std::array MajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr int Octave = 12;

/// Whether a sign takes a share of its beat, as notes, rests and holds do.
bool takesTime(QChar sign) {
    return (sign >= u'0' && sign <= u'7') || sign == u'-';
}

// Marks add up: two apostrophes raise a note by 24 semitones.
void mark(Note& note, QChar sign) {
    switch (sign.unicode()) {
    case '\'': note.semitones += Octave; break;
    case ',': note.semitones -= Octave; break;
    case '!': note.accented = true; break;
    case '~': note.slides = true; break;
    default: throw Error("unknown sign '", QString(sign), "' in a tune");
    }
}

} // namespace

std::vector<Note> readTune(const QString& text) {
    static const QRegularExpression gap("[\\s|]+");
    std::vector<Note> notes;
    // True at first, so that a leading hold only passes time and a leading mark is refused.
    bool resting = true;
    int beat = 0;
    for (const QString& word : text.split(gap, Qt::SkipEmptyParts)) {
        const double share = 1.0 / static_cast<double>(std::ranges::count_if(word, takesTime));
        double now = beat++;
        for (const QChar sign : word) {
            if (!takesTime(sign)) {
                // A mark must stand in the same word as its note, and a rest takes none.
                if (resting || !takesTime(word.front()))
                    throw Error("a sign in '", word, "' follows no note");
                mark(notes.back(), sign);
                continue;
            }
            // A hold leaves this as it was, and so prolongs a rest as well as a note.
            if (sign != u'-')
                resting = sign == u'0';
            if (sign != u'-' && !resting)
                notes.push_back({.start = now, .semitones = MajorScale[sign.digitValue() - 1]});
            if (!resting)
                notes.back().length += share;
            now += share;
        }
    }
    return notes;
}

double frequencyOf(const QString& pitch) {
    static const QRegularExpression form("^([A-G])(b?)(\\d)$");
    const QRegularExpressionMatch match = form.match(pitch);
    if (!match.hasMatch())
        throw Error("'", pitch, "' is no pitch");
    const int inOctave = MajorScale[QStringLiteral("CDEFGAB").indexOf(match.captured(1))];
    const int flat = match.captured(2).isEmpty() ? 0 : 1;
    // Octave numbers change at C, and A lies 9 semitones above it. "Bb2" gives -24 + 11 - 1 - 9 =
    // -23, about 116.5 Hz.
    const int aboveA4 = (match.captured(3).toInt() - 4) * Octave + inOctave - flat - 9;
    return 440 * std::exp2(static_cast<double>(aboveA4) / Octave);
}

} // namespace kestu::bake
