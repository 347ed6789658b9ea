#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kestu::RasterFiles {

/// Rasters of drawings kept on disk between runs, so that a screen's first opening unpacks them rather than draws
/// them. A file holds one drawing at one size in pixels; it is named after the document's digest and that size, and
/// is checked against both when read. The folder holds the rasters of one purpose (the client's version and the
/// display's scale), and never more than its budget in bytes.
///
/// A file begins with a header of 40 bytes, all little-endian: "KRAS", the form's version (1), 1 if the pixels are
/// opaque (else premultiplied with alpha), two zero bytes, the width, the height, the rows to a band, and the
/// document's digest (20 bytes). The packed size of each band follows, then a zstd frame with a checksum for each
/// band, so that the bands of a large raster are unpacked side by side.

/// Opens the folder for rasters of this purpose, emptying it if it was kept for another. It reads the folder, so it
/// belongs on a worker. All the functions below are safe on any thread.
void open(const QString& folder, const QString& purpose, qint64 budget);

/// Reads and keeps nothing more, until the next `open`.
void close();

/// The digest that names a document's rasters.
QByteArray digestOf(const QByteArray& document);

bool has(const QByteArray& digest, QSize size);

/// Whether a paint waits for a raster being unpacked, or it is unpacked ahead; the first goes before the second.
enum class Need { Now, Ahead };

/// The raster kept, or a null image. A file that is damaged, or made for another drawing or size, is removed.
QImage read(const QByteArray& digest, QSize size, Need need = Need::Now);

/// Keeps a raster, unless that would take the folder over its budget; false if it is not kept.
bool write(const QByteArray& digest, const QImage& pixels);

/// The bytes of the files kept.
qint64 bytes();

/// The form of a file: `unpack` gives a null image unless the bytes are whole and hold this drawing at this size.
QByteArray pack(const QByteArray& digest, const QImage& pixels);
QImage unpack(QByteArrayView bytes, const QByteArray& digest, QSize size, Need need = Need::Now);

} // namespace kestu::RasterFiles
