#pragma once

#include <QImage>
#include <QSize>

#include <limits>

namespace kestu::PixelMemory {

/// Pages kept ready for the pixels of large rasters. The system hands out fresh pages one fault at a time, and on
/// some machines faulting in a backdrop's pixels takes longer than unpacking or drawing them, so the pages of large
/// rasters that go are kept for the next, up to a reserve in bytes, and the reserve is topped up with touched pages
/// on a thread of the lowest priority. Safe on any thread.

/// Rasters smaller than this take their pixels from the allocator, whose heap reuses its pages anyway.
constexpr qsizetype LargeRaster = qsizetype{128} << 10;

/// An image of this size and format, not cleared, whose pixels lie in pages that are ready where the reserve has
/// room enough; otherwise in fresh pages. Its pages come back to the reserve when the image and its copies go.
QImage image(QSize size, QImage::Format format);

/// Keeps at most this many bytes of pages ready, and tops them up to it in the background. The pages ready and those
/// lent stay within `withLent`, as far as the pages ready go, save a few for the rasters that come and go from frame to
/// frame: a screen's first frame, which makes its rasters before those kept are trimmed, takes fresh pages once the
/// ready ones are used, rather than have the reserve topped up meanwhile.
void keepReady(qsizetype bytes, qsizetype withLent = std::numeric_limits<qsizetype>::max());

/// The bytes of pages ready, and those in use by images.
qsizetype readyBytes();
qsizetype lentBytes();

/// Waits until no top-up is under way, so that the figures above hold still.
void settle();

} // namespace kestu::PixelMemory
