#include "platform/Budgets.h"

#include "platform/Threads.h"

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
    const qsizetype screen = 4 * pixels; // one screen of the window's pixels, four bytes each
    const auto byScale = [scale](qsizetype bytes) { return std::llround(static_cast<double>(bytes) * scale * scale); };
    Budgets budgets;
    budgets.rasters = 7 * screen;
    budgets.readyPages = 3 * screen;
    budgets.readyWithLent = budgets.rasters + budgets.readyPages;
    budgets.fewestReadyPages = 4 * MiB;
    budgets.sheets = 24 * MiB;
    budgets.pictures = 16 * MiB;
    budgets.layouts = 6 * MiB;
    budgets.letters = 2 * pixels;
    budgets.keptTexts = static_cast<qsizetype>(2 * MiB * scale * scale);
    budgets.keptPictures = static_cast<qsizetype>(2 * MiB * scale * scale);
    budgets.drawingsUnpacked = 4 * screen;
    budgets.rasterFiles = byScale(48 * MiB);
    budgets.drawingDocuments = 8 * MiB;
    return budgets;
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
