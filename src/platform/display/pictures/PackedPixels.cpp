/*
 * Lays an image out as one run of bytes and rebuilds it from them. The order in which `pack`
 * appends its fields fixes the offsets at which `headerOf` takes them, so the two must change
 * together, along with `Version`. Both readers, `claimOf` and `unpack`, go through `headerOf`,
 * which turns down an unsound header before memory is set aside for pixels. `claimOf` then only
 * measures the compressed frame, while `unpack` decompresses it.
 */
#include "platform/display/pictures/PackedPixels.h"

#include "platform/Budgets.h"
#include "platform/LittleEndian.h"

#include <QImage>

#include <zstd.h>

#include <cstring>

namespace kestu::PackedPixels {
namespace {

constexpr QByteArrayView Magic = "KPIX";
constexpr quint8 Version = 1;
constexpr qsizetype HeaderSize = 20;
constexpr int Palette = 1;

struct Header {
    int kind = 0;
    int colours = 0;
    int width = 0;
    int height = 0;
    int density = 100;

    int depth() const { return kind == Palette ? 1 : 4; }
    // Widened before multiplying, so that the product is not worked out in `int`.
    qsizetype bytes() const { return qsizetype{width} * height * depth(); }
    // The density is held in hundredths: 150 gives 1.5. One outside 100 to 800 counts as 1 rather
    // than making the image unreadable.
    double shownDensity() const { return density >= 100 && density <= 800 ? density / 100.0 : 1; }
};

using LittleEndian::put;
using LittleEndian::take;

} // namespace

// Looks at the first four bytes alone; the version and the rest are left to `headerOf`.
bool isPacked(QByteArrayView bytes) {
    return bytes.startsWith(Magic);
}

QByteArray pack(const QImage& image, int level) {
    const bool palette = image.format() == QImage::Format_Indexed8;
    const QImage pixels = palette ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Header header{.kind = palette ? Palette : 0,
                        .colours = palette ? static_cast<int>(pixels.colorCount()) : 0,
                        .width = pixels.width(),
                        .height = pixels.height(),
                        .density = qRound(image.devicePixelRatio() * 100)};

    QByteArray rows;
    const qsizetype row = qsizetype{header.width} * header.depth();
    rows.reserve(row * header.height);
    // Copied row by row because QImage pads each line to a multiple of four bytes: a palette image
    // 5 wide has lines of 8 bytes, of which 5 are stored.
    for (int y = 0; y < header.height; ++y)
        rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);

    QByteArray bytes = Magic.toByteArray();
    put<quint8>(bytes, Version);
    put<quint8>(bytes, static_cast<quint8>(header.kind));
    put<quint16>(bytes, static_cast<quint16>(header.colours));
    put<quint32>(bytes, static_cast<quint32>(header.width));
    put<quint32>(bytes, static_cast<quint32>(header.height));
    put<quint32>(bytes, static_cast<quint32>(header.density));
    // A full-colour image has an empty table, so its frame starts right after the header.
    for (const QRgb colour : pixels.colorTable())
        put<quint32>(bytes, colour);
    const qsizetype start = bytes.size();
    // Room for the worst case first, as the packed size is known only afterwards; the excess is
    // cut off below.
    bytes.resize(start + static_cast<qsizetype>(ZSTD_compressBound(rows.size())));
    const std::size_t packed =
        ZSTD_compress(bytes.data() + start, bytes.size() - start, rows.constData(), rows.size(), level);
    if (ZSTD_isError(packed))
        return {};
    bytes.resize(start + static_cast<qsizetype>(packed));
    return bytes;
}

namespace {

/// The header, if it is sound and its frame is of the size it claims; its frame is `frame`.
std::optional<Header> headerOf(QByteArrayView bytes, QByteArrayView& frame) {
    if (bytes.size() < HeaderSize || !isPacked(bytes) || take<quint8>(bytes, 4) != Version)
        return {};
    // Sides are capped at one above the limit before the cast: a huge unsigned value could
    // otherwise turn negative, while the capped one still fails the range check below.
    const Header header{
        .kind = take<quint8>(bytes, 5),
        .colours = take<quint16>(bytes, 6),
        .width = static_cast<int>(std::min<quint32>(take<quint32>(bytes, 8), PictureBounds::LongestStoredSide + 1)),
        .height = static_cast<int>(std::min<quint32>(take<quint32>(bytes, 12), PictureBounds::LongestStoredSide + 1)),
        .density = static_cast<int>(std::min<quint32>(take<quint32>(bytes, 16), 100'000))};
    const bool palette = header.kind == Palette;
    if ((header.kind != 0 && !palette) || (palette ? header.colours < 1 || header.colours > 256 : header.colours != 0))
        return {};
    if (header.width < 1 || header.width > PictureBounds::LongestStoredSide || header.height < 1 ||
        header.height > PictureBounds::LongestStoredSide)
        return {};
    // With 16 colours the frame starts at 20 + 64 = 84. Requiring more bytes than that also puts
    // the whole palette within range for `unpack`.
    const qsizetype start = HeaderSize + qsizetype{header.colours} * 4;
    if (header.bytes() > PictureBounds::MostStoredBytes || bytes.size() <= start)
        return {};
    frame = bytes.sliced(start);
    // zstd reports an unknown size or an error as values near the top of the unsigned range, so
    // those fail this comparison too.
    if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != static_cast<unsigned long long>(header.bytes()))
        return {};
    return header;
}

} // namespace

std::optional<Claim> claimOf(QByteArrayView bytes) {
    QByteArrayView frame;
    const std::optional<Header> header = headerOf(bytes, frame);
    // Finds the frame's end without decompressing. A cut frame yields an error code and trailing
    // bytes a smaller size, and neither equals the length.
    if (!header || ZSTD_findFrameCompressedSize(frame.data(), frame.size()) != static_cast<std::size_t>(frame.size()))
        return {};
    return Claim{.size = {header->width, header->height}, .bytes = header->bytes(), .density = header->shownDensity()};
}

QImage unpack(QByteArrayView bytes) {
    QByteArrayView frame;
    const std::optional<Header> found = headerOf(bytes, frame);
    if (!found)
        return {};
    const Header& header = *found;
    const bool palette = header.kind == Palette;
    const qsizetype row = qsizetype{header.width} * header.depth();
    const qsizetype size = header.bytes();

    QImage image(header.width, header.height, palette ? QImage::Format_Indexed8 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const auto unpackInto = [&](void* into) {
        // `size` is also the capacity given to zstd, so it cannot write past the destination; a
        // shorter result is refused.
        const std::size_t unpacked = ZSTD_decompress(into, static_cast<std::size_t>(size), frame.data(), frame.size());
        return !ZSTD_isError(unpacked) && unpacked == static_cast<std::size_t>(size);
    };
    // Without padding the rows unpack straight into the image. A palette image 6 wide has lines of
    // 8 bytes, so it goes through a buffer and is spread out line by line.
    if (image.bytesPerLine() == row) {
        if (!unpackInto(image.bits()))
            return {};
    } else {
        QByteArray rows(size, Qt::Uninitialized);
        if (!unpackInto(rows.data()))
            return {};
        for (int y = 0; y < header.height; ++y)
            std::memcpy(image.scanLine(y), rows.constData() + y * row, static_cast<std::size_t>(row));
    }
    if (palette) {
        // Every index finds a colour: those the palette does not reach are transparent.
        QList<QRgb> colours(256, 0);
        for (int i = 0; i < header.colours; ++i)
            colours[i] = take<quint32>(bytes, HeaderSize + i * 4);
        image.setColorTable(colours);
    }
    image.setDevicePixelRatio(header.shownDensity());
    return image;
}

} // namespace kestu::PackedPixels
