/*
 * Runs the whole bake as one program. The bake steps share one Bakery, to which jobs such as
 * pictures, sounds and the title video are added, and `bakery.run()` follows once they are in.
 * Checks on cross-references come last.
 */
#include "bake/Bakery.h"
#include "bake/effects/Effects.h"
#include "bake/figures/Figures.h"
#include "bake/icons/Icons.h"
#include "bake/layouts/Layouts.h"
#include "bake/places/Places.h"
#include "bake/places/TitleVideo.h"
#include "bake/sound/Sounds.h"
#include "bake/tables/CrossChecks.h"
#include "bake/tables/TableFiles.h"

#include <QGuiApplication>

#include <cstdio>

using namespace kestu::bake;

namespace {

void bake(Bakery& bakery) {
    const Tables tables(bakery);
    bakeTables(bakery, tables);
    bakeIcons(bakery, tables);
    bakeGlyphSheets(bakery, tables);
    bakeFigures(bakery);
    bakePlaces(bakery);
    bakeLayouts(bakery);
    bakeEffects(bakery);
    bakeSounds(bakery);
    bakeTitleVideo(bakery);
    // Has to follow the bake steps and precede the check, which looks up baked assets and reads
    // frame names out of sheets.
    bakery.run();
    checkReferences(bakery, tables);
}

} // namespace

/// Turns the text sources in assets/ into the package tree and the content tree.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: kestu-bake SOURCE_ROOT OUTPUT_ROOT CACHE_FOLDER\n", stderr);
        return 2;
    }
    // Qt reads this while the application object is constructed, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        Bakery bakery(argv[1], argv[2], argv[3]);
        bake(bakery);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
