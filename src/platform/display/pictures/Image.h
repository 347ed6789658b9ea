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

    /// The bytes of the pictures being unpacked now, within `Budgets::UnpackingRoom`.
    static qsizetype bytesBeingUnpacked();

    /// From a PNG, a JPEG or packed pixels (`PackedPixels`), or no picture if it is damaged or passes the bounds of
    /// what a file may unpack to (`PictureBounds`); one that finds no room among those being unpacked waits for it.
    /// Without a `density`, the picture's own mark or 1 applies. It is safe on any thread.
    static Image decode(const QByteArray& bytes, double density = 0);

    /// Whether packed pixels are whole and within `PictureBounds` as far as they tell without being unpacked.
    static bool mayUnpack(QByteArrayView packed);

    /// From an SVG document. Equal documents share their pixels, also across layouts, while any image holds them or
    /// they are among those used last (`Budgets::DrawingDocuments`). It is safe on any thread.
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

    /// Starts unpacking the rasters kept on disk for these drawings at these sizes in pixels, two at a time on the
    /// threads that unpack kept rasters (`Threads::Pool::Unpackers`), so that a screen about to show them finds them
    /// made; what is not shown by the next call goes then.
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
