/*
 * Paints the battle backdrops, the cards cut from them, the common pictures and a contact sheet.
 * `bakePlaces` reads the list of pictures once and adds one job per entry plus one for the sheet.
 * The paint functions run inside those jobs, and share the loaded template.
 */
#include "bake/places/Places.h"

#include "bake/Pictures.h"

#include <memory>

namespace kestu::bake {
namespace {

/// As wide as the widest phone, with a floor that begins behind the farthest seat.
const QMap<QString, QString> BackdropStage{{"w", "1536"}, {"h", "640"}, {"ground", "350"}};

/// The whole stage at the height of a card.
const QMap<QString, QString> CardStage{{"w", "775"}, {"h", "310"}, {"ground", "450"}};
constexpr int StageHeight = 640;
constexpr int CardWidth = 196;

// Backdrops and cards go without an alpha channel; common pictures skip this step and keep theirs.
QImage opaque(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

/// The card whose middle shows the stage's `x`.
QImage cutCard(const QImage& stage, int x) {
    const int width = qRound(CardWidth * stage.devicePixelRatio());
    // `x` counts from the stage's middle, in units of a stage 640 high. In a picture of 1550 by
    // 620 pixels, x = 100 lands on 775 + 96 = 871.
    const int middle = stage.width() / 2 + x * stage.height() / StageHeight;
    return stage.copy(middle - width / 2, 0, width, stage.height());
}

Files paintPlace(const Template& art, const Element& place) {
    const QString id = place.attributes["id"];
    const QString scene = place.attributes["scene"];
    const QImage backdrop = opaque(rasterise(art.instantiate(scene, BackdropStage), 1.5));
    Files files{{concat(Content, "/assets/scene/", id, ".movie"), toPictureMovie(backdrop)}};

    // The scene is drawn afresh for the cards, because they use other stage measures than the
    // backdrop.
    const QImage stage = opaque(rasterise(art.instantiate(scene, CardStage), 2));
    int number = 0;
    // Cards are numbered from 1 in the order of `views`, so reordering the list changes which view
    // a file name shows. A view that is no number reads as 0, the middle.
    for (const QString& view : place.attributes["views"].split('|'))
        files[concat(Content, "/assets/icon/instance/", id, ++number, ".png")] = toPng(cutCard(stage, view.toInt()));
    return files;
}

Files paintCommonPicture(const Template& art, const Element& drawing) {
    const QString place = concat(Content, "/assets/common/", drawing.attributes["id"], ".png");
    return {{place, toPng(rasterise(art.expand(drawing), 2))}};
}

Files paintContactSheet(const Template& art, const std::vector<Element>& entries) {
    std::vector<std::pair<QString, QImage>> pictures;
    for (const Element& entry : entries) {
        if (entry.tag == "place")
            pictures.emplace_back(entry.attributes["id"],
                                  rasterise(art.instantiate(entry.attributes["scene"], BackdropStage), 0.5));
    }
    // The cell is the 1536 by 640 backdrop at the scale of 0.5 used above; change them together.
    return {{Screenshots + "/contact-places.png", toPng(contactSheet(pictures, {768, 320}, 2))}};
}

} // namespace

void bakePlaces(Bakery& bakery) {
    // Shared, because the jobs outlive this function and each needs the template.
    const auto art = std::make_shared<Template>(bakery);
    const std::vector<Element> entries = art->load("assets/art/places/pictures.xml").children;
    const QStringList sources = art->sources() + QStringList{"tools/bake/places/Places.cpp"};
    for (const Element& entry : entries) {
        const auto paint = entry.tag == "place" ? paintPlace : paintCommonPicture;
        bakery.add({.name = "picture " + entry.attributes["id"], .sources = sources, .make = [=] {
                        return paint(*art, entry);
                    }});
    }
    bakery.add({.name = "contact sheet of places", .sources = sources, .make = [=] {
                    return paintContactSheet(*art, entries);
                }});
}

} // namespace kestu::bake
