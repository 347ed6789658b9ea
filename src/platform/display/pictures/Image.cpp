#include "platform/display/pictures/Image.h"

#include "platform/Budgets.h"
#include "platform/Numbers.h"
#include "platform/Singleton.h"
#include "platform/Threads.h"
#include "platform/display/pictures/DrawList.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/display/pictures/PixelMemory.h"
#include "platform/display/pictures/RasterFiles.h"
#include "platform/display/pictures/SameLooks.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QSvgRenderer>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>

namespace kestu {
namespace {

QImage withFullColour(QImage pixels) {
    pixels.convertTo(pixels.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

/// The bytes that a PNG or a JPEG of this size takes at once as the reader decodes it into this format and it is held
/// in full colour, unless it keeps its palette: fewer bits a pixel are converted into a copy, more in place.
qsizetype decodingBytes(QSize size, QImage::Format format) {
    if (!size.isValid())
        return 0;
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype decoded = (qsizetype{size.width()} * depth + 31) / 32 * 4 * size.height();
    const qsizetype full = qsizetype{4} * size.width() * size.height();
    return format == QImage::Format_Indexed8 || depth >= 32 ? decoded : decoded + full;
}

/// Drawn between the picture's own pixels, in full colour.
QImage drawnAt(const QImage& pixels, QSize size) {
    QImage made =
        PixelMemory::image(size, pixels.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QPainter painter(&made);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect({}, size), pixels);
    painter.end();
    return made;
}

/// Pixels less than half as many to a side are the average of those that they cover. Others are drawn between the
/// picture's own, which then looks the same and is several times faster.
/// A picture through a palette larger than any in full colour may be is drawn from its palette: in full colour at its
/// own size it would take four times its bytes, 64 MiB at the longest sides. One made less than half as large is first
/// drawn at half its size, where each pixel is the average of four, which takes as many bytes as it does, or twice as
/// many where one side alone is halved. A smaller one is put in full colour first, since Qt draws from a palette far
/// more slowly: drawn from theirs, the pictures of a fight made its slowest frames a fifth slower.
QImage resized(const QImage& pixels, QSize size) {
    const bool halved = 2 * size.width() < pixels.width() || 2 * size.height() < pixels.height();
    if (pixels.format() == QImage::Format_Indexed8 && size != pixels.size() &&
        4 * qsizetype{pixels.width()} * pixels.height() > PictureBounds::MostBytes) {
        if (!halved)
            return drawnAt(pixels, size);
        const QSize half(std::max(size.width(), (pixels.width() + 1) / 2),
                         std::max(size.height(), (pixels.height() + 1) / 2));
        return resized(drawnAt(pixels, half), size);
    }
    QImage full = withFullColour(pixels);
    if (size == full.size())
        return full;
    if (halved)
        return full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return drawnAt(full, size);
}

/// As the renderer rounds a length.
int pixelsFor(double logical, double density) {
    return std::max(cut(std::ceil(logical * density - 0.01)), 1);
}

/// A part of a picture, which is the same part whenever it is cut again.
struct PartLook {
    qint64 picture;
    Rect area;
    double density;

    bool operator==(const PartLook&) const = default;
};

struct HashOfPart {
    std::size_t operator()(const PartLook& look) const {
        return mixedHash(qHash(look.picture),
                         {look.area.x, look.area.y, look.area.width, look.area.height, look.density});
    }
};

class PixelSource : public ImageSource {
public:
    PixelSource(QImage pixels, Size size, bool lasting = true, bool part = false)
        : ImageSource(size), _pixels(std::move(pixels)), _lasting(lasting), _part(part) {
        // A picture with a palette keeps it, in a quarter of the memory.
        if (_pixels.format() != QImage::Format_Indexed8)
            _pixels = withFullColour(std::move(_pixels));
    }

    void paint(QPainter& painter) const override {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(toQt(extent()), _pixels);
    }

    bool worthCaching() const override { return _lasting; }
    bool foundAgain() const override { return _part; }
    qsizetype bytes() const { return _pixels.sizeInBytes(); }

    /// With pixels of its own, so that a sheet can go once its frames are cut. At a lower `density` they are made
    /// smaller at once, as the renderer would round them.
    Image copy(const Rect& area, double density) const {
        static auto* const parts = new SameLooks<PartLook, HashOfPart>;
        return Image(parts->source({_pixels.cacheKey(), area, density}, [&] {
            const double own = _pixels.width() / size().width;
            const QRect pixels = QTransform::fromScale(own, own).mapRect(toQt(area)).toRect();
            QImage part = _pixels.copy(pixels);
            if (density > 0 && density < own) {
                part = withFullColour(std::move(part))
                           .scaled(pixelsFor(area.width, density), pixelsFor(area.height, density),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
            return new PixelSource(std::move(part), area.size(), true, true);
        }));
    }

    /// The same picture with pixels of the size that the renderer would make for `density`; only if they take fewer
    /// bytes if it is `noDenser`, so that a picture with a palette keeps it.
    Image atDensity(double density, bool noDenser) const {
        const QSize wanted(pixelsFor(size().width, density), pixelsFor(size().height, density));
        if (wanted == _pixels.size() || (noDenser && qsizetype{4} * wanted.width() * wanted.height() >= bytes()))
            return {};
        return Image(std::make_shared<PixelSource>(resized(_pixels, wanted), size()));
    }

private:
    QImage rasterise(QSize size) const override { return resized(_pixels, size); }

    bool selfContained() const override { return true; }

    QImage _pixels;
    bool _lasting;
    bool _part;
};

class FillSource : public ImageSource {
public:
    FillSource(Size size, QColor color) : ImageSource(size), _color(color) {}

    void paint(QPainter& painter) const override { painter.fillRect(toQt(extent()), _color); }
    bool worthCaching() const override { return false; }
    bool opaque() const override { return _color.alpha() == 255; }

private:
    QColor _color;
};

/// A kept raster being unpacked ahead of the paint: by a thread of its own pool, or by whoever needs it first.
struct Unpacking {
    std::once_flag once;
    QImage pixels;
    std::atomic<bool> started = false;
};

class SvgSource : public ImageSource, public std::enable_shared_from_this<SvgSource> {
public:
    /// A drawing that the registry keeps (`Drawings`) is `known` to it, and leaves it as it goes.
    SvgSource(QByteArray document, Size size, bool known = false)
        : ImageSource(size), _document(std::move(document)), _digest(RasterFiles::digestOf(_document)), _known(known) {}
    ~SvgSource() override;

    void paint(QPainter& painter) const override { QSvgRenderer(_document).render(&painter, toQt(extent())); }

    const QByteArray& document() const { return _document; }

    /// What it holds of its own: itself and its shared pointer's count, the document and the digest, each with the
    /// header of its block. It keeps no parsed tree, since its rasters are made once for each size and then kept.
    qsizetype bytes() const {
        constexpr qsizetype BlockHeader = 32;
        return qsizetype{sizeof(*this)} + BlockHeader + _document.capacity() + _digest.capacity() + 2 * BlockHeader;
    }

    /// As the renderer would make it, whether or not it is kept on disk.
    QImage freshRaster(QSize size) const { return ImageSource::rasterise(size); }

    const QByteArray& digest() const { return _digest; }

    /// Starts unpacking the raster kept for this size, if there is one and it is not made; false if there is none or it
    /// is under way.
    bool unpackAhead(QSize size) const {
        const std::scoped_lock held(_lock);
        if (hasRaster(size) || std::ranges::find(_unshown, size) != _unshown.end() || !RasterFiles::has(_digest, size))
            return false;
        if (std::ranges::any_of(_unpacking, [&](const auto& each) { return each.first == size; }))
            return false;
        auto unpacking = std::make_shared<Unpacking>();
        _unpacking.emplace_back(size, unpacking);
        unpackInTurn(
            [unpacking, digest = _digest, size] { unpack(*unpacking, digest, size, RasterFiles::Need::Ahead); });
        return true;
    }

    /// Lets go of what was unpacked ahead and not shown, which is not unpacked ahead again.
    void dropUnpacked() const {
        const std::scoped_lock held(_lock);
        for (const auto& [size, unpacking] : _unpacking) {
            if (unpacking->started)
                _unshown.push_back(size);
        }
        _unpacking.clear();
    }

    /// What has not started is left for whoever needs it first.
    static void stopUnpacking() {
        Waiting& waiting = waitingToUnpack();
        const std::scoped_lock held(waiting.lock);
        waiting.unpackings.clear();
    }

private:
    /// The unpackings ahead not yet started, which a few takers in the unpackers' pool start in turn, behind the bands
    /// that a paint waits for. They share the pool with those bands, so what has not started leaves this queue
    /// rather than the pool's.
    struct Waiting {
        std::mutex lock;
        std::deque<std::function<void()>> unpackings;
        int takers = 0;
    };

    static Waiting& waitingToUnpack() {
        static auto* const waiting = new Waiting;
        return *waiting;
    }

    static void unpackInTurn(std::function<void()> unpacking) {
        Waiting& waiting = waitingToUnpack();
        const std::scoped_lock held(waiting.lock);
        waiting.unpackings.push_back(std::move(unpacking));
        if (waiting.takers < Threads::mostHelpers(Threads::Share::DrawingsAhead)) {
            ++waiting.takers;
            Threads::run(Threads::Pool::Unpackers, takeInTurn, Threads::Order::Ahead);
        }
    }

    static void takeInTurn() {
        Waiting& waiting = waitingToUnpack();
        for (;;) {
            std::function<void()> next;
            {
                const std::scoped_lock held(waiting.lock);
                if (waiting.unpackings.empty()) {
                    --waiting.takers;
                    return;
                }
                next = std::move(waiting.unpackings.front());
                waiting.unpackings.pop_front();
            }
            next();
        }
    }

    static void unpack(Unpacking& unpacking, const QByteArray& digest, QSize size, RasterFiles::Need need) {
        std::call_once(unpacking.once, [&] {
            unpacking.started = true;
            unpacking.pixels = RasterFiles::read(digest, size, need);
        });
    }

    QImage rasterise(QSize size) const override {
        std::shared_ptr<Unpacking> ahead;
        {
            const std::scoped_lock held(_lock);
            const auto found = std::ranges::find_if(_unpacking, [&](const auto& each) { return each.first == size; });
            if (found != _unpacking.end()) {
                ahead = found->second;
                _unpacking.erase(found);
            }
        }
        // One that no thread has started yet is unpacked here, so that nothing waits for a pool that is busy.
        if (ahead)
            unpack(*ahead, _digest, size, RasterFiles::Need::Now);
        QImage kept = ahead ? std::move(ahead->pixels) : RasterFiles::read(_digest, size);
        return kept.isNull() ? ImageSource::rasterise(size) : kept;
    }

    bool selfContained() const override { return true; }

    QByteArray _document;
    QByteArray _digest;
    bool _known;
    mutable std::mutex _lock;
    mutable std::vector<std::pair<QSize, std::shared_ptr<Unpacking>>> _unpacking;
    mutable std::vector<QSize> _unshown;
};

/// Whether a picture of this claim may be unpacked: within the bounds of every picture.
bool withinBounds(const PackedPixels::Claim& claim) {
    const QSize size = claim.size;
    return size.isValid() && !size.isEmpty() && size.width() <= PictureBounds::LongestSide &&
           size.height() <= PictureBounds::LongestSide && claim.bytes <= PictureBounds::MostBytes;
}

/// The bytes of the pictures being unpacked, kept within `Budgets::UnpackingRoom`.
class RoomToUnpack {
public:
    /// Waits until the bytes fit beside those taken, or nothing else is taken, and takes them for its lifetime.
    class Taken {
    public:
        explicit Taken(qsizetype bytes) : _bytes(bytes) { room().take(bytes); }
        ~Taken() { room().give(_bytes); }
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;

    private:
        qsizetype _bytes;
    };

    static qsizetype taken() {
        const std::scoped_lock held(room()._lock);
        return room()._taken;
    }

private:
    static RoomToUnpack& room() {
        static auto* const made = new RoomToUnpack;
        return *made;
    }

    void take(qsizetype bytes) {
        std::unique_lock held(_lock);
        _freed.wait(held, [&] { return _taken == 0 || _taken + bytes <= Budgets::UnpackingRoom; });
        _taken += bytes;
    }

    void give(qsizetype bytes) {
        {
            const std::scoped_lock held(_lock);
            _taken -= bytes;
        }
        _freed.notify_all();
    }

    std::mutex _lock;
    std::condition_variable _freed;
    qsizetype _taken = 0;
};

/// Drops what it is handed on the thread that keeps the rasters (`ImageSource`): at once there, and from any other
/// thread once the main thread's events come round, handed over whole so that no copy of a hold is left to this thread.
template <class Held>
void dropOnMainThread(std::vector<Held> held) {
    QCoreApplication* const application = QCoreApplication::instance();
    if (held.empty() || !application || QThread::currentThread() == application->thread())
        return;
    auto* const handed = new std::vector(std::move(held));
    Threads::onMainThread([handed] { delete handed; });
}

/// The drawings that layouts have brought, so that a screen finds its rasters again when it opens again: every one that
/// lives, and those used last kept within their budget (`Budgets::DrawingDocuments`). One that the registry lets go of
/// lives on while an image holds it, and is kept again when it is asked for again; one that goes leaves its rasters
/// on disk, which a document that comes back finds by its digest. Layouts are read on worker threads, hence the lock.
struct Drawings : Singleton<Drawings> {
    using Kept = std::list<std::shared_ptr<const SvgSource>>;

    struct Known {
        /// Cleared by the drawing as it goes, under the lock; until then it may have begun to go, which
        /// `weak_from_this` tells.
        const SvgSource* drawing = nullptr;
        /// Its place among those kept, if it is kept.
        std::optional<Kept::iterator> place;
    };

    std::mutex lock;
    QHash<QByteArray, Known> byDocument;

    /// Those kept, the one used longest ago first, and their bytes.
    Kept kept;
    qsizetype bytes = 0;

    /// Those of the last screen whose rasters are being unpacked ahead, and who asked for them. A drawing that goes
    /// leaves this list.
    std::vector<const SvgSource*> unpacking;
    const void* asker = nullptr;

    /// What a drawing kept takes: its own bytes, and its key and place in the table and its node among those kept,
    /// with their blocks' headers.
    static qsizetype bytesOf(const SvgSource& drawing) {
        constexpr qsizetype Entry = sizeof(QByteArray) + sizeof(Known) + sizeof(Kept::value_type) + 2 * sizeof(void*);
        return drawing.bytes() + Entry + 2 * 16;
    }

    /// Keeps it as the one used last. Under the lock.
    void use(Known& known, std::shared_ptr<const SvgSource> drawing) {
        if (known.place) {
            kept.splice(kept.end(), kept, *known.place);
            return;
        }
        bytes += bytesOf(*drawing);
        known.place = kept.insert(kept.end(), std::move(drawing));
    }

    /// Lets go of those used longest ago until the rest fit. They go once the lock is left, on the thread that keeps
    /// the rasters (`letGo`). Under the lock.
    std::vector<std::shared_ptr<const SvgSource>> trim(qsizetype budget) {
        std::vector<std::shared_ptr<const SvgSource>> dropped;
        while (bytes > budget && !kept.empty()) {
            std::shared_ptr<const SvgSource> oldest = std::move(kept.front());
            kept.pop_front();
            bytes -= bytesOf(*oldest);
            if (const auto found = byDocument.find(oldest->document()); found != byDocument.end())
                found->place.reset();
            dropped.push_back(std::move(oldest));
        }
        return dropped;
    }

    /// What the registry lets go of may be the last hold on a drawing, which then goes with its rasters, so it goes on
    /// the main thread; and since a drawing that goes takes the lock to leave the registry, only once the lock is left.
    static void letGo(std::vector<std::shared_ptr<const SvgSource>> dropped) { dropOnMainThread(std::move(dropped)); }
};

SvgSource::~SvgSource() {
    if (!_known)
        return;
    // A worker hands what it lets go of to the main thread (`Image::letGo`, `Drawings::letGo`).
    Threads::onlyOnMainThread("lets go of the last hold on a drawing that a layout brought");
    Drawings& drawings = Drawings::getInstance();
    const std::scoped_lock held(drawings.lock);
    if (const auto found = drawings.byDocument.find(_document);
        found != drawings.byDocument.end() && found->drawing == this)
        drawings.byDocument.erase(found);
    std::erase(drawings.unpacking, this);
}

} // namespace

Image Image::decode(const QByteArray& bytes, double density) {
    const bool packed = PackedPixels::isPacked(bytes);
    QBuffer buffer;
    QImageReader reader;
    PackedPixels::Claim claim;
    if (packed) {
        const std::optional<PackedPixels::Claim> claimed = PackedPixels::claimOf(bytes);
        if (!claimed)
            return {};
        claim = *claimed;
    } else {
        buffer.setData(bytes);
        reader.setDevice(&buffer);
        reader.setFormat(bytes.startsWith("\x89PNG") ? "png" : "jpeg");
        const QSize size = reader.size();
        claim = {.size = size,
                 .bytes = decodingBytes(size, reader.imageFormat()),
                 .density = reader.text("density").toDouble()};
    }
    if (density <= 0)
        density = claim.density;
    if (!(density >= 1 && density <= 8))
        density = 1;
    if (!withinBounds(claim))
        return {};

    const RoomToUnpack::Taken room(claim.bytes);
    QImage pixels = packed ? PackedPixels::unpack(bytes) : reader.read();
    if (pixels.isNull() || pixels.size() != claim.size)
        return {};
    pixels.setDevicePixelRatio(1);
    const Size size{pixels.width() / density, pixels.height() / density};
    // Handed over whole, so that its colours are converted in place rather than in a copy.
    return Image(std::make_shared<PixelSource>(std::move(pixels), size));
}

qsizetype Image::bytesBeingUnpacked() {
    return RoomToUnpack::taken();
}

bool Image::mayUnpack(QByteArrayView packed) {
    const std::optional<PackedPixels::Claim> claim = PackedPixels::claimOf(packed);
    return claim && withinBounds(*claim);
}

Image Image::fromSvg(const QByteArray& document, Size size) {
    Drawings& drawings = Drawings::getInstance();
    std::shared_ptr<const SvgSource> drawing;
    std::vector<std::shared_ptr<const SvgSource>> dropped;
    {
        const std::scoped_lock held(drawings.lock);
        auto found = drawings.byDocument.find(document);
        if (found != drawings.byDocument.end())
            drawing = found->drawing->weak_from_this().lock();
        if (!drawing) {
            // One that has begun to go leaves its place to the new one.
            if (found != drawings.byDocument.end())
                drawings.byDocument.erase(found);
            // A document converted from text has room for three bytes a character, and drawings are kept a while.
            QByteArray kept = document;
            kept.squeeze();
            drawing = std::make_shared<SvgSource>(kept, size, true);
            found = drawings.byDocument.insert(kept, {.drawing = drawing.get()});
        }
        drawings.use(*found, drawing);
        dropped = drawings.trim(Budgets::DrawingDocuments);
    }
    Drawings::letGo(std::move(dropped));
    return Image(std::move(drawing));
}

void Image::letGo(std::vector<Image> images) {
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return;
    // Only a drawing is shared, and so may be shown. One that the registry keeps outlives this hold, since the registry
    // lets go only under its lock, so only those that it has let go of are handed over; the rest go with `images`.
    Drawings& drawings = Drawings::getInstance();
    std::vector<Image> handed;
    const std::scoped_lock held(drawings.lock);
    for (Image& image : images) {
        const auto* const drawing = dynamic_cast<const SvgSource*>(image.source());
        if (!drawing)
            continue;
        const auto found = drawings.byDocument.constFind(drawing->document());
        if (found != drawings.byDocument.cend() && found->drawing == drawing && found->place)
            image = Image();
        else
            handed.push_back(std::move(image));
    }
    dropOnMainThread(std::move(handed));
}

qsizetype Image::drawingBytes() {
    Drawings& drawings = Drawings::getInstance();
    const std::scoped_lock held(drawings.lock);
    return drawings.bytes;
}

bool Image::keepDrawingRaster(const QByteArray& document, Size size, QSize pixels) {
    const SvgSource drawing(document, size);
    return RasterFiles::has(drawing.digest(), pixels) ||
           RasterFiles::write(drawing.digest(), drawing.freshRaster(pixels));
}

int Image::unpackAhead(const std::vector<std::pair<Image, QSize>>& drawings, qsizetype budget, const void* asker) {
    Drawings& all = Drawings::getInstance();
    const std::scoped_lock held(all.lock);
    // The last asker's rasters go below, so those that no thread has started on never start.
    SvgSource::stopUnpacking();
    for (const SvgSource* drawing : std::exchange(all.unpacking, {}))
        drawing->dropUnpacked();
    all.asker = asker;
    qsizetype bytes = 0;
    for (const auto& [image, pixels] : drawings) {
        const auto* drawing = dynamic_cast<const SvgSource*>(image.source());
        const qsizetype more = qsizetype{4} * pixels.width() * pixels.height();
        if (drawing && bytes + more <= budget && drawing->unpackAhead(pixels)) {
            all.unpacking.push_back(drawing);
            bytes += more;
        }
    }
    return static_cast<int>(all.unpacking.size());
}

void Image::stopUnpackingAhead(const void* asker) {
    Drawings& all = Drawings::getInstance();
    const std::scoped_lock held(all.lock);
    if (asker && asker == all.asker)
        SvgSource::stopUnpacking();
}

Image Image::fromPixels(const QImage& pixels, Size size) {
    if (size == Size{})
        size = {static_cast<double>(pixels.width()), static_cast<double>(pixels.height())};
    return Image(std::make_shared<PixelSource>(pixels, size, false));
}

Image Image::fromArgb(int width, int height, const std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0 || std::int64_t{width} * height != std::ssize(pixels))
        return {};
    const QImage view(reinterpret_cast<const uchar*>(pixels.data()), width, height, QImage::Format_ARGB32);
    return fromPixels(view.copy());
}

Image Image::filled(Size size, Color color, double alpha) {
    return Image(std::make_shared<FillSource>(size, toQt(color, alpha)));
}

Image Image::compose(Size size, const std::vector<Placed>& pieces) {
    DrawList items;
    for (const auto& [image, position] : pieces) {
        if (image)
            items.push_back({.image = image, .matrix = {.tx = position.x, .ty = position.y}});
    }
    return record(size, std::move(items));
}

Size Image::size() const {
    return _source ? _source->size() : Size{};
}

Image Image::copy(const Rect& area, double density) const {
    if (!_source || area.isEmpty())
        return {};
    const auto* pixels = dynamic_cast<const PixelSource*>(_source.get());
    if (pixels && !_mirrored && area.intersected(pixels->extent()) == area)
        return pixels->copy(area, density);
    return compose(area.size(), {{*this, {-area.x, -area.y}}});
}

Image Image::atDensity(double density) const {
    return withDensity(density, false);
}

Image Image::noDenserThan(double density) const {
    return withDensity(density, true);
}

Image Image::withDensity(double density, bool noDenser) const {
    const auto* pixels = dynamic_cast<const PixelSource*>(_source.get());
    const Image made = pixels && density > 0 ? pixels->atDensity(density, noDenser) : Image();
    if (!made)
        return *this;
    return _mirrored ? made.mirrored() : made;
}

qsizetype Image::pixelBytes() const {
    const auto* pixels = dynamic_cast<const PixelSource*>(_source.get());
    return pixels ? pixels->bytes() : 0;
}

Image Image::mirrored() const {
    Image image = *this;
    image._mirrored = !_mirrored;
    return image;
}

std::vector<std::uint32_t> Image::argb() const {
    QImage pixels(cut(width()), cut(height()), QImage::Format_ARGB32);
    if (pixels.isNull())
        return {};
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    DrawItem{.image = *this}.paint(painter);
    painter.end();
    const auto* first = reinterpret_cast<const std::uint32_t*>(pixels.constBits());
    return {first, first + pixels.sizeInBytes() / 4};
}

} // namespace kestu
