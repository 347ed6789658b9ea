#include "platform/display/pictures/ImageSource.h"

#include "platform/Singleton.h"
#include "platform/Threads.h"
#include "platform/display/pictures/PixelMemory.h"

#include <QThread>

#include <atomic>
#include <mutex>
#include <span>

namespace kestu {
namespace {

/// Enough for art that shows in a few sizes at once, and facing both ways.
constexpr std::size_t RastersKept = 6;

/// Smaller rasters hide too little of what is under them for a frame's tiles to be cut at their opaque middle.
constexpr qsizetype LargeArea = 200'000;

/// Set on the threads of `makeRasters` while they work.
thread_local bool helpingToMakeRasters = false;

/// Set on the threads that paint with the rasters that another has made; what they find missing is made for the
/// moment, and goes when they stop. Those that help to make a frame's rasters hand theirs on to be kept.
thread_local std::list<ImageSource::Raster>* sharingRasters = nullptr;

/// Every raster there is, the one used longest ago first.
struct RasterStore : Singleton<RasterStore> {
    std::list<ImageSource::Raster> rasters;
    qsizetype bytes = 0;
};

/// A rectangle about the middle of an image of 32-bit pixels through which nothing shows, as wide as the opaque run
/// through the middle of its middle row, and as high as the rows opaque across that width; or an empty one.
QRect opaqueMiddle(const QImage& image) {
    if (image.isNull())
        return {};
    const int middleRow = image.height() / 2;
    const auto* middle = reinterpret_cast<const QRgb*>(image.constScanLine(middleRow));
    int left = image.width() / 2;
    if (qAlpha(middle[left]) != 255)
        return {};
    int right = left;
    while (left > 0 && qAlpha(middle[left - 1]) == 255)
        --left;
    while (right + 1 < image.width() && qAlpha(middle[right + 1]) == 255)
        ++right;
    // The rows that are opaque across that width, up and down from the middle.
    const auto rowIsOpaque = [&](int y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb all = 0xffffffff;
        for (int x = left; x <= right; ++x)
            all &= row[x];
        return qAlpha(all) == 255;
    };
    int top = middleRow;
    int bottom = middleRow;
    while (top > 0 && rowIsOpaque(top - 1))
        --top;
    while (bottom + 1 < image.height() && rowIsOpaque(bottom + 1))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

ImageSource::~ImageSource() {
    while (!_rasters.empty())
        drop(_rasters.back());
}

const ImageSource::Raster& ImageSource::raster(QSize signedSize) const {
    const auto found = std::ranges::find(_rasters, signedSize, &Raster::signedSize);
    if (sharingRasters) {
        if (found != _rasters.end())
            return **found;
        const auto same = [&](const Raster& each) { return each.source == this && each.signedSize == signedSize; };
        if (const auto before = std::ranges::find_if(*sharingRasters, same); before != sharingRasters->end())
            return *before;
        Raster& made = sharingRasters->emplace_back(Raster{this, signedSize});
        fill(made);
        return made;
    }
    if (found == _rasters.end()) {
        Raster made{this, signedSize};
        fill(made);
        return keep(std::move(made));
    }
    std::list<Raster>& all = RasterStore::getInstance().rasters;
    all.splice(all.end(), all, *found);
    return **found;
}

bool ImageSource::hasRaster(QSize signedSize) const {
    return madeRaster(signedSize) != nullptr;
}

const ImageSource::Raster* ImageSource::madeRaster(QSize signedSize) const {
    const auto found = std::ranges::find(_rasters, signedSize, &Raster::signedSize);
    return found == _rasters.end() ? nullptr : &**found;
}

ImageSource::Sharing::Sharing() {
    sharingRasters = new std::list<Raster>;
}

ImageSource::Sharing::~Sharing() {
    delete std::exchange(sharingRasters, nullptr);
}

bool ImageSource::keepsRasters() {
    return !helpingToMakeRasters;
}

void ImageSource::makeRasters(std::vector<Raster> wanted) {
    // Off its own pool, Qt splits each large fill among that pool's threads, which costs more than it saves. So even
    // a single picture is better made there, unless it is small.
    constexpr int SmallArea = 60'000;
    const auto area = [](const Raster& each) { return std::abs(each.signedSize.width() * each.signedSize.height()); };
    std::erase_if(wanted, [](const Raster& each) { return !each.source->selfContained(); });
    std::ranges::sort(wanted, std::greater(), area);

    // The letters of texts are drawn without Qt's painting, so this thread takes them, beside the pool's work on the
    // rest; the pool's threads help with them once the rest is done.
    const auto rest = std::ranges::stable_partition(wanted, &ImageSource::drawsText, &Raster::source);
    const std::span letters(wanted.begin(), rest.begin());
    std::span others(rest.begin(), rest.end());
    if (others.size() == 1 && area(others.front()) < SmallArea)
        others = {};
    if (letters.empty() && others.empty())
        return;

    std::atomic<std::size_t> nextLetters = 0, next = 0;
    Threads::Latch finished;
    // The pieces of recordings that have no raster yet are made by whoever meets them, and kept with the rest.
    std::mutex piecesLock;
    std::list<Raster> pieces;
    const auto helping = [&](const auto& make) {
        std::list<Raster> made;
        const bool wasHelping = std::exchange(helpingToMakeRasters, true);
        auto* const wasSharing = std::exchange(sharingRasters, &made);
        make();
        sharingRasters = wasSharing;
        helpingToMakeRasters = wasHelping;
        const std::scoped_lock held(piecesLock);
        pieces.splice(pieces.end(), made);
    };
    const auto write = [&] {
        for (std::size_t i; (i = nextLetters++) < letters.size();)
            fill(letters[i]);
    };
    const auto work = [&] {
        helping([&] {
            for (std::size_t i; (i = next++) < others.size();)
                fill(others[i]);
            write();
        });
        finished.arrive();
    };
    const int mostHelpers = Threads::mostHelpers(Threads::Share::FrameRasters);
    int helpers = 0;
    const auto wantedHelpers = std::min<std::ptrdiff_t>(
        mostHelpers, std::ssize(others) + std::max<std::ptrdiff_t>(0, std::ssize(letters) - 1));
    while (helpers < wantedHelpers && Threads::tryRun(Threads::Pool::Rasterisers, work))
        ++helpers;
    helping(write);
    finished.waitFor(helpers);

    for (Raster& made : wanted) {
        if (!made.pixels.isNull())
            made.source->keep(std::move(made));
    }
    for (Raster& made : pieces) {
        if (!made.pixels.isNull() && !made.source->hasRaster(made.signedSize))
            made.source->keep(std::move(made));
    }
}

void ImageSource::trimRasters(qsizetype budget) {
    RasterStore& store = RasterStore::getInstance();
    // The pixels are let go on another thread, since handing large images back to the system takes a while.
    std::vector<QImage> dropped;
    while (store.bytes > budget) {
        dropped.push_back(store.rasters.front().pixels);
        store.rasters.front().source->drop(store.rasters.begin());
    }
    if (!dropped.empty())
        Threads::run(Threads::Pool::Rasterisers, [dropped = std::move(dropped)] {});
}

qsizetype ImageSource::rasterBytes() {
    return RasterStore::getInstance().bytes;
}

qsizetype ImageSource::sharedRasterBytes() {
    qsizetype shared = 0;
    for (const Raster& each : RasterStore::getInstance().rasters)
        shared += each.pixels.isDetached() ? 0 : each.pixels.sizeInBytes();
    return shared;
}

void ImageSource::fill(Raster& raster) {
    const QSize size = raster.signedSize;
    raster.pixels = raster.source->rasterise({std::abs(size.width()), std::abs(size.height())})
                        .mirrored(size.width() < 0, size.height() < 0);
    if (isOpaque(raster.pixels)) {
        raster.pixels.reinterpretAsFormat(QImage::Format_RGB32);
        raster.opaque = raster.pixels.rect();
    } else if (qsizetype{raster.pixels.width()} * raster.pixels.height() >= LargeArea) {
        raster.opaque = opaqueMiddle(raster.pixels);
    }
}

const ImageSource::Raster& ImageSource::keep(Raster raster) const {
    Threads::onlyOnMainThread("keeps rasters");
    if (_rasters.size() == RastersKept)
        drop(_rasters.front());
    RasterStore& store = RasterStore::getInstance();
    _rasterIsOpaque = !raster.pixels.hasAlphaChannel();
    store.bytes += raster.pixels.sizeInBytes();
    return *_rasters.emplace_back(store.rasters.insert(store.rasters.end(), std::move(raster)));
}

void ImageSource::drop(Place raster) const {
    Threads::onlyOnMainThread("drops rasters");
    RasterStore& store = RasterStore::getInstance();
    std::erase(_rasters, raster);
    store.bytes -= raster->pixels.sizeInBytes();
    store.rasters.erase(raster);
}

QImage ImageSource::rasterise(QSize size) const {
    QImage pixels = PixelMemory::image(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(size.width() / _extent.width, size.height() / _extent.height);
    painter.translate(-_extent.x, -_extent.y);
    paint(painter);
    painter.end();
    return pixels;
}

} // namespace kestu
