#pragma once

#include <QSize>
#include <QtGlobal>

namespace kestu {

/// What each cache of the client may hold, in bytes: the one place where a budget is set. Those that follow the
/// window grow with its pixels, or with the square of the scale at which it shows the stage, since that is what a
/// screen's rasters take; the others hold files as they come. docs/architecture.md says what each holds.
struct Budgets {
    /// The rasters of the pictures at each size at which they show (`ImageSource`): seven screens of the window's
    /// pixels, which scales with what a screen's rasters take.
    qsizetype rasters = 0;

    /// The pages kept ready for the large rasters of the next screen (`PixelMemory`): three screens more, as much as
    /// the largest screen makes when it first opens; with those in use, no more than the rasters and the ready pages
    /// together, save the few that the rasters of every frame take and give back.
    qsizetype readyPages = 0;
    qsizetype readyWithLent = 0;
    qsizetype fewestReadyPages = 0;

    /// The frames of the sprite sheets (`ZDSpriteManager`).
    qsizetype sheets = 0;

    /// Icons, portraits, cards and small files (`ZDAssetsCacheService`).
    qsizetype pictures = 0;

    /// The screens' layouts, read ahead or opened lately (`ZDAssetsCacheService`); none over a quarter of it.
    qsizetype layouts = 0;

    /// The letters drawn (`Letters`): two bytes of coverage for each of the window's pixels, some three thousand
    /// letters at the sizes that screens show.
    qsizetype letters = 0;

    /// What the texts and the pictures of the screens closed last showed (`TextField`, `KeptImages`), each.
    qsizetype keptTexts = 0;
    qsizetype keptPictures = 0;

    /// The drawings that a screen shows, unpacked ahead while it is built (`Image::unpackAhead`): four screens, since
    /// the panels that a screen hides at once come first in its layout, and with two they took the room of much that
    /// it shows.
    qsizetype drawingsUnpacked = 0;

    /// The rasters of the drawings kept on disk (`RasterFiles`, in the storage's `rasters` folder).
    qint64 rasterFiles = 0;

    /// The documents of the drawings that layouts have brought (`Image::fromSvg`), so that a screen that opens again
    /// finds its drawings' rasters: 8 MiB, whatever the window. The pack's 1,490 drawings take 3.6 MB of documents and
    /// 4.3 MB as counted, so all of them stay with room for a pack twice as large, and only a content server that
    /// serves ever new drawings makes the ones used longest ago go.
    qsizetype drawingDocuments = 0;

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
