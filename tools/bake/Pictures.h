#pragma once

#include "bake/Template.h"

#include <QImage>

namespace kestu::bake {

/// The SVG document of a drawing: an expanded `<svg w="..." h="...">` element. Its origin lies at the top left
/// corner, or at (`ox`, `oy`) from there.
QByteArray toSvg(const Element& drawing);

/// Paints a drawing with `density` pixels to the logical pixel, which becomes the image's device pixel ratio.
QImage rasterise(const Element& drawing, double density);

/// A PNG that carries the image's density, so that the client shows it at its logical size.
QByteArray toPng(const QImage& image);

/// A movie whose only child is the picture: the form of battle backdrops. An image without an alpha channel is stored
/// as a JPEG.
QByteArray toPictureMovie(const QImage& image);

/// One frame of a sprite sheet, before trimming.
struct SheetFrame {
    QString name;

    /// All frames of a sheet have one density.
    QImage image;

    /// Where the image lies in its cell, and the cell's size (the image's own if none), in logical pixels.
    QPoint offset;
    QSize cell;
};

/// Whether a sheet keeps all its colours, or only a palette of them, which suits outlined art and is far smaller.
enum class Colours { All, Palette };

/// The code that makes a sheet's files, among the sources of every job that makes sheets.
inline const QStringList SheetMaking{"tools/bake/Pictures.cpp", "src/platform/display/pictures/PackedPixels.cpp"};

/// Trims and packs the frames, and returns the two files of the sheet at `place` (given without an ending): the
/// picture as packed pixels (`PackedPixels`), which unpack many times faster than a PNG, and its list of frames.
Files packSheet(const QString& place, const std::vector<SheetFrame>& frames, Colours colours = Colours::All);

/// Captioned pictures in a grid, for a person to look over.
QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures, QSize cell, int columns);

} // namespace kestu::bake
