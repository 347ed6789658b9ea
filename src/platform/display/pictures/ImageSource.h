#pragma once

#include "platform/Geometry.h"

#include <QImage>
#include <QPainter>

#include <list>
#include <vector>

namespace kestu {

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QColor toQt(Color color, double alpha) {
    QColor result = QColor::fromRgb(color);
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

/// Whether no pixel of an image of 32-bit pixels lets anything through.
bool isOpaque(const QImage& image);

/// What an `Image` is made of: pixels, vector art, text or other images. It is rasterised once for each scale at
/// which it is shown, so that a frame only copies pixels. All sources' rasters share one budget.
class ImageSource {
public:
    /// A source's pixels at one size, which is negative along a flipped axis.
    struct Raster {
        const ImageSource* source = nullptr;
        QSize signedSize;
        QImage pixels;
        /// Where its pixels hide what lies under them: all of it, or for a large raster that lets something through,
        /// a rectangle about its middle, if there is one.
        QRect opaque;
    };

    /// `extent` is the area that `paint` may touch.
    ImageSource(Size size, const Rect& extent) : _size(size), _extent(extent) {}
    explicit ImageSource(Size size) : ImageSource(size, {0, 0, size.width, size.height}) {}
    ImageSource(const ImageSource&) = delete;
    ImageSource& operator=(const ImageSource&) = delete;
    virtual ~ImageSource();

    Size size() const { return _size; }
    const Rect& extent() const { return _extent; }

    /// Paints in logical coordinates.
    virtual void paint(QPainter& painter) const = 0;

    /// False if painting is as cheap as copying a raster would be.
    virtual bool worthCaching() const { return true; }

    /// Whether it is known to hide all that lies under its extent.
    virtual bool opaque() const { return _rasterIsOpaque; }

    /// The raster of the given size, made if need be. It stays until the next `trimRasters`.
    const Raster& raster(QSize signedSize) const;
    bool hasRaster(QSize signedSize) const;

    /// The raster of the given size if it is made, left where it is among those used last. A worker thread that
    /// makes a raster may read the others this way while the main thread waits for it.
    const Raster* madeRaster(QSize signedSize) const;

    /// Whether a source made later for the same look is this one, so that keeping it once it is no longer shown lets
    /// its rasters be found again (`KeptImages`).
    virtual bool foundAgain() const { return false; }

    /// Whether `rasterise` may run on another thread.
    virtual bool selfContained() const { return false; }

    /// Whether it draws letters, which the thread that keeps the rasters draws too.
    virtual bool drawsText() const { return false; }

    /// While one lives, this thread paints with the rasters that the thread that keeps them has made, and leaves
    /// them as they are. That thread waits meanwhile.
    class Sharing {
    public:
        Sharing();
        ~Sharing();
        Sharing(const Sharing&) = delete;
        Sharing& operator=(const Sharing&) = delete;
    };

    /// Whether this is the thread that keeps the rasters, rather than one that helps to make them.
    static bool keepsRasters();

    /// The raster made last, or none.
    const Raster* latestRaster() const { return _rasters.empty() ? nullptr : &*_rasters.back(); }

    /// Makes the rasters described, which have no pixels yet, on as many threads as can share the work.
    static void makeRasters(std::vector<Raster> wanted);

    /// Drops the rasters that were used longest ago until the rest fit.
    static void trimRasters(qsizetype budget);

    /// The bytes of all rasters, counting those that share their pixels with a picture.
    static qsizetype rasterBytes();

    /// The bytes of those rasters whose pixels are a picture's own, or another raster's.
    static qsizetype sharedRasterBytes();

protected:
    virtual QImage rasterise(QSize size) const;

private:
    using Place = std::list<Raster>::iterator;

    static void fill(Raster& raster);
    const Raster& keep(Raster raster) const;
    void drop(Place raster) const;

    Size _size;
    Rect _extent;
    mutable std::vector<Place> _rasters;
    mutable bool _rasterIsOpaque = false;
};

} // namespace kestu
