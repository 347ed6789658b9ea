/*
 * Works out the cache budgets from the window's device pixels and scale, and holds one current
 * set. `follow` replaces that set and `now` lends it out by reference, both on the main thread;
 * `of` and `atStart` compute a fresh set without touching it.
 */
#include "platform/Budgets.h"

#include "platform/Threads.h"

#include <algorithm>
#include <cmath>

namespace kestu {
namespace {

constexpr qsizetype MiB = qsizetype{1} << 20;

Budgets& current() {
    static Budgets budgets = Budgets::atStart();
    return budgets;
}

} // namespace

Budgets Budgets::of(QSize window, double scale) {
    const qsizetype pixels = qsizetype{window.width()} * window.height();
    // 960 x 640 is 614,400 pixels, so a screen is 2,457,600 bytes and `rasters` 17,203,200.
    const qsizetype screen = 4 * pixels; // one screen of the window's pixels, four bytes each
    Budgets budgets;
    budgets.rasters = 7 * screen;
    budgets.readyPages = 3 * screen;
    budgets.readyWithLent = budgets.rasters + budgets.readyPages;
    budgets.letters = 2 * pixels;
    budgets.keptTexts = static_cast<qsizetype>(2 * MiB * scale * scale);
    budgets.keptPictures = static_cast<qsizetype>(2 * MiB * scale * scale);
    budgets.drawingsUnpacked = 4 * screen;
    // A window without pixels still gets a limit of 1.
    budgets.mostRasterPixels = std::max<qsizetype>(3 * pixels, 1);
    return budgets;
}

qint64 Budgets::rasterFiles(double scale) {
    return std::llround(static_cast<double>(48 * MiB) * scale * scale);
}

Budgets Budgets::atStart() {
    return of({960, 640}, 1);
}

const Budgets& Budgets::now() {
    Threads::onlyOnMainThread("reads the budgets of the window");
    return current();
}

void Budgets::follow(QSize window, double scale) {
    Threads::onlyOnMainThread("sets the budgets of the window");
    current() = of(window, scale);
}

} // namespace kestu
