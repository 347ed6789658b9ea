/*
 * Turns the cast's files into sprite sheets, portraits and one contact sheet, and lends single
 * portraits to other jobs. Each job builds its own Puppet from the source when it runs, so
 * registering jobs reads no figure. The jobs and likenesses hold the bakery by reference, so it
 * must outlive them.
 */
#include "bake/figures/Figures.h"

#include "bake/figures/Puppet.h"

#include <QFileInfo>

namespace kestu::bake {
namespace {

const QString CastFolder = "assets/art/figures/cast";

/// What every figure is made from, beside its own file.
const QStringList Workshop =
    QStringList{"assets/art/figures/rig", "assets/art/palette.xml", "tools/bake/figures"} + SheetMaking;

/// The number by which the tables know a figure; its file's name begins with it.
QString skinOf(const QString& source) {
    // A file named 120-fox.xml gives 120.
    return QFileInfo(source).fileName().section('-', 0, 0);
}

Files bakeFigure(const Bakery& bakery, const QString& source) {
    const Puppet puppet(bakery, source);
    const QString skin = skinOf(source);
    Files files;
    for (const auto& [name, action] : puppet.actions()) {
        std::vector<SheetFrame> frames;
        for (int frame = 0; frame < action.frames(); ++frame)
            frames.push_back(puppet.paintFrame(action, frame));
        files.merge(packSheet(concat(Content, "/assets/textures/", skin, "/", name), frames, Colours::Palette));
    }
    // The path is a pattern: its place marker, such as %1, takes the figure's number.
    for (const Element& portrait : puppet.portraits())
        files[Content + portrait.attributes["path"].arg(skin)] = toPng(puppet.paintPortrait(portrait));
    return files;
}

Files bakeContactSheet(const Bakery& bakery, const QStringList& cast) {
    std::vector<std::pair<QString, QImage>> pictures;
    for (const QString& source : cast) {
        const Puppet puppet(bakery, source);
        // Every figure of the cast needs an action called `stand`: `at` throws without it, and the
        // whole contact sheet fails.
        pictures.emplace_back(concat(skinOf(source), " ", puppet.name()),
                              puppet.paintFrame(puppet.actions().at("stand"), 0).image);
    }
    return {{Screenshots + "/contact-figures.png", toPng(contactSheet(pictures, {190, 220}, 7))}};
}

} // namespace

void bakeFigures(Bakery& bakery) {
    const QStringList cast = bakery.listSources(CastFolder, "*.xml");
    bakery.add({.name = "the cast's contact sheet", .sources = Workshop + cast, .make = [&bakery, cast] {
                    return bakeContactSheet(bakery, cast);
                }});
    for (const QString& source : cast) {
        bakery.add({.name = source, .sources = Workshop + QStringList{source}, .make = [&bakery, source] {
                        return bakeFigure(bakery, source);
                    }});
    }
}

Likeness likenessOf(const Bakery& bakery, const QString& skin, const QString& origin) {
    // The hyphen keeps figure 12 from matching 120-fox.xml. If several files match, the first is
    // painted, though all are listed as sources.
    const QStringList found = bakery.listSources(CastFolder, skin + "-*.xml");
    if (found.isEmpty())
        throw Error(origin, ": no figure ", skin);
    return {.sources = Workshop + found, .paint = [&bakery, source = found.front()] {
                const Puppet puppet(bakery, source);
                // A figure without portraits throws here, when the picture is painted, and not
                // when the likeness is asked for.
                return puppet.paintPortrait(puppet.portraits().at(0));
            }};
}

} // namespace kestu::bake
