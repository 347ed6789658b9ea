#pragma once

#include <QPainter>
#include <QRawFont>

#include <span>

namespace kestu::Letters {

/// The letters of texts laid out with Qt, drawn by FreeType from the font's files and kept once for all threads. Qt
/// keeps the fonts, and the glyphs drawn in each, for every thread apart, so a thread new to a font draws each of its
/// letters anew, and a text drawn off the thread that laid it out has to be laid out again there. Letters drawn here
/// need no font of the thread that draws them. Safe on any thread.

/// One glyph of a text, with its origin on the baseline, in the text's coordinates.
struct Placed {
    /// Of `faceOf`.
    int face = -1;
    /// In pixels of the text's coordinates.
    float size = 0;
    quint32 glyph = 0;
    QPointF origin;
    QRgb color = 0;
};

/// A line drawn under letters, in the text's coordinates.
struct Line {
    QRectF area;
    QRgb color = 0;
};

/// The face that a glyph run's font was read from, or -1 where its file cannot be found.
int faceOf(const QRawFont& font);

/// The largest letters that `draw` keeps, in device pixels to the em: one of them takes 256 kB drawn. Larger ones,
/// which only a damaged layout asks for, are left to Qt, which fills their outlines where they show and keeps nothing.
constexpr double LargestKept = 512;

/// Whether `draw` can paint these letters with the painter as it stands: into an image of premultiplied pixels,
/// through a transform that only scales and moves, with nothing clipped or blended otherwise, and none of the letters
/// larger than `LargestKept` on the device.
bool canDraw(const QPainter& painter, std::span<const Placed> letters);

/// Draws lines and letters, each letter `coats` times. With a `glow`, a rim of its colour reaching that far around the
/// letters, in the text's coordinates, is drawn under them first.
void draw(QPainter& painter, std::span<const Placed> letters, std::span<const Line> lines, int coats, double glow = 0,
          QRgb glowColor = 0);

/// Lays `color` over `pixels`, both premultiplied, each pixel letting it through as much as its `coverage` byte says.
void cover(std::span<QRgb> pixels, const uchar* coverage, QRgb color);

/// Keeps the glyphs drawn within this many bytes, letting go of those used longest ago.
void keepWithin(qsizetype bytes);

/// The glyphs kept, and their bytes.
qsizetype count();
qsizetype bytes();

} // namespace kestu::Letters
