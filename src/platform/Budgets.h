#pragma once

#include <QSize>
#include <QtGlobal>

namespace kestu {

/// How large a picture may get: the one place where its bounds are set.
struct PictureBounds {
    /// What one file may unpack to, refused before it is unpacked (`Image::decode`). No picture of the pack comes near
    /// these, so what passes them is damaged or hostile: the pack's largest pictures are sheets, the longest side 2776
    /// pixels, the most pixels 6.3 million (2744 x 2280 through a palette) and the most bytes 7.7 MB (1776 x 1080 in
    /// full colour). So a picture is at most 2048 x 2048 in full colour, or 4096 x 4096 through a palette, which is
    /// what a packer that pads to a power of two makes of the largest sheets. The sides bound the pixels: through a
    /// palette, the longest both ways take the most bytes.
    static constexpr int LongestSide = 4096;
    static constexpr qsizetype MostBytes = qsizetype{16} << 20;

    /// The frames that one sheet's list may name (`ZDSpriteManager`), refused before its picture is unpacked. The
    /// pack's longest list names 129; this is one for each 64 x 64 cell of a picture of the longest sides, some thirty
    /// times as many. A list of so many frames of 32 x 32 took 39 MB at most, 17 MB of it their pixels; one of
    /// 100,000 took 555 MB, and kept 480 MB.
    static constexpr int MostFrames = 4096;

    /// The bytes of one sheet's list, refused before it is read: the pack's longest is 15 kB, 117 bytes a frame, and
    /// this leaves 1 KiB for each of `MostFrames`. Read first, a list of 100,000 frames (4.7 MB) held 91 MB at once
    /// before its frames were counted.
    static constexpr qsizetype MostListBytes = qsizetype{4} << 20;

    /// How many times over the frames of a sheet may cover its picture, a place named again counted once. A packer
    /// lays frames side by side, so those of the pack cover at most 0.985 of theirs, while frames that each cover much
    /// of it, each with pixels of its own, would take many times its bytes: 64 of 1984 x 1984 took a gigabyte.
    static constexpr double MostFramesCover = 2;

    /// The longest side of a raster on the device, whatever the picture: one longer there is stretched from a raster
    /// of this side. A raster holds no more pixels than `Budgets::mostRasterPixels` either, three screens of the
    /// window's.
    static constexpr double LongestRasterSide = 6000;

    /// What the forms that keep pixels on disk can hold at all (`PackedPixels`, `RasterFiles`), far past what a
    /// picture may take; the most bytes are Qt's own bound on what one picture may decode to.
    static constexpr int LongestStoredSide = 16384;
    static constexpr qsizetype MostStoredBytes = qsizetype{256} << 20;
};

/// How much one web reply may bring: the one place where its bound is set.
struct ReplyBounds {
    /// The body of one reply, which Qt holds in memory whole (`Http`). The pack's largest file is about 1 MB and the
    /// portal's replies are a few kB, so this leaves room for content many times larger; a reply announced as longer
    /// is refused at its headers, and one that grows past it is broken off.
    static constexpr qint64 MostBytes = qint64{32} << 20;

    /// What Qt may read of a reply ahead of the client. Without it, Qt's own thread read on while the reply's was
    /// still taking the first 32 MiB, and an endless reply held 1.4 GB before it was broken off.
    static constexpr qint64 ReadAhead = qint64{1} << 20;

    /// The longest text of one of the portal's replies that is read, in UTF-16 units; a longer one counts as a failed
    /// request. Qt reads JSON on the main thread, and took 0.6 to 0.8 s for a reply of 32 MiB of letters. The portal's
    /// replies are a few kB, the fullest a list of notices of some 20 kB each.
    static constexpr qsizetype MostPortalText = qsizetype{4} << 20;

    /// The longest table or language file that the preload reads, in bytes; a longer one fails as a damaged one does.
    /// Qt reads JSON on the main thread, where a table of 32 MiB held it some 0.7 s; the pack's largest is 127 kB.
    static constexpr qsizetype MostTableBytes = qsizetype{4} << 20;
};

/// What each cache of the client may hold, in bytes: the one place where a budget is set. Those that follow the
/// window grow with its pixels, or with the square of the scale at which it shows the stage, since that is what a
/// screen's rasters take; the others, which hold files as they come, are the same for every window.
/// docs/architecture.md says what each holds.
struct Budgets {
    /// The rasters of the pictures at each size at which they show (`ImageSource`): seven screens of the window's
    /// pixels, which scales with what a screen's rasters take.
    qsizetype rasters = 0;

    /// The pages kept ready for the large rasters of the next screen (`PixelMemory`): three screens more, as much as
    /// the largest screen makes when it first opens; with those in use, no more than the rasters and the ready pages
    /// together, save the few that the rasters of every frame take and give back.
    qsizetype readyPages = 0;
    qsizetype readyWithLent = 0;
    static constexpr qsizetype FewestReadyPages = qsizetype{4} << 20;

    /// The frames of the sprite sheets (`ZDSpriteManager`).
    static constexpr qsizetype Sheets = qsizetype{24} << 20;

    /// Icons, portraits, cards and small files (`ZDAssetsCacheService`).
    static constexpr qsizetype Pictures = qsizetype{16} << 20;

    /// The screens' layouts, read ahead or opened lately (`ZDAssetsCacheService`); none over a quarter of it.
    static constexpr qsizetype Layouts = qsizetype{6} << 20;

    /// The letters drawn (`Letters`): two bytes of coverage for each of the window's pixels, some three thousand
    /// letters at the sizes that screens show.
    qsizetype letters = 0;

    /// What the texts and the pictures of the screens closed last showed (`TextField`, `KeptImages`), each; a text
    /// counts its lines as well as its raster.
    qsizetype keptTexts = 0;
    qsizetype keptPictures = 0;

    /// The drawings that a screen shows, unpacked ahead while it is built (`Image::unpackAhead`): four screens, since
    /// the panels that a screen hides at once come first in its layout, and with two they took the room of much that
    /// it shows.
    qsizetype drawingsUnpacked = 0;

    /// The pixels of one raster (`setRasterLimit`): three screens of the window's, so that a picture in a layout
    /// larger than that on the device, however large, is stretched from a raster of that size. The widest picture
    /// that a screen scrolls through, the world map, is 2.2 screens at 960 x 640.
    qsizetype mostRasterPixels = 0;

    /// The pictures being unpacked at once (`Image::decode`): twice the largest. One that finds no room waits for it,
    /// so that files which each unpack within the bounds cannot take the memory together.
    static constexpr qsizetype UnpackingRoom = 2 * PictureBounds::MostBytes;

    /// The rasters of the drawings kept on disk (`RasterFiles`, in the storage's `rasters` folder), which follows the
    /// scale alone: 48 MiB × s².
    static qint64 rasterFiles(double scale);

    /// The documents of the drawings that layouts have brought (`Image::fromSvg`), so that a screen that opens again
    /// finds its drawings' rasters. The pack's 1,490 drawings take 3.6 MB of documents and 4.3 MB as counted, so all
    /// of them stay with room for a pack twice as large, and only a content server that serves ever new drawings makes
    /// the ones used longest ago go.
    static constexpr qsizetype DrawingDocuments = qsizetype{8} << 20;

    /// For a window of `window` device pixels that shows the stage at `scale` device pixels to a logical one.
    static Budgets of(QSize window, double scale);

    /// For the window as it was last painted, or `atStart` before that. Only for the main thread.
    static const Budgets& now();

    /// For 960 x 640 at a scale of 1, as `now` is until the window is first painted. Safe on any thread, for a cache
    /// that may be made on one before the renderer gives it the budget of its window.
    static Budgets atStart();

    /// Called by the renderer when the window's size or scale changes.
    static void follow(QSize window, double scale);
};

} // namespace kestu
