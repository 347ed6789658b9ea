/*
 * Draws a source's art into an image of the size asked for and keeps the latest few, so that
 * painting again at a known size is only a lookup. A negative width or height asks for mirrored
 * art and counts as a size of its own. The list runs from least to most recently used and changes
 * even in const calls, so the reference that raster returns holds only until the next call.
 */
#include "platform/display/painting/ImageSource.h"

namespace kestu {
namespace {

/// Enough for art that shows in a few sizes at once, and facing both ways.
constexpr std::size_t RastersKept = 4;

// Reads four bytes a pixel, so an image with alpha must have a 32-bit format, as rasterise gives
// it.
bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.sizeInBytes() / 4, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

const QImage& ImageSource::raster(QSize signedSize) const {
    const auto found = std::ranges::find(_rasters, signedSize, &Raster::signedSize);
    if (found != _rasters.end()) {
        std::rotate(found, found + 1, _rasters.end());
        return _rasters.back().pixels;
    }

    QImage pixels = rasterise({std::abs(signedSize.width()), std::abs(signedSize.height())})
                        .mirrored(signedSize.width() < 0, signedSize.height() < 0);
    _rasterIsOpaque = isOpaque(pixels);
    if (_rasterIsOpaque)
        pixels.reinterpretAsFormat(QImage::Format_RGB32);
    if (_rasters.size() == RastersKept)
        _rasters.erase(_rasters.begin());
    return _rasters.emplace_back(Raster{signedSize, std::move(pixels)}).pixels;
}

bool ImageSource::hasRaster(QSize signedSize) const {
    return std::ranges::find(_rasters, signedSize, &Raster::signedSize) != _rasters.end();
}

qsizetype ImageSource::rasterBytes() const {
    qsizetype bytes = 0;
    for (const Raster& each : _rasters)
        bytes += each.pixels.sizeInBytes();
    return bytes;
}

QImage ImageSource::rasterise(QSize size) const {
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // An extent that starts at x 10 and is 50 wide, drawn 100 pixels wide, is scaled by 2: 10
    // lands on 0 and 60 on 100.
    painter.scale(size.width() / _extent.width, size.height() / _extent.height);
    painter.translate(-_extent.x, -_extent.y);
    paint(painter);
    painter.end();
    return pixels;
}

} // namespace kestu
