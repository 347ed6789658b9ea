#include "platform/display/pictures/RasterFiles.h"

#include "platform/Budgets.h"
#include "platform/LittleEndian.h"
#include "platform/Threads.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/PixelMemory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace kestu::RasterFiles {
namespace {

constexpr QByteArrayView Magic = "KRAS";
constexpr quint8 Version = 1;
constexpr qsizetype DigestSize = 20;
constexpr qsizetype HeaderSize = 20 + DigestSize;
constexpr QStringView PurposeFile = u"purpose";

/// Small enough that a screen's backdrop unpacks on several threads, large enough to pack well.
constexpr int BandRows = 128;

/// Unpacks as fast as the strongest levels, packs several times faster.
constexpr int Level = 3;

struct Folder {
    std::mutex lock;
    QString path;
    qint64 budget = 0;
    qint64 bytes = 0;
    QHash<QString, qint64> files;
};

Folder& folder() {
    static Folder* const kept = new Folder;
    return *kept;
}

QString nameOf(const QByteArray& digest, QSize size) {
    return QString("%1-%2x%3").arg(QString::fromLatin1(digest.toHex())).arg(size.width()).arg(size.height());
}

using LittleEndian::put;
using LittleEndian::take;

/// Runs `each` for every index below `count`, on this thread and on the unpacking threads as they come free. Those
/// are apart from Qt's pool, which the renderer fills with the other rasters of the frame. The helpers of a raster
/// that a paint waits for go before those of one unpacked ahead; a helper that starts when every index is taken
/// finds nothing left, and the caller waits for the indexes alone.
void sideBySide(int count, Need need, const std::function<void(int)>& each) {
    struct Shared {
        std::atomic<int> next = 0;
        Threads::Latch done;
    };
    const auto shared = std::make_shared<Shared>();
    const auto work = [count, &each](Shared& state) {
        for (int i; (i = state.next++) < count;) {
            each(i);
            state.done.arrive();
        }
    };
    const Threads::Order order = need == Need::Now ? Threads::Order::Paint : Threads::Order::Ahead;
    for (int helper = 1; helper < std::min(count, Threads::mostHelpers(Threads::Share::Bands) + 1); ++helper)
        Threads::run(
            Threads::Pool::Unpackers, [shared, work] { work(*shared); }, order);
    work(*shared);
    shared->done.waitFor(count);
}

/// What reading kept files takes besides the files: buffers to read them into, and contexts to unpack their bands. All
/// the threads that read share them, so that reading takes no fresh pages from the system, and what stays held is
/// bounded whatever the number of threads, where what each thread kept of its own grew with the cores. A thread that
/// finds none free makes its own; what is given back is kept within `MostBuffered` bytes and `MostContexts`.
class Reading {
public:
    /// Four bands of the widest screens, as packed, or a few dozen whole files.
    static constexpr std::size_t MostBuffered = std::size_t{4} << 20;
    /// One for each thread that unpacks the bands of a paint's raster, with room for a raster unpacked ahead.
    static constexpr std::size_t MostContexts = 8;
    /// No buffer larger than a large raster's band is kept.
    static constexpr std::size_t LargestKept = std::size_t{2} << 20;

    /// A buffer lent for as long as this lives, taken only once it is asked for.
    class Buffer {
    public:
        Buffer() = default;
        ~Buffer() {
            if (_taken)
                shared().give(std::move(_bytes));
        }
        Buffer(const Buffer&) = delete;
        Buffer& operator=(const Buffer&) = delete;

        /// At least `size` bytes.
        std::vector<char>& of(std::size_t size) {
            if (!_taken) {
                _bytes = shared().take(size);
                _taken = true;
            }
            if (_bytes.size() < size)
                _bytes.resize(size);
            return _bytes;
        }

    private:
        std::vector<char> _bytes;
        bool _taken = false;
    };

    /// A context lent for as long as this lives.
    class Context {
    public:
        Context() : _context(shared().takeContext()) {}
        ~Context() { shared().giveContext(_context); }
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;

        ZSTD_DCtx* get() const { return _context; }

    private:
        ZSTD_DCtx* _context;
    };

private:
    static Reading& shared() {
        static auto* const made = new Reading;
        return *made;
    }

    /// The smallest that holds `size` bytes, else the largest.
    std::vector<char> take(std::size_t size) {
        const std::scoped_lock held(_lock);
        if (_buffers.empty())
            return {};
        auto chosen = _buffers.begin();
        for (auto each = _buffers.begin(); each != _buffers.end(); ++each) {
            const bool fits = each->capacity() >= size;
            if (fits ? chosen->capacity() < size || each->capacity() < chosen->capacity()
                     : each->capacity() > chosen->capacity())
                chosen = each;
        }
        std::vector<char> taken = std::move(*chosen);
        _buffers.erase(chosen);
        _buffered -= taken.capacity();
        return taken;
    }

    void give(std::vector<char> bytes) {
        if (bytes.capacity() > LargestKept)
            return;
        const std::scoped_lock held(_lock);
        if (_buffered + bytes.capacity() > MostBuffered)
            return;
        _buffered += bytes.capacity();
        _buffers.push_back(std::move(bytes));
    }

    ZSTD_DCtx* takeContext() {
        {
            const std::scoped_lock held(_lock);
            if (!_contexts.empty()) {
                ZSTD_DCtx* const taken = _contexts.back();
                _contexts.pop_back();
                return taken;
            }
        }
        return ZSTD_createDCtx();
    }

    void giveContext(ZSTD_DCtx* context) {
        if (!context)
            return;
        {
            const std::scoped_lock held(_lock);
            if (_contexts.size() < MostContexts) {
                _contexts.push_back(context);
                return;
            }
        }
        ZSTD_freeDCtx(context);
    }

    std::mutex _lock;
    std::vector<std::vector<char>> _buffers;
    std::size_t _buffered = 0;
    std::vector<ZSTD_DCtx*> _contexts;
};

/// A piece of a file's bytes: those from `at` on, as many as asked for, or fewer if the file does not hold them. They
/// lie in memory, or are read into `buffer`.
using Piece = std::function<QByteArrayView(qsizetype at, qsizetype length, Reading::Buffer& buffer)>;

/// The pieces of bytes in memory.
Piece piecesOf(QByteArrayView bytes) {
    return [bytes](qsizetype at, qsizetype length, Reading::Buffer&) {
        if (at < 0 || length < 0 || at > bytes.size())
            return QByteArrayView();
        return bytes.sliced(at, std::min(length, bytes.size() - at));
    };
}

/// Bytes read from a file at `at` into `buffer`, fewer than asked for if the file ends before them.
QByteArrayView readAt(int file, qsizetype at, qsizetype length, Reading::Buffer& lent) {
    if (length < 0 || at < 0)
        return {};
    const auto size = static_cast<std::size_t>(length);
    std::vector<char>& buffer = lent.of(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(file, buffer.data() + done, size - done, static_cast<off_t>(at) + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return {buffer.data(), static_cast<qsizetype>(done)};
}

QImage unpackPieces(qsizetype total, const Piece& piece, const QByteArray& digest, QSize size, Need need);

/// The raster in a file, if it holds as many bytes as it was kept with and they are whole. The file is read, never
/// mapped: one cut short while it was mapped faulted the process as its pages were touched, and the storage may be
/// changed by a damaged disk, another copy of the client or a cleaner. A small file is read whole; a large one a band
/// at a time, each by the thread that unpacks it, into a buffer that the readers share. Read with Qt, each file took
/// pages from the heap, and those of 128 kB and more fresh from the system, which holds up every thread that maps
/// memory or faults a page in.
QImage rasterIn(const QString& path, qint64 expected, const QByteArray& digest, QSize size, Need need) {
    constexpr qint64 ReadWhole = qint64{128} << 10;
    // The file is the client's own, and a link in its place leads out of the folder.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0)
        return {};
    const auto closed = qScopeGuard([file] { ::close(file); });
    struct stat about {};
    if (fstat(file, &about) != 0 || !S_ISREG(about.st_mode) || about.st_size != expected || expected == 0)
        return {};
    if (expected <= ReadWhole) {
        Reading::Buffer whole;
        const QByteArrayView bytes = readAt(file, 0, expected, whole);
        if (bytes.size() != expected)
            return {};
        return unpackPieces(expected, piecesOf(bytes), digest, size, need);
    }
    return unpackPieces(
        expected,
        [file](qsizetype at, qsizetype length, Reading::Buffer& buffer) { return readAt(file, at, length, buffer); },
        digest, size, need);
}

/// The name of a file that this client writes in the folder: a raster's, or one being written in its place.
bool isKeptName(const QString& name) {
    static const QRegularExpression kept(QStringLiteral("^[0-9a-f]{40}-[0-9]+x[0-9]+(\\..+)?$"));
    return name == PurposeFile || kept.match(name).hasMatch();
}

/// Makes the folder at `path` one that holds rasters of this purpose, and no others, and gives it; nothing if it
/// cannot be had. A link in its place is replaced by a folder, so that nothing out of the storage is read or
/// removed through it; of what lies in the folder, only the files that the client writes there are ever removed.
std::optional<QDir> folderFor(const QString& path, const QString& purpose) {
    const QFileInfo place(path);
    if (place.isSymLink()) {
        if (!QFile::remove(path))
            return {};
    } else if (place.exists() && !place.isDir()) {
        return {};
    }
    QDir dir(path);
    if (!dir.mkpath("."))
        return {};
    QFile stamp(dir.filePath(PurposeFile.toString()));
    const bool same =
        !QFileInfo(stamp).isSymLink() && stamp.open(QFile::ReadOnly) && stamp.readAll() == purpose.toUtf8();
    stamp.close();
    if (same)
        return dir;
    // Links among them are removed as links, never what they lead to.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (isKeptName(file.fileName()))
            QFile::remove(file.filePath());
    }
    QSaveFile written(dir.filePath(PurposeFile.toString()));
    if (!written.open(QFile::WriteOnly) || written.write(purpose.toUtf8()) < 0 || !written.commit())
        return {};
    return dir;
}

void forget(Folder& kept, const QString& name) {
    kept.bytes -= kept.files.take(name);
}

} // namespace

void open(const QString& path, const QString& purpose, qint64 budget) {
    close();
    const std::optional<QDir> found = folderFor(path, purpose);
    if (!found)
        return;
    const QDir& dir = *found;
    QHash<QString, qint64> files;
    qint64 bytes = 0;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (file.fileName() == PurposeFile || !isKeptName(file.fileName()))
            continue;
        // What did not fit lately, or was left half-written, goes, and so does a link in a raster's place.
        if (file.isSymLink() || bytes + file.size() > budget || file.fileName().contains(u'.')) {
            QFile::remove(file.filePath());
            continue;
        }
        files.insert(file.fileName(), file.size());
        bytes += file.size();
    }

    Folder& kept = folder();
    const std::scoped_lock held(kept.lock);
    kept.path = dir.absolutePath();
    kept.budget = budget;
    kept.bytes = bytes;
    kept.files = std::move(files);
}

void close() {
    Folder& kept = folder();
    const std::scoped_lock held(kept.lock);
    kept.path.clear();
    kept.files.clear();
    kept.bytes = 0;
}

QByteArray digestOf(const QByteArray& document) {
    return QCryptographicHash::hash(document, QCryptographicHash::Sha1);
}

bool has(const QByteArray& digest, QSize size) {
    Folder& kept = folder();
    const std::scoped_lock held(kept.lock);
    return kept.files.contains(nameOf(digest, size));
}

QImage read(const QByteArray& digest, QSize size, Need need) {
    Folder& kept = folder();
    const QString name = nameOf(digest, size);
    QString path;
    qint64 expected = 0;
    {
        const std::scoped_lock held(kept.lock);
        const auto found = kept.files.constFind(name);
        if (found == kept.files.cend())
            return {};
        path = kept.path + u'/' + name;
        expected = *found;
    }
    QImage pixels = rasterIn(path, expected, digest, size, need);
    if (pixels.isNull()) {
        const std::scoped_lock held(kept.lock);
        if (kept.path + u'/' + name == path) {
            QFile::remove(path);
            forget(kept, name);
        }
    }
    return pixels;
}

bool write(const QByteArray& digest, const QImage& pixels) {
    const QByteArray bytes = pack(digest, pixels);
    Folder& kept = folder();
    const QString name = nameOf(digest, pixels.size());
    QString path;
    {
        // The room is taken before the file is written, so that reads need not wait for the writing.
        const std::scoped_lock held(kept.lock);
        if (bytes.isEmpty() || kept.path.isEmpty() || kept.files.contains(name) ||
            kept.bytes + bytes.size() > kept.budget)
            return false;
        path = kept.path + u'/' + name;
        kept.bytes += bytes.size();
    }
    QSaveFile file(path);
    const bool written = file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    const std::scoped_lock held(kept.lock);
    if (kept.path + u'/' + name != path)
        return false;
    if (written)
        kept.files.insert(name, bytes.size());
    else
        kept.bytes -= bytes.size();
    return written;
}

qint64 bytes() {
    Folder& kept = folder();
    const std::scoped_lock held(kept.lock);
    return kept.bytes;
}

QByteArray pack(const QByteArray& digest, const QImage& image) {
    if (digest.size() != DigestSize || image.isNull() || image.width() > PictureBounds::LongestStoredSide ||
        image.height() > PictureBounds::LongestStoredSide)
        return {};
    // Opaque premultiplied pixels are already those of the opaque form, so a raster is packed without a copy.
    const bool asItIs = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
    const QImage pixels = asItIs ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool opaque = isOpaque(pixels);
    const int bands = (pixels.height() + BandRows - 1) / BandRows;
    const qsizetype row = qsizetype{pixels.width()} * 4;

    std::vector<QByteArray> packed(bands);
    ZSTD_CCtx* const context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, Level);
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    bool failed = false;
    for (int band = 0; band < bands && !failed; ++band) {
        const int rows = std::min(BandRows, pixels.height() - band * BandRows);
        // Rows of 32-bit pixels have no padding.
        const uchar* first = pixels.constScanLine(band * BandRows);
        const std::size_t size = static_cast<std::size_t>(row * rows);
        packed[band].resize(static_cast<qsizetype>(ZSTD_compressBound(size)));
        const std::size_t made = ZSTD_compress2(context, packed[band].data(), packed[band].size(), first, size);
        failed = ZSTD_isError(made);
        packed[band].resize(failed ? 0 : static_cast<qsizetype>(made));
    }
    ZSTD_freeCCtx(context);
    if (failed)
        return {};

    QByteArray bytes = Magic.toByteArray();
    put<quint8>(bytes, Version);
    put<quint8>(bytes, opaque ? 1 : 0);
    put<quint16>(bytes, 0);
    put<quint32>(bytes, static_cast<quint32>(pixels.width()));
    put<quint32>(bytes, static_cast<quint32>(pixels.height()));
    put<quint32>(bytes, BandRows);
    bytes.append(digest);
    for (const QByteArray& band : packed)
        put<quint32>(bytes, static_cast<quint32>(band.size()));
    for (const QByteArray& band : packed)
        bytes.append(band);
    return bytes;
}

QImage unpack(QByteArrayView bytes, const QByteArray& digest, QSize size, Need need) {
    return unpackPieces(bytes.size(), piecesOf(bytes), digest, size, need);
}

namespace {

QImage unpackPieces(qsizetype total, const Piece& piece, const QByteArray& digest, QSize size, Need need) {
    // Given back before the bands are read.
    std::optional<Reading::Buffer> read(std::in_place);
    const QByteArray header = piece(0, HeaderSize, *read).toByteArray();
    if (header.size() < HeaderSize || !header.startsWith(Magic) || take<quint8>(header, 4) != Version ||
        take<quint8>(header, 5) > 1 || take<quint16>(header, 6) != 0 || header.sliced(20, DigestSize) != digest ||
        take<quint32>(header, 8) != static_cast<quint32>(size.width()) ||
        take<quint32>(header, 12) != static_cast<quint32>(size.height()) || size.width() < 1 || size.height() < 1 ||
        size.width() > PictureBounds::LongestStoredSide || size.height() > PictureBounds::LongestStoredSide)
        return {};
    const bool opaque = take<quint8>(header, 5) == 1;
    const quint32 bandRows = take<quint32>(header, 16);
    if (bandRows < 1 || bandRows > PictureBounds::LongestStoredSide)
        return {};
    const int rowsToBand = static_cast<int>(bandRows);
    const int bands = (size.height() + rowsToBand - 1) / rowsToBand;
    const QByteArray lengths = piece(HeaderSize, qsizetype{bands} * 4, *read).toByteArray();
    read.reset();
    if (lengths.size() < qsizetype{bands} * 4)
        return {};
    const qsizetype row = qsizetype{size.width()} * 4;
    std::vector<std::pair<qsizetype, qsizetype>> frames;
    qsizetype at = HeaderSize + qsizetype{bands} * 4;
    for (int band = 0; band < bands; ++band) {
        const qsizetype length = take<quint32>(lengths, qsizetype{band} * 4);
        const int rows = std::min(rowsToBand, size.height() - band * rowsToBand);
        // No band of sound pixels packs larger than this, so a buffer is never made larger for a damaged one.
        const auto most = static_cast<qsizetype>(ZSTD_compressBound(static_cast<std::size_t>(row * rows)));
        if (length > total - at || length > most)
            return {};
        frames.emplace_back(at, length);
        at += length;
    }
    if (at != total)
        return {};

    QImage pixels = PixelMemory::image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull() || pixels.bytesPerLine() != row)
        return {};
    uchar* const first = pixels.bits();
    std::atomic<bool> whole = true;
    sideBySide(bands, need, [&](int band) {
        // The contexts are kept. One made for each band took some 100 kB from a heap that several threads share,
        // and gave it back, often with its pages handed back to the system.
        const Reading::Context unpacker;
        Reading::Buffer buffer;
        const int rows = std::min(rowsToBand, size.height() - band * rowsToBand);
        const auto expected = static_cast<std::size_t>(row * rows);
        const QByteArrayView frame = piece(frames[band].first, frames[band].second, buffer);
        const bool fits = unpacker.get() && frame.size() == frames[band].second &&
                          ZSTD_getFrameContentSize(frame.data(), frame.size()) == expected;
        const std::size_t made = fits ? ZSTD_decompressDCtx(unpacker.get(), first + row * band * rowsToBand, expected,
                                                            frame.data(), frame.size())
                                      : 0;
        if (!fits || ZSTD_isError(made) || made != expected)
            whole = false;
    });
    return whole ? pixels : QImage();
}

} // namespace

} // namespace kestu::RasterFiles
