/*
 * Builds a figure from its expanded XML and paints it in a given pose. The constructor reads the
 * joints first, then the actions, portraits and parts that refer to them, and sorts the parts by
 * layer. To paint, a Moment is made from the skeleton, an action and a frame; it supplies the pose
 * and placements by which the parts are measured and drawn. Sheet frames are cropped to the
 * visible parts, while portraits are centred on a joint and set between a backdrop and a rim. Both
 * go through `paint`, which draws the leather apart from the other layers so that it can be
 * outlined as one shape.
 */
#include "bake/figures/Puppet.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace kestu::bake {
namespace {

constexpr QSize Cell(800, 800);
constexpr QPoint FootPoint(400, 400);
constexpr double PortraitDensity = 2;

/// The layers between these two are leather and share one ink contour; those below and above are light.
constexpr double FirstLeatherLayer = 0;
// The ranges include their start but not their end: layer 0 is leather, while -1 lies below it and
// 100 above.
constexpr double FirstLayerAbove = 100;

/// Any square will do for a piece's page: the renderer does not clip to it.
constexpr QRectF Page(0, 0, 100, 100);

/// Dyed leather with a lamp behind it: bright where it is scraped thin, deep towards the edge.
Element dyeGradient(const QString& id, const QString& colour) {
    const auto stop = [&](const char* offset, const char* tint, double share) {
        // The mixing is left to the template language's own `mix`, which gets the colours as
        // quoted strings.
        const QString mixed = substitute(concat("{mix('", colour, "', '", tint, "', ", share, ")}"), {});
        return Element{.tag = "stop", .attributes = {{"offset", offset}, {"stop-color", mixed}}};
    };
    return {.tag = "radialGradient",
            .attributes = {{"id", id}, {"cx", "0.45"}, {"cy", "0.38"}, {"r", "0.72"}},
            .children = {stop("0", "#fff3c4", 0.3), stop("0.58", "#fff3c4", 0), stop("1", "#4a1420", 0.3)}};
}

/// Turns every `dye` attribute into a fill, and collects the gradients that those need.
void applyDyes(Element& element, std::map<QString, QString>& dyes) {
    // `take` removes the attribute, so `dye` itself does not reach the SVG. A dye of #a03020
    // becomes the fill url(#dyea03020), and shapes of the same dye share one gradient, since the
    // map is keyed by that id.
    if (const QString colour = element.attributes.take("dye"); !colour.isEmpty()) {
        const QString id = "dye" + colour.sliced(1);
        element.attributes["fill"] = concat("url(#", id, ")");
        dyes[id] = colour;
    }
    for (Element& child : element.children)
        applyDyes(child, dyes);
}

// `size` is in logical pixels: 100 by 80 at a density of 1.5 makes 150 by 120 real ones. With the
// ratio set, painters go on working in logical units. A new QImage holds arbitrary data until it
// is filled.
QImage blankImage(QSize size, double density) {
    QImage image(size * density, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);
    return image;
}

/// Paints `leather` with a bolder line around the whole than its pieces have between them.
void drawWithContour(QImage& image, const QImage& leather, const QColor& ink) {
    QImage silhouette = leather;
    QPainter tint(&silhouette);
    // SourceIn keeps the leather's alpha and replaces its colour, which leaves its shape in plain
    // ink.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(silhouette.rect(), ink);
    tint.end();

    QPainter painter(&image);
    // Dividing by the ratio makes each step one real pixel, whatever the density: at 1.5 it is two
    // thirds of a logical one. The leather then covers all but the rim.
    for (const QPointF step : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter.drawImage(step / image.devicePixelRatio(), silhouette);
    painter.drawImage(0, 0, leather);
}

/// The rectangle around `bounds` with even corners, which fall on whole pixels at a density of 1.5 too.
QRect evenAround(const QRectF& bounds) {
    // Works on halves and doubles the result. A span from 3 to 10 becomes 1.5 to 5, is rounded out
    // to 1 to 5, widened to 0 to 6 and doubled to 0 to 12. At least 2 units stay free on each
    // side, which leaves room for the contour, and empty bounds still give an image of 4 by 4.
    const QRect halved = QRectF(bounds.topLeft() / 2, bounds.size() / 2).toAlignedRect().adjusted(-1, -1, 1, 1);
    return {halved.topLeft() * 2, halved.size() * 2};
}

} // namespace

Puppet::Puppet(const Bakery& bakery, const QString& source) {
    Template drawings(bakery);
    const Element figure = drawings.expand(drawings.load(source));
    _name = figure.attributes["name"];
    _ink = QColor(drawings.constants()["ink"]);

    for (const Element& joint : figure.children) {
        if (joint.tag == "joint")
            _skeleton.add(joint);
    }
    // A second pass, so that parts and actions may stand before the joints they name.
    for (const Element& element : figure.children) {
        try {
            if (element.tag == "action")
                _actions.insert_or_assign(element.attributes["id"], Action(element, _skeleton));
            else if (element.tag == "portrait")
                _portraits.push_back(element);
            else if (element.tag != "joint")
                addPart(element);
        } catch (const Error& error) {
            // Errors such as an unknown joint do not say where they arose, so the element's origin
            // is put in front.
            throw Error(element.origin, ": ", error.what());
        }
    }
    // Parts of one layer keep the order of the file, and later ones cover earlier ones.
    std::ranges::stable_sort(_parts, {}, &Part::layer);
}

// The joint must exist, or indexOf throws. The part takes the joint's layer unless it has its own,
// and a `mood` of "calm glad" shows it in either of the two.
void Puppet::addPart(const Element& element) {
    const int joint = _skeleton.indexOf(element.attributes["on"]);
    Part part{.joint = joint,
              .layer = numberOf(element, "layer", _skeleton.joint(joint).layer),
              .moods = element.attributes["mood"].split(' ', Qt::SkipEmptyParts)};
    if (element.tag == "piece")
        part.shape = cutPiece(element);
    else if (element.tag == "ribbon")
        part.shape = Ribbon(element, joint, _ink);
    else if (element.tag == "trail")
        part.shape = Trail(element, joint);
    else
        throw Error("a figure has no '", element.tag, "'");
    _parts.push_back(std::move(part));
}

Puppet::Piece Puppet::cutPiece(const Element& element) const {
    // The group only sets defaults, which a shape may override with attributes of its own.
    Element lines{.tag = "g",
                  .attributes = {{"fill", "none"},
                                 {"stroke", _ink.name()},
                                 {"stroke-width", "1.25"},
                                 {"stroke-linecap", "round"},
                                 {"stroke-linejoin", "round"},
                                 {"transform", element.attributes.value("transform", "scale(1)")}},
                  .children = element.children};
    std::map<QString, QString> dyes;
    applyDyes(lines, dyes);
    Element gradients{.tag = "defs"};
    for (const auto& [id, colour] : dyes)
        gradients.children.push_back(dyeGradient(id, colour));

    // Bounds asked of an element leave out the transforms of its parents. The transformed group
    // therefore sits inside this one, so that its transform counts in the bounds.
    const Element whole{.tag = "g", .attributes = {{"id", "whole"}}, .children = {lines}};
    const auto drawing =
        std::make_shared<QSvgRenderer>(toSvg({.tag = "svg",
                                              .attributes = {{"w", toText(Page.width())}, {"h", toText(Page.height())}},
                                              .children = {gradients, whole}}));
    if (!drawing->isValid())
        throw Error("not valid SVG");
    return {drawing, drawing->boundsOnElement("whole")};
}

SheetFrame Puppet::paintFrame(const Action& action, int frame) const {
    const Moment moment(_skeleton, action, frame);
    const QTransform scaled = QTransform::fromScale(action.scale(), action.scale());
    // The bounds are scaled before they are rounded, so the even corners hold in the sheet's
    // logical pixels. If the area starts at (-60, -180), the view moves that corner to 0 and the
    // offset becomes (340, 220), which keeps the foot point at (400, 400).
    const QRect area = evenAround(scaled.mapRect(boundsAt(moment)));
    const QTransform view = scaled * QTransform::fromTranslate(-area.x(), -area.y());
    return {.name = toText(frame),
            .image = paint(moment, view, area.size(), action.density()),
            .offset = FootPoint + area.topLeft(),
            .cell = Cell};
}

QImage Puppet::paintPortrait(const Element& portrait) const {
    if (portrait.children.size() != 3)
        throw Error(portrait.origin, ": a portrait holds a backdrop, an action and a rim");
    const Action sitting(portrait.children[1], _skeleton);
    const Moment moment(_skeleton, sitting, 0);
    QImage picture = rasterise(portrait.children[0], PortraitDensity);
    const QRectF area(QPointF(), picture.deviceIndependentSize());

    const QPointF focus = moment.locate(_skeleton.indexOf(portrait.attributes["on"]), {0, numberOf(portrait, "y")}, 0);
    // Read from the last call to the first: the focus moves to 0, is scaled there, and then goes
    // to the middle of the picture.
    QTransform view = QTransform::fromTranslate(area.center().x(), area.center().y());
    view.scale(sitting.scale(), sitting.scale()).translate(-focus.x(), -focus.y());

    // The backdrop's own outline crops the sitter.
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, paint(moment, view, area.size().toSize(), PortraitDensity));
    // The rim is drawn in the usual mode again, so it may reach beyond the backdrop.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, rasterise(portrait.children[2], PortraitDensity));
    painter.end();
    return picture;
}

// Anything at 0 is neither measured nor painted. Trails count as lights even on an ordinary joint,
// and as glow starts at 0, they stay hidden until a key raises it.
double Puppet::opacityOf(const Part& part, const Pose& pose) const {
    if (!part.moods.isEmpty() && !part.moods.contains(pose.mood))
        return 0;
    const bool light = _skeleton.joint(part.joint).light || std::holds_alternative<Trail>(part.shape);
    return light ? pose.bends[part.joint].glow : 1;
}

QRectF Puppet::boundsAt(const Moment& moment) const {
    QRectF bounds;
    for (const Part& part : _parts) {
        // The same test as in paintLayers: hidden parts must not enlarge the frame, and visible
        // ones must not be cut off.
        if (opacityOf(part, moment.pose) <= 0)
            continue;
        if (const auto* piece = std::get_if<Piece>(&part.shape))
            bounds |= moment.placements.front()[part.joint].mapRect(piece->bounds);
        else if (const auto* ribbon = std::get_if<Ribbon>(&part.shape))
            bounds |= ribbon->lay(moment).outline().boundingRect();
        else
            bounds |= std::get<Trail>(part.shape).lay(moment).outline().boundingRect();
    }
    return bounds;
}

QImage Puppet::paint(const Moment& moment, const QTransform& view, QSize size, double density) const {
    // The leather gets an image of its own because the contour follows the alpha of everything in
    // it; lights drawn there would be outlined too.
    QImage leather = blankImage(size, density);
    paintLayers(leather, moment, view, FirstLeatherLayer, FirstLayerAbove);

    QImage image = blankImage(size, density);
    paintLayers(image, moment, view, -INFINITY, FirstLeatherLayer);
    drawWithContour(image, leather, _ink);
    paintLayers(image, moment, view, FirstLayerAbove, INFINITY);
    return image;
}

void Puppet::paintLayers(QImage& image, const Moment& moment, const QTransform& view, double from, double to) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Part& part : _parts) {
        const double opacity = part.layer >= from && part.layer < to ? opacityOf(part, moment.pose) : 0;
        if (opacity <= 0)
            continue;
        painter.setOpacity(opacity);
        // Replaces the transform that the previous piece left behind. A piece then adds its
        // joint's placement, which applies before the view, while ribbons and trails are laid in
        // the figure's space already.
        painter.setTransform(view);
        if (const auto* piece = std::get_if<Piece>(&part.shape)) {
            painter.setTransform(moment.placements.front()[part.joint], true);
            piece->drawing->render(&painter, Page);
        } else if (const auto* ribbon = std::get_if<Ribbon>(&part.shape)) {
            ribbon->paint(painter, ribbon->lay(moment));
        } else {
            std::get<Trail>(part.shape).paint(painter, moment);
        }
    }
}

} // namespace kestu::bake
