#include "platform/display/pictures/DrawList.h"

#include "platform/Budgets.h"
#include "platform/Numbers.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/SameLooks.h"

#include <QHash>

#include <atomic>

namespace kestu {
namespace {

/// As the budgets are until the renderer says what its device is.
std::atomic<qsizetype> mostRasterPixels = Budgets::atStart().mostRasterPixels;

QTransform toQt(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

/// The map from the source's own coordinates.
Matrix sourceMatrix(const DrawItem& item) {
    return item.image.isMirrored() ? item.matrix * Matrix{.a = -1, .tx = item.image.width()} : item.matrix;
}

/// Rounded up, so that pictures which touch leave no seam at a fractional scale.
int pixelsFor(double length) {
    const int pixels = std::max(cut(std::ceil(std::abs(length) - 0.01)), 1);
    return length < 0 ? -pixels : pixels;
}

/// The lengths of the extent's sides on the device, with their signs.
std::pair<double, double> shownLengths(const Matrix& matrix, const Rect& extent) {
    if (isUpright(matrix))
        return {matrix.a * extent.width, matrix.d * extent.height};
    // Rounding keeps the size of a turning picture from flickering between two rasters.
    const auto length = [](double x, double y) { return std::round(std::hypot(x, y) * 1e3) / 1e3; };
    return {length(matrix.a, matrix.b) * extent.width, length(matrix.c, matrix.d) * extent.height};
}

/// A side no longer than a raster's may be.
double withinSide(double length) {
    return std::clamp(length, -PictureBounds::LongestRasterSide, PictureBounds::LongestRasterSide);
}

/// What the raster's sides are to those of the picture on the device, once each is within a raster's side: 1, or less
/// for a picture of more pixels than a raster may hold, whose raster then keeps its shape.
double areaShare(double width, double height) {
    const double area = std::abs(width) * std::abs(height);
    const auto most = static_cast<double>(mostRasterPixels.load(std::memory_order_relaxed));
    return area > most ? std::sqrt(most / area) : 1;
}

bool isStretched(const Matrix& matrix, const Rect& extent) {
    const auto [width, height] = shownLengths(matrix, extent);
    return std::max(std::abs(width), std::abs(height)) > PictureBounds::LongestRasterSide ||
           areaShare(withinSide(width), withinSide(height)) < 1;
}

QSize rasterSize(const Matrix& matrix, const Rect& extent) {
    const auto [width, height] = shownLengths(matrix, extent);
    return rasterPixels(width, height);
}

/// Whether a raster can stand in for one of another size. What grows out of a point would otherwise stay a blur.
bool canStandIn(const ImageSource::Raster* raster, QSize wanted) {
    constexpr int MaxEnlargement = 2;
    return raster && std::abs(wanted.width()) <= MaxEnlargement * raster->pixels.width() &&
           std::abs(wanted.height()) <= MaxEnlargement * raster->pixels.height();
}

void stretch(QPainter& painter, const Matrix& matrix, const Rect& extent, const ImageSource::Raster& raster) {
    const Point center = extent.center();
    painter.setTransform(toQt(matrix), true);
    painter.translate(center.x, center.y);
    painter.scale(raster.signedSize.width() < 0 ? -1 : 1, raster.signedSize.height() < 0 ? -1 : 1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(toQt(extent.moved({-center.x, -center.y})), raster.pixels);
}

void drawRaster(QPainter& painter, const Matrix& map, const Rect& area, const ImageSource& source,
                const ImageSource::Raster& raster) {
    if (isUpright(map) && !isStretched(map, source.extent()))
        painter.drawImage(QPoint(cut(std::round(area.x)), cut(std::round(area.y))), raster.pixels);
    else
        stretch(painter, map, source.extent(), raster);
}

class Recording : public ImageSource {
public:
    Recording(Size size, DrawList items) : ImageSource(size), _items(std::move(items)) {}

    void paint(QPainter& painter) const override {
        const QTransform t = painter.transform();
        painter.save();
        painter.resetTransform();
        for (const DrawItem& item : _items)
            item.paint(painter, {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()});
        painter.restore();
    }

    bool selfContained() const override {
        return std::ranges::all_of(_items, [](const DrawItem& item) { return item.image.source()->selfContained(); });
    }

    bool foundAgain() const override { return true; }

private:
    DrawList _items;
};

/// All that a recording's pixels depend on. Its pieces are the same sources when they are found again themselves.
struct RecordingLook {
    Size size;
    DrawList items;

    bool operator==(const RecordingLook&) const = default;
};

struct HashOfRecording {
    std::size_t operator()(const RecordingLook& look) const {
        std::size_t seed = mixedHash(0, {look.size.width, look.size.height});
        for (const DrawItem& item : look.items) {
            const Matrix& m = item.matrix;
            const Rect clip = item.clip.value_or(Rect{0, 0, -1, -1});
            seed = mixedHash(seed, std::hash<const void*>()(item.image.source()));
            seed = mixedHash(
                seed, qHashMulti(0, item.image.isMirrored(), item.clip.has_value(), item.additive, item.provisional));
            seed =
                mixedHash(seed, {m.a, m.b, m.c, m.d, m.tx, m.ty, item.alpha, clip.x, clip.y, clip.width, clip.height});
        }
        return seed;
    }
};

} // namespace

QSize rasterPixels(double width, double height) {
    const double share = areaShare(withinSide(width), withinSide(height));
    return {pixelsFor(withinSide(width) * share), pixelsFor(withinSide(height) * share)};
}

void setRasterLimit(qsizetype pixels) {
    mostRasterPixels = std::max<qsizetype>(pixels, 1);
}

Rect DrawItem::bounds() const {
    const Rect area = sourceMatrix(*this).map(image.source()->extent());
    return clip ? area.intersected(*clip) : area;
}

std::optional<QSize> DrawItem::missingRaster() const {
    const ImageSource& source = *image.source();
    const QSize size = rasterSize(sourceMatrix(*this), source.extent());
    return source.worthCaching() && !source.hasRaster(size) ? std::optional(size) : std::nullopt;
}

QRect DrawItem::hiddenPixels() const {
    const ImageSource& source = *image.source();
    const Matrix map = sourceMatrix(*this);
    const Rect area = map.map(source.extent());
    if (alpha != 1 || additive || provisional || !isUpright(map) || !source.worthCaching() ||
        isStretched(map, source.extent()))
        return {};
    const ImageSource::Raster* raster = source.madeRaster(rasterSize(map, source.extent()));
    if (!raster || raster->opaque.isEmpty())
        return {};
    // Placed as `drawRaster` places it, and within the pixels that a clip leaves whole.
    QRect hidden = raster->opaque.translated(cut(std::round(area.x)), cut(std::round(area.y)));
    if (clip) {
        const Rect within = clip->intersected({-1, -1, 1e5, 1e5});
        hidden &=
            QRect(QPoint(cut(std::ceil(within.x)), cut(std::ceil(within.y))),
                  QPoint(cut(std::floor(within.x + within.width)) - 1, cut(std::floor(within.y + within.height)) - 1));
    }
    return hidden;
}

void DrawItem::makeRaster() const {
    const ImageSource& source = *image.source();
    const QSize size = rasterSize(sourceMatrix(*this), source.extent());
    if (source.worthCaching() && !(provisional && canStandIn(source.latestRaster(), size)))
        source.raster(size);
}

void DrawItem::paint(QPainter& painter, const Matrix& base) const {
    const ImageSource& source = *image.source();
    const Matrix map = base * sourceMatrix(*this);
    const Rect area = map.map(source.extent());
    if (area.isEmpty())
        return;

    painter.save();
    if (clip && base.map(*clip).intersected(area) != area) {
        // Clipped to the device first, so that the pixels fit an int.
        const Rect device{0, 0, static_cast<double>(painter.device()->width()),
                          static_cast<double>(painter.device()->height())};
        const Rect shown = base.map(*clip).intersected(device);
        painter.setClipRect(shown.isEmpty() ? QRect() : toQt(shown).toRect(), Qt::IntersectClip);
    }
    painter.setOpacity(alpha);
    if (additive)
        painter.setCompositionMode(QPainter::CompositionMode_Plus);

    const QSize size = rasterSize(map, source.extent());
    const auto asItIs = [&] {
        painter.setTransform(toQt(map), true);
        source.paint(painter);
    };
    if (!ImageSource::keepsRasters()) {
        // A thread that helps to make a recording's raster reads the rasters there are, and makes those that it
        // may, so that a picture repeated in it is drawn once and a drawing kept on disk is only unpacked.
        if (const ImageSource::Raster* made = source.worthCaching() ? source.madeRaster(size) : nullptr)
            drawRaster(painter, map, area, source, *made);
        else if (source.worthCaching() && source.selfContained())
            drawRaster(painter, map, area, source, source.raster(size));
        else
            asItIs();
    } else if (!source.worthCaching()) {
        asItIs();
    } else if (provisional && canStandIn(source.latestRaster(), size)) {
        stretch(painter, map, source.extent(), *source.latestRaster());
    } else {
        drawRaster(painter, map, area, source, source.raster(size));
    }
    painter.restore();
}

Image record(Size size, DrawList items) {
    static auto* const recordings = new SameLooks<RecordingLook, HashOfRecording>;
    // The nodes that the pieces came from play no part in the pixels, and may go before the recording does.
    for (DrawItem& item : items)
        item.node = nullptr;
    RecordingLook look{size, std::move(items)};
    return Image(recordings->source(look, [&] { return new Recording(look.size, look.items); }));
}

} // namespace kestu
