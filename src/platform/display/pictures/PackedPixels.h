#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

class QImage;

namespace kestu::PackedPixels {

/// The ending of a file in this form.
inline constexpr auto Suffix = "pixels";

/// The form in which sprite sheets ship: the pixels as they lie in memory, premultiplied or through a palette of up to
/// 256 colours, packed by zstd, which a worker unpacks many times faster than a PNG of the same size. A header of 20
/// bytes comes first, all little-endian: "KPIX", the form's version (1), 0 for full colour or 1 for a palette, the
/// number of colours (0 for full colour), the width, the height, and the pixels to the logical pixel in hundredths.
/// The palette's colours follow as unpremultiplied 0xAARRGGBB, then one zstd frame of the rows without padding.

/// Whether the bytes claim to be in this form.
bool isPacked(QByteArrayView bytes);

/// An `Indexed8` image keeps its palette; any other is stored in full colour. Its device pixel ratio is its density.
QByteArray pack(const QImage& image, int level = 9);

/// What a sound header says of the pixels, read without unpacking them.
struct Claim {
    QSize size;
    /// The bytes that they take once unpacked.
    qsizetype bytes = 0;
    /// Pixels to the logical pixel.
    double density = 1;
};

/// Nothing if the header is damaged, or its rows are not one zstd frame of the size it claims that ends where the
/// bytes do: what a file cut short or run on shows without being unpacked.
std::optional<Claim> claimOf(QByteArrayView bytes);

/// The image, with its density as its device pixel ratio; a null image if the bytes are damaged.
QImage unpack(QByteArrayView bytes);

} // namespace kestu::PackedPixels
