#pragma once

#include <QImage>
#include <QSize>

#include <limits>
#include <map>
#include <optional>
#include <vector>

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
/// lent stay within `withLent`, as far as the pages ready go, save `fewest` for the rasters that come and go from frame
/// to frame: a screen's first frame, which makes its rasters before those kept are trimmed, takes fresh pages once the
/// ready ones are used, rather than have the reserve topped up meanwhile. The budgets are `Budgets::readyPages` and
/// its neighbours.
void keepReady(qsizetype bytes, qsizetype withLent = std::numeric_limits<qsizetype>::max(), qsizetype fewest = 0);

/// The bytes of pages ready, and those in use by images.
qsizetype readyBytes();
qsizetype lentBytes();

/// Waits until no top-up is under way, so that the figures above hold still.
void settle();

/// Tunes the allocator that the reserve stands beside: blocks of `LargeRaster` and more go back to the system as soon
/// as they are freed, so that a decoded sheet leaves nothing behind, and freed pages among smaller blocks once they
/// reach four times that; and it keeps eight heaps rather than one for each thread. Pictures are large, short-lived
/// and decoded on several threads; without this the memory that they leave behind stays with the process. Call it
/// first of all.
void keepMemoryCompact();

// The reserve's bookkeeping, apart from the pages themselves.

constexpr qsizetype Page = 4096;
qsizetype pagesUp(qsizetype bytes);
qsizetype pagesDown(qsizetype bytes);

struct Pages {
    char* at;
    qsizetype bytes;
    bool operator==(const Pages&) const = default;
};

/// What the reserve holds at most: what it wants, within what the pages lent leave of `withLent`, but `fewest` at
/// least.
qsizetype target(qsizetype wanted, qsizetype withLent, qsizetype lent, qsizetype fewest);

/// The runs of ready pages, by address, so that neighbours join into one run that a larger raster can take.
struct Ready {
    std::map<char*, qsizetype> runs;
    qsizetype bytes = 0;

    void put(char* at, qsizetype size);

    /// What goes back to the system, the largest runs first, so that at most `most` bytes stay.
    std::vector<Pages> overflow(qsizetype most);

    /// Either the smallest run that holds `wanted`, of which what is over stays ready if a large raster fits in it,
    /// or else the largest runs, the last cut to what is missing, to be moved together under fresh pages.
    struct Taken {
        std::optional<Pages> whole;
        std::vector<Pages> gathered;
    };
    Taken take(qsizetype wanted);
};

} // namespace kestu::PixelMemory
