#pragma once

#include "platform/Geometry.h"

#include <QByteArray>

#include <memory>
#include <vector>

class QImage;
class QSize;

namespace kestu {

class ImageSource;

/// A picture that never changes, measured in logical pixels whatever its resolution. Copies share their pixels, and
/// the pixels live as long as any copy does.
class Image {
public:
    struct Placed;

    /// No picture.
    Image() = default;
    explicit Image(std::shared_ptr<const ImageSource> source) : _source(std::move(source)) {}

    /// No picture of the pack comes near these, so what passes them is damaged or hostile, and it is refused before it
    /// is unpacked: the pack's largest pictures are sheets, the longest side 2776 pixels, the most pixels 6.3 million
    /// (2744 x 2280 through a palette) and the most bytes 7.7 MB (1776 x 1080 in full colour). So a picture is at most
    /// 2048 x 2048 in full colour, or twice that through a palette.
    static constexpr int LongestSide = 4096;
    static constexpr qsizetype MostPixels = qsizetype{8} << 20;
    static constexpr qsizetype MostBytes = qsizetype{16} << 20;

    /// The pictures being unpacked at once take no more than this: twice the largest. One that finds no room waits
    /// for it, so that files which each unpack within the bounds cannot take the memory together.
    static constexpr qsizetype UnpackingRoom = 2 * MostBytes;

    /// The bytes of the pictures being unpacked now, within `UnpackingRoom`.
    static qsizetype bytesBeingUnpacked();

    /// From a PNG, a JPEG or packed pixels (`PackedPixels`), or no picture if it is damaged or passes the bounds above.
    /// Without a `density`, the picture's own mark or 1 applies. It is safe on any thread.
    static Image decode(const QByteArray& bytes, double density = 0);

    /// Whether packed pixels are whole and within the bounds above as far as they tell without being unpacked.
    static bool mayUnpack(QByteArrayView packed);

    /// From an SVG document. Equal documents share their pixels, also across layouts, while any image holds them or
    /// they are among those used last (`Budgets::drawingDocuments`). It is safe on any thread.
    static Image fromSvg(const QByteArray& document, Size size);

    /// Lets go of these at once on the thread that keeps the rasters. From any other thread, the drawings among them
    /// that the registry no longer keeps go later on that thread, since this may be the last hold on one that is shown,
    /// whose rasters only that thread may drop.
    static void letGo(std::vector<Image> images);

    /// The bytes of the drawings that `fromSvg` keeps among those used last.
    static qsizetype drawingBytes();

    /// Makes the raster that a drawing would show at this size in pixels and keeps it on disk (`RasterFiles`), unless
    /// it is kept already; false if it could not be kept. It is safe on any thread.
    static bool keepDrawingRaster(const QByteArray& document, Size size, QSize pixels);

    /// Starts unpacking, on two threads of their own, the rasters kept on disk for these drawings at these sizes in
    /// pixels, so that a screen about to show them finds them made; what is not shown by the next call goes then.
    /// Anything but a drawing, a raster made already, and a size with no raster kept, are passed over, and so is what
    /// would take the rasters unpacked over `budget` bytes. On the thread that keeps the rasters. The number of rasters
    /// being unpacked. `asker` names whoever asks, for `stopUnpackingAhead`.
    static int unpackAhead(const std::vector<std::pair<Image, QSize>>& drawings, qsizetype budget,
                           const void* asker = nullptr);

    /// Passes over the rasters given to `unpackAhead` that no thread has started on, if `asker` asked last. Once a
    /// screen is built, its first paint makes those that it shows on more threads than unpack ahead, and the others
    /// need not be made.
    static void stopUnpackingAhead(const void* asker);

    /// From pixels that are shown once, such as a video frame; they are stretched to `size`, or taken as they are.
    static Image fromPixels(const QImage& pixels, Size size = {});

    /// From rows of unpremultiplied 0xAARRGGBB.
    static Image fromArgb(int width, int height, const std::vector<std::uint32_t>& pixels);

    static Image filled(Size size, Color color, double alpha = 1);

    /// A transparent picture with the pieces drawn into it in order.
    static Image compose(Size size, const std::vector<Placed>& pieces);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Image&) const = default;

    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }

    /// A picture of the area; what lies outside this one is transparent. A decoded picture's part keeps no more than
    /// `density` pixels to the logical pixel if one is given, which spares scaling it when it is first shown. It is
    /// safe on any thread.
    Image copy(const Rect& area, double density = 0) const;

    /// The same picture with `density` pixels to the logical pixel, larger or smaller, so that showing it at that
    /// scale costs no scaling; anything but decoded pixels stays as it is. It is safe on any thread.
    Image atDensity(double density) const;

    /// The same, but only if its pixels then take fewer bytes, so that a picture with a palette keeps it.
    Image noDenserThan(double density) const;

    /// Left for right. It costs nothing.
    Image mirrored() const;

    /// Rows of unpremultiplied 0xAARRGGBB, one value to the logical pixel.
    std::vector<std::uint32_t> argb() const;

    /// The bytes of decoded pixels that it holds of its own, if it is a picture.
    qsizetype pixelBytes() const;

    const ImageSource* source() const { return _source.get(); }
    bool isMirrored() const { return _mirrored; }

private:
    Image withDensity(double density, bool noDenser) const;

    std::shared_ptr<const ImageSource> _source;
    bool _mirrored = false;
};

struct Image::Placed {
    Image image;
    Point position;
};

} // namespace kestu
