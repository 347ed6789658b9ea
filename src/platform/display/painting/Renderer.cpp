#include "platform/display/painting/Renderer.h"

#include "platform/Budgets.h"
#include "platform/Threads.h"
#include "platform/display/Stage.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/PixelMemory.h"
#include "platform/display/text/Letters.h"

#include <QPaintEngine>

#include <atomic>
#include <unordered_map>

namespace kestu {
namespace {

/// A frame is painted in tiles that stay in the processor's cache, and that are too low for Qt to spread over threads.
constexpr int TileHeight = 64;

/// Less than this is painted on one thread, since waking others would cost more than they save.
constexpr qsizetype MinSharedArea = 200'000;

/// What has changed is rounded out to this grid, so that it makes few rectangles.
constexpr int Grid = 16;

/// Smaller opaque pictures are not worth looking behind.
constexpr double MinCoverArea = 30'000;

/// The part of an area that a device can show. Bounds are clipped so before they become whole pixels, which are ints.
QRectF withinReach(const Rect& area) {
    const Rect within = area.intersected({-1, -1, 1e5, 1e5});
    return within.isEmpty() ? QRectF() : toQt(within);
}

/// One pixel wider, since rasters are rounded to whole pixels.
QRect pixelsOf(const Rect& area) {
    return withinReach(area.grown(1)).toAlignedRect();
}

QRect nearestPixelsOf(const Rect& area) {
    return withinReach(area).toRect();
}

bool hidesWhatIsBehind(const DrawItem& item) {
    return item.alpha == 1 && !item.additive && item.matrix.b == 0 && item.matrix.c == 0 &&
           item.image.source()->opaque();
}

bool sameScale(const Matrix& one, const Matrix& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d;
}

/// The pixels that a painter paints, if other painters can share them: those of an image of its own, a pixel to a
/// pixel.
QImage* sharedPixels(QPainter& painter) {
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || !painter.deviceTransform().isIdentity())
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->isDetached() ? image : nullptr;
}

} // namespace

double Renderer::fitStage(QSize device) {
    const Size logical = stage().size();
    const double scale = std::min(device.width() / logical.width, device.height() / logical.height);
    if (logical.width > 0 && logical.height > 0) {
        stage().setDeviceScale(scale);
        Budgets::follow(device, scale);
        setRasterLimit(Budgets::now().mostRasterPixels);
    }
    return scale;
}

QRegion Renderer::update(QSize device) {
    const Size logical = stage().size();
    const double scale = fitStage(device);
    const Matrix viewport{.a = scale,
                          .d = scale,
                          .tx = std::round((device.width() - logical.width * scale) / 2),
                          .ty = std::round((device.height() - logical.height * scale) / 2)};
    const bool resized = std::exchange(_device, device) != device || _viewport != viewport;
    _viewport = viewport;
    if (!stage().takeChanged() && !resized && !_unsettled)
        return {};

    const QRegion dirty = replaceItems(visibleItems());
    const QRect all({}, device);
    return resized ? all : dirty & all;
}

void Renderer::paint(QPainter& painter, const QRegion& region) {
    makeMissingRasters();
    // A picture is known to be opaque once its raster is made, so what it covers is left out of this frame already,
    // and the next one finds the same list rather than repaint all that it covers.
    leaveOutWhatIsCovered(_items);
    std::vector<Reach> reaches;
    reaches.reserve(_items.size());
    for (const DrawItem& item : _items) {
        const QRect bounds = pixelsOf(item.bounds());
        reaches.push_back(
            {bounds, hidesWhatIsBehind(item) ? bounds & nearestPixelsOf(item.bounds()) : item.hiddenPixels()});
    }

    std::vector<QRect> tiles;
    qsizetype area = 0;
    for (const QRect& rect : region) {
        for (int top = rect.top(); top <= rect.bottom(); top += TileHeight)
            cutAtWhatHides(QRect(rect.left(), top, rect.width(), TileHeight) & rect, reaches, tiles);
        area += qsizetype{rect.width()} * rect.height();
    }
    if (QImage* const pixels = area >= MinSharedArea ? sharedPixels(painter) : nullptr) {
        paintTogether(painter, *pixels, tiles, reaches);
    } else {
        for (const QRect& tile : tiles)
            paintTile(painter, tile, reaches);
    }
    const Budgets budgets = Budgets::of(_device, stage().deviceScale());
    ImageSource::trimRasters(budgets.rasters);
    PixelMemory::keepReady(budgets.readyPages, budgets.readyWithLent, Budgets::FewestReadyPages);
    Letters::keepWithin(budgets.letters);
}

void Renderer::paintTogether(QPainter& painter, QImage& pixels, const std::vector<QRect>& tiles,
                             const std::vector<Reach>& reaches) const {
    // Only this thread keeps rasters, so it makes all that the tiles will draw first, and then leaves them as they
    // are, as the others do.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (std::ranges::any_of(tiles, [&](const QRect& tile) { return tile.intersects(reaches[i].bounds); }))
            _items[i].makeRaster();
    }
    std::atomic<std::size_t> next = 0;
    const auto paintTiles = [&](QPainter& each) {
        const ImageSource::Sharing sharing;
        for (std::size_t i; (i = next++) < tiles.size();)
            paintTile(each, tiles[i], reaches);
    };
    // Each helper has a painter of its own on the same bytes, which asking for them to write would copy.
    uchar* const bits = const_cast<uchar*>(pixels.constBits());
    const QImage::Format format = pixels.format();
    const QPainter::RenderHints hints = painter.renderHints();
    Threads::Latch finished;
    const auto help = [&] {
        QImage view(bits, pixels.width(), pixels.height(), pixels.bytesPerLine(), format);
        QPainter each(&view);
        each.setRenderHints(hints);
        paintTiles(each);
        each.end();
        finished.arrive();
    };
    int helpers = 0;
    while (helpers < Threads::mostHelpers(Threads::Share::Tiles) && std::ssize(tiles) > helpers + 1 &&
           Threads::tryRun(Threads::Pool::Painters, help))
        ++helpers;
    paintTiles(painter);
    finished.waitFor(helpers);
}

void Renderer::makeMissingRasters() const {
    std::vector<ImageSource::Raster> wanted;
    for (const DrawItem& item : _items) {
        const std::optional<QSize> size = item.provisional ? std::nullopt : item.missingRaster();
        const auto same = [&](const auto& each) {
            return each.source == item.image.source() && each.signedSize == size;
        };
        if (size && std::ranges::none_of(wanted, same))
            wanted.push_back({item.image.source(), *size});
    }
    ImageSource::makeRasters(std::move(wanted));
}

void Renderer::paintTile(QPainter& painter, const QRect& tile, const std::vector<Reach>& reaches) const {
    // Painting starts with the topmost item that hides all of the tile, or else with black.
    std::size_t above = _items.size();
    while (above > 0 && !reaches[above - 1].hidden.contains(tile))
        --above;

    painter.setClipRect(tile);
    if (above == 0)
        painter.fillRect(tile, Qt::black);
    for (std::size_t i = above == 0 ? 0 : above - 1; i < _items.size(); ++i) {
        if (reaches[i].bounds.intersects(tile))
            _items[i].paint(painter);
    }
}

void Renderer::cutAtWhatHides(const QRect& strip, const std::vector<Reach>& reaches, std::vector<QRect>& tiles) {
    // The strip is cut at the sides of what hides a wide part of it from its top to its bottom, from the topmost item
    // down to one that hides all of it, so that each piece starts from the topmost item that hides that piece. The
    // opaque middle of a panel whose rim lets the screen below through is wide, but never all of the strip.
    constexpr int NarrowestCut = 64;
    constexpr std::size_t MostCuts = 8;
    std::vector<int> cuts;
    for (auto each = reaches.rbegin(); each != reaches.rend() && cuts.size() < MostCuts; ++each) {
        const QRect across = each->hidden & strip;
        if (across == strip)
            break;
        if (across.height() == strip.height() && across.width() >= NarrowestCut)
            cuts.insert(cuts.end(), {across.left(), across.right() + 1});
    }
    std::ranges::sort(cuts);
    int left = strip.left();
    for (const int cut : cuts) {
        if (cut > left && cut <= strip.right()) {
            tiles.push_back(QRect(QPoint(left, strip.top()), QPoint(cut - 1, strip.bottom())));
            left = cut;
        }
    }
    tiles.push_back(QRect(QPoint(left, strip.top()), strip.bottomRight()));
}

DrawList Renderer::visibleItems() const {
    const Size logical = stage().size();
    const Rect screen = _viewport.map(Rect{0, 0, logical.width, logical.height});
    DrawList items;
    items.reserve(_items.size());
    stage().collect(items, {.matrix = _viewport, .clip = screen}, _viewport);
    leaveOutWhatIsCovered(items);
    return items;
}

void Renderer::leaveOutWhatIsCovered(DrawList& items) {
    QRegion covered;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Rect area = item->bounds();
        const QRect pixels = nearestPixelsOf(area);
        if (area.isEmpty() || std::ranges::any_of(covered, [&](const QRect& cover) { return cover.contains(pixels); }))
            item->image = {};
        else if (area.width * area.height >= MinCoverArea && hidesWhatIsBehind(*item))
            covered += pixels;
    }
    std::erase_if(items, [](const DrawItem& item) { return !item.image; });
}

QRegion Renderer::replaceItems(DrawList items) {
    std::unordered_map<const Node*, std::size_t> oldPlaces;
    oldPlaces.reserve(_items.size());
    for (std::size_t i = 0; i < _items.size(); ++i)
        oldPlaces[_items[i].node] = i;

    std::vector<QRect> changes;
    std::size_t highestKept = 0;
    _unsettled = false;
    for (DrawItem& item : items) {
        if (const auto place = oldPlaces.find(item.node); place != oldPlaces.end()) {
            DrawItem& old = _items[place->second];
            item.provisional = !sameScale(item.matrix, old.matrix) && item.missingRaster();
            _unsettled |= item.provisional;
            // An item that has risen above others is changed even if it looks the same.
            if (item == old && place->second >= highestKept) {
                highestKept = place->second;
                old.image = {};
                continue;
            }
        }
        changes.push_back(pixelsOf(item.bounds()));
    }
    for (const DrawItem& old : _items) {
        if (old.image)
            changes.push_back(pixelsOf(old.bounds()));
    }
    _items = std::move(items);

    QRegion dirty;
    for (const QRect& change : changes) {
        constexpr int Low = Grid - 1;
        dirty += QRect(QPoint(change.left() & ~Low, change.top() & ~Low),
                       QPoint(change.right() | Low, change.bottom() | Low));
    }
    return dirty;
}

} // namespace kestu
