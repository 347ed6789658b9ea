/*
 * Gathers the icons that table rows ask for and adds the jobs that paint them, along with a set of
 * fixed interface pictures and a contact sheet. collectIcons merges rows with the same mount and
 * cell into one Icon that lists all its places, so each look is painted once and written to many
 * files. Cells are checked while jobs are being added, but portraits and icons are painted only
 * when a job runs. All the jobs share one IconArt.
 */
#include "bake/icons/Icons.h"

#include "bake/Pictures.h"
#include "bake/figures/Figures.h"
#include "bake/icons/IconArt.h"

#include <QPainter>

#include <memory>

namespace kestu::bake {
namespace {

using Art = std::shared_ptr<const IconArt>;
using Captioned = std::vector<std::pair<QString, QImage>>;

/// A table whose rows have icons.
struct IconSource {
    const char* table;
    const char* idColumn;
    // The folder that the pictures go to. Two tables may share one, as attain and activity do, and
    // their ids must then agree on the picture.
    const char* kind;
    const char* mount;
};

constexpr IconSource IconSources[] = {{"items", "iconid", "item", "ItemMount"},
                                      {"skills", "jniconid", "skill", "SkillMount"},
                                      {"attain", "iconid", "attain", "GoalMount"},
                                      {"activity", "icon", "attain", "GoalMount"}};

// The side of a cell in units; at the icons' density of 2 it is 164 pixels.
constexpr int CellSize = 82;
constexpr int Qualities = 7;
constexpr int GiftFlowerIcon = 801300047;
constexpr int FirstEventPanel = 2;
constexpr int LastEventPanel = 7;

QString iconPlace(const QString& kind, const QString& id) {
    return concat(Content, "/assets/icon/", kind, "/", id, ".png");
}

QString commonPlace(const QString& name) {
    return concat(Content, "/assets/common/", name, ".png");
}

/// One picture, and the places of all the icons that look so.
struct Icon {
    IconDesign design;
    QString mount;
    Likeness likeness;
    QStringList places;

    QImage paint(const IconArt& art) const {
        // Without a figure the likeness has no painter, and the null image tells the art to leave
        // out the portrait.
        return art.paint(design, mount, likeness.paint ? likeness.paint() : QImage());
    }
};

/// The icons that the rows ask for, by mount and `_icon` cell.
std::map<QString, Icon> collectIcons(const Bakery& bakery, const IconArt& art, const Tables& tables) {
    std::map<QString, Icon> icons;
    // The cell that claimed each output file, across all the tables.
    QHash<QString, QString> cellByPlace;
    for (const IconSource& source : IconSources) {
        for (const Row& row : tables.rows(source.table)) {
            const QString cell = row["_icon"];
            if (cell.isEmpty())
                continue;
            const QString place = iconPlace(source.kind, row[source.idColumn]);
            // Several rows may use one icon id as long as their cells are the same; the later ones
            // add nothing. Different cells would write different pictures to one file, so they
            // stop the bake.
            if (const auto earlier = cellByPlace.constFind(place); earlier != cellByPlace.constEnd()) {
                if (*earlier != cell)
                    throw Error(row.origin, ": icon ", row[source.idColumn], " is already '", *earlier, "'");
                continue;
            }
            cellByPlace[place] = cell;
            Icon icon{.design = art.design(cell, row.origin), .mount = source.mount};
            if (!icon.design.figure.isEmpty())
                icon.likeness = likenessOf(bakery, icon.design.figure, row.origin);
            // Only the first row with this look puts its icon in the map. Later ones just add
            // their place to it, so items 5 and 9 with the cell "sword red" make one icon with two
            // places. On another mount the same cell is a separate icon.
            icons.try_emplace(concat(source.mount, " ", cell), icon).first->second.places << place;
        }
    }
    return icons;
}

/// The quality frames, the back and the border of an item's cell, side by side.
QImage cellStrip(const IconArt& art) {
    std::vector<QImage> cells;
    // Quality 1 is at x = 0 and quality 7 at 492, followed by the back at 574 and the border at
    // 656. A change in the order or number of cells moves the ones after it.
    for (int quality = 1; quality <= Qualities; ++quality)
        cells.push_back(art.paint("QualityFrame", {{"quality", toText(quality)}}));
    cells.push_back(art.paint("CellBack"));
    cells.push_back(art.paint("CellBorder"));

    const int count = static_cast<int>(cells.size());
    // Nine cells of 82 units make 1476 by 164 pixels. With the pixel ratio set, the painter below
    // works in units, so it steps by CellSize.
    QImage strip(QSize(CellSize * count, CellSize) * IconArt::Density, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(IconArt::Density);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int i = 0; i < count; ++i)
        painter.drawImage(i * CellSize, 0, cells[i]);
    painter.end();
    return strip;
}

Files fixedPictures(const IconArt& art) {
    Files files{{commonPlace("item_icon"), toPng(cellStrip(art))},
                {commonPlace("popup_info"), toPng(art.paint("InfoToast"))},
                {commonPlace("popup_get"), toPng(art.paint("GainToast"))},
                {commonPlace("shadow"), toPng(art.paint("GroundShadow"))},
                {iconPlace("item", toText(GiftFlowerIcon)), toPng(art.paint("GiftFlower"))}};
    for (int panel = FirstEventPanel; panel <= LastEventPanel; ++panel) {
        for (const bool chosen : {false, true}) {
            // The suffix is 1 for a tab at rest and 2 for the chosen one, so panel 3 gives "3_1"
            // and "3_2".
            files[iconPlace("activity", concat(panel, "_", chosen ? 2 : 1))] =
                toPng(art.paint("EventTab", {{"panel", toText(panel)}, {"chosen", toText(chosen)}}));
        }
    }
    return files;
}

/// Every shape in use, once for each mount that it is used on, in a cell.
Files contactSheetOf(const IconArt& art, const std::map<QString, Icon>& samples) {
    const QImage back = art.paint("CellBack");
    Captioned pictures;
    for (const auto& [name, icon] : samples) {
        // A copy, which detaches when it is painted on, so `back` stays clean for the next cell.
        QImage cell = back;
        const QImage picture = icon.paint(art);
        // Half the difference centres the picture: one of 60 units in a cell of 82 starts at 11.
        const QSizeF margin = (back.deviceIndependentSize() - picture.deviceIndependentSize()) / 2;
        // The painter is a temporary that ends with this statement, before the cell is stored.
        QPainter(&cell).drawImage(QPointF(margin.width(), margin.height()), picture);
        pictures.emplace_back(icon.design.shape, cell);
    }
    return {{Screenshots + "/contact-icons.png", toPng(contactSheet(pictures, {CellSize, CellSize}, 14))}};
}

} // namespace

void bakeIcons(Bakery& bakery, const Tables& tables) {
    const Art art = std::make_shared<IconArt>(bakery);
    bakery.add({.name = "common pictures", .sources = art->sources(), .make = [art] { return fixedPictures(*art); }});

    std::map<QString, Icon> samples;
    QStringList sampleNames;
    QStringList sampleSources = art->sources();
    for (const auto& [name, icon] : collectIcons(bakery, *art, tables)) {
        // The map is sorted by mount and cell, so the first icon of each shape on a mount is the
        // same from run to run whatever the order of the rows.
        if (samples.try_emplace(icon.mount + icon.design.shape, icon).second) {
            sampleNames << name;
            // The contact sheet shows only the samples, so it depends on the portraits of those
            // and not of every icon.
            sampleSources << icon.likeness.sources;
        }
        // The places are in the recipe because a new row with a known look changes only them. The
        // picture is encoded once and the same bytes go to each place.
        bakery.add({.name = "icon " + name,
                    .sources = art->sources() + icon.likeness.sources,
                    .recipe = name + icon.places.join(' '),
                    .make = [art, icon] {
                        const QByteArray png = toPng(icon.paint(*art));
                        Files files;
                        for (const QString& place : icon.places)
                            files[place] = png;
                        return files;
                    }});
    }
    bakery.add({.name = "contact sheet of icons",
                .sources = sampleSources,
                .recipe = sampleNames.join(','),
                .make = [art, samples] { return contactSheetOf(*art, samples); }});
}

} // namespace kestu::bake
