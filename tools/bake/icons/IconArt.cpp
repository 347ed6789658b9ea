/*
 * Turns short icon descriptions into pictures by filling in the drawings loaded from two template
 * files. A cell is first read by design, which checks its shape and tint and so fails with the
 * row's origin, and the result can later be painted on a mount, with a portrait if the caller
 * supplies one. The other paint draws a single symbol by name. Both end in rasterise.
 */
#include "bake/icons/IconArt.h"

#include "bake/Pictures.h"

#include <QPainter>

namespace kestu::bake {
namespace {

QString capitalised(const QString& word) {
    // An empty word stays empty.
    return word.left(1).toUpper() + word.mid(1);
}

/// A portrait as an SVG image, cut round and centred on the origin.
Element cameo(const QImage& portrait) {
    constexpr int Radius = 20;
    constexpr int Pixels = 6 * Radius;
    // Expanding fills the square and lets the longer side run over. A portrait of 200 by 300
    // becomes 120 by 180, and the disc shows its top 120 rows, as the brush starts at the top left
    // corner.
    QImage face = portrait.scaled(Pixels, Pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    face.setDevicePixelRatio(1);

    QImage disc(Pixels, Pixels, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(disc.rect());
    // Painting must end before the image is encoded below.
    painter.end();
    return {.tag = "image",
            .attributes = {{"x", toText(-Radius)},
                           {"y", toText(-Radius)},
                           {"width", toText(2 * Radius)},
                           {"height", toText(2 * Radius)},
                           {"xlink:href", "data:image/png;base64," + QString::fromLatin1(toPng(disc).toBase64())}}};
}

} // namespace

IconArt::IconArt(const Bakery& bakery) : _drawings(bakery) {
    _drawings.load("assets/art/frames.xml");
    _drawings.load("assets/art/icons/lettering.xml");
}

IconDesign IconArt::design(const QString& cell, const QString& origin) const {
    const QStringList words = cell.split(' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || words.size() > 3)
        throw Error(origin, ": an icon is 'shape tint [mark]', not '", cell, "'");
    // "sword red 3" gives the shape "IconSword", the value of the constant "tintRed" and the mark
    // "3". From here on the tint is a colour value and no longer a name.
    IconDesign design{.shape = "Icon" + capitalised(words[0]), .tint = colour(words[1], origin)};
    if (!_drawings.hasSymbol(design.shape))
        throw Error(origin, ": no icon shape '", words[0], "'");
    // With only two words this is empty, and so are both the mark and the figure.
    if (const QString last = words.value(2); last.startsWith('@'))
        design.figure = last.mid(1);
    else
        design.mark = last;
    return design;
}

QString IconArt::colour(const QString& tint, const QString& origin) const {
    const QString value = _drawings.constants().value("tint" + capitalised(tint));
    // A constant that is missing and one that is empty are treated alike.
    if (value.isEmpty())
        throw Error(origin, ": no tint '", tint, "'");
    return value;
}

QImage IconArt::paint(const IconDesign& design, const QString& mount, const QImage& portrait) const {
    Element use{.tag = design.shape, .origin = design.shape};
    if (!design.mark.isEmpty())
        use.attributes["mark"] = design.mark;
    if (!portrait.isNull()) {
        use.attributes["faceless"] = "0";
        use.children = {cameo(portrait)};
    }

    // A shape with no place for the mark passes it on to its root element; the mount then puts it on a seal.
    Element shape = _drawings.expand(use);
    // Empty if the design has no mark or the shape has written it itself. Taking it off the shape
    // leaves it to the mount alone.
    const QString seal = shape.attributes.take("mark");
    const Element mounted{
        .tag = mount, .attributes = {{"tint", design.tint}, {"mark", seal}}, .children = {shape}, .origin = mount};
    return rasterise(_drawings.expand(mounted), Density);
}

QImage IconArt::paint(const QString& symbol, const QMap<QString, QString>& arguments, double density) const {
    return rasterise(_drawings.instantiate(symbol, arguments), density);
}

QStringList IconArt::sources() const {
    return _drawings.sources() + QStringList{"tools/bake/icons"};
}

} // namespace kestu::bake
