/*
 * Turns the `sheet` elements of the effect files into packed sprite sheets, with a contact sheet
 * for each file that has any. bakeEffects loads a file into a template and adds jobs that paint
 * later. Such a job expands a sheet's one drawing anew for each frame, with `f` and `t` set, and
 * rasterises the result. The jobs of a file share its template, which is not changed after
 * loading.
 */
#include "bake/effects/Effects.h"

#include "bake/Pictures.h"

#include <QFileInfo>

#include <memory>

namespace kestu::bake {
namespace {

/// The client anchors an effect at the middle of this cell.
constexpr QSize Cell{800, 800};

// Guards drawingAt, which divides by the count and takes the first child. A missing or unreadable
// `frames` reads as 0, and so throws.
int frameCount(const Element& sheet) {
    const int count = sheet.attributes["frames"].toInt();
    if (count < 1 || sheet.children.size() != 1)
        throw Error(sheet.origin, ": a sheet needs frames and one drawing");
    return count;
}

// `t` stops short of 1: with 8 frames, frame 2 has 0.25 and the last has 0.875, so a cycle does
// not show its start twice.
Element drawingAt(const Template& art, const Element& sheet, int frame) {
    const double time = static_cast<double>(frame) / frameCount(sheet);
    return art.expand(sheet.children.front(), {{"f", toText(frame)}, {"t", toText(time)}});
}

Files paintSheet(const Template& art, const Element& sheet) {
    const double density = sheet.attributes.value("density", "1.5").toDouble();
    std::vector<SheetFrame> frames;
    const auto add = [&](const QImage& image, QPoint origin) {
        const QPoint anchor(Cell.width() / 2, Cell.height() / 2);
        // Frame 7 is named 0007. A drawing whose `ox` is 100 gets the offset 400 - 100 = 300,
        // which puts its origin on the anchor.
        frames.push_back({toText(frames.size()).rightJustified(4, '0'), image, anchor - origin, Cell});
    };
    for (int frame = 0; frame < frameCount(sheet); ++frame) {
        const Element drawing = drawingAt(art, sheet, frame);
        add(rasterise(drawing, density), {drawing.attributes["ox"].toInt(), drawing.attributes["oy"].toInt()});
    }
    if (isTrue(sheet.attributes["spare"]))
        add(rasterise({.tag = "svg", .attributes = {{"w", "2"}, {"h", "2"}}}, density), {});

    const QString id = sheet.attributes["id"];
    const Colours colours = isTrue(sheet.attributes["palette"]) ? Colours::Palette : Colours::All;
    return packSheet(concat(Content, "/assets/textures/", sheet.attributes.value("set", id), "/", id), frames, colours);
}

/// A row of frames from each sheet.
QImage paintContactSheet(const Template& art, const std::vector<Element>& sheets) {
    constexpr int Columns = 6;
    std::vector<std::pair<QString, QImage>> pictures;
    for (const Element& sheet : sheets) {
        for (int column = 0; column < Columns; ++column) {
            // Whole-number division spreads the picks: 12 frames give 0, 2, 4, 6, 8 and 10, while
            // 4 give 0, 0, 1, 2, 2 and 3.
            const int frame = column * frameCount(sheet) / Columns;
            pictures.emplace_back(concat(sheet.attributes["id"], " ", sheet.attributes["about"], " ", frame),
                                  rasterise(drawingAt(art, sheet, frame), 0.6));
        }
    }
    return contactSheet(pictures, {180, 180}, 2 * Columns);
}

} // namespace

void bakeEffects(Bakery& bakery) {
    for (const QString& file : bakery.listSources("assets/art/effects", "*.xml")) {
        const auto art = std::make_shared<Template>(bakery);
        const std::vector<Element> sheets = art->load(file).children;
        if (sheets.empty())
            continue;
        // Read after load, so that imported files are listed too.
        const QStringList sources = art->sources() + QStringList{"tools/bake/effects"} + SheetMaking;
        for (const Element& sheet : sheets) {
            // Copies the sheet and the shared pointer, as the job outlives this loop.
            const auto paint = [=] { return paintSheet(*art, sheet); };
            bakery.add({.name = "effect " + sheet.attributes["id"], .sources = sources, .make = paint});
        }
        const QString contact = concat(Screenshots, "/contact-effects-", QFileInfo(file).baseName(), ".png");
        const auto paint = [=] { return Files{{contact, toPng(paintContactSheet(*art, sheets))}}; };
        bakery.add({.name = contact, .sources = sources, .make = paint});
    }
}

} // namespace kestu::bake
