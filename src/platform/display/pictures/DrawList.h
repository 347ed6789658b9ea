#pragma once

#include "platform/display/pictures/Image.h"

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QPainter;

namespace kestu {

class Node;

/// One picture as it is drawn. Everything that the display tree shows comes down to a list of these.
struct DrawItem {
    const Node* node = nullptr;
    Image image;
    Matrix matrix;
    std::optional<Rect> clip;
    double alpha = 1;
    bool additive = false;

    /// Its scale is changing, so an older raster is stretched rather than a new one made for each frame.
    bool provisional = false;

    /// The area that painting may touch, in the space that `matrix` leads to.
    Rect bounds() const;

    /// The size of the raster that would suit it exactly, unless that is at hand or none is needed.
    std::optional<QSize> missingRaster() const;

    /// The device pixels that `paint` covers with pixels of its raster that hide what lies under them, as far as the
    /// raster made for it tells; none if it has no such raster yet.
    QRect hiddenPixels() const;

    /// Makes the raster that `paint` will draw, if it is missing, so that a thread that keeps no rasters can paint it.
    void makeRaster() const;

    /// Paints on a device whose pixels are the space that `matrix` leads to, once the painter is given `base`.
    void paint(QPainter& painter, const Matrix& base = {}) const;

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

/// A raster holds no more than this many pixels, which the renderer sets for its device. A picture larger on the
/// device is stretched from a smaller raster, so that a layout's picture, however large, takes no more memory.
void setRasterLimit(qsizetype pixels);

/// The size of the raster that the renderer makes of a picture this many pixels wide and high on the device, which is
/// negative along a flipped axis; so a raster made ahead is the one that a paint asks for.
QSize rasterPixels(double width, double height);

/// A picture of what the list draws between the origin and `size`. It stays sharp at any scale.
Image record(Size size, DrawList items);

} // namespace kestu
