/*
 * Records drawing calls as a list of strokes and turns that list into a picture only when one is
 * asked for. Changing the list drops the finished picture and asks for a new frame; the next
 * picture() looks up the strokes and their extent in a table that all shapes share, and a
 * ShapeSource paints them in the order they were added. The pointer test reads the same list
 * backwards, from the topmost stroke down.
 */
#include "platform/display/Shape.h"

#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/KeptImages.h"
#include "platform/display/pictures/SameLooks.h"

#include <QHash>
#include <QPainterPath>

namespace kestu {
namespace {

using Stroke = Shape::Stroke;
using Kind = Stroke::Kind;

QPainterPath outlineOf(const Stroke& stroke) {
    QPainterPath path;
    if (stroke.kind == Kind::Line) {
        path.moveTo(stroke.rect.x, stroke.rect.y);
        path.lineTo(stroke.rect.right(), stroke.rect.bottom());
    } else {
        path.addRoundedRect(toQt(stroke.rect), stroke.radius, stroke.radius);
    }
    return path;
}

class ShapeSource : public ImageSource {
public:
    // The test for _plain reads the member, since the parameter has been moved from by then; this
    // needs _strokes to stay declared before _plain.
    ShapeSource(std::vector<Stroke> strokes, const Rect& extent)
        : ImageSource(extent.size(), extent), _strokes(std::move(strokes)),
          _plain(std::ranges::all_of(_strokes, [](const Stroke& s) { return s.kind == Kind::Fill && s.radius == 0; })) {
    }

    void paint(QPainter& painter) const override {
        for (const Stroke& stroke : _strokes) {
            const QColor color = toQt(stroke.color, stroke.alpha);
            if (_plain) {
                painter.fillRect(toQt(stroke.rect), color);
                continue;
            }
            // Set anew for each stroke, or what follows a hole would erase as well. A hole erases
            // by its alpha, which cutHole leaves at 1, so its colour does not matter.
            painter.setCompositionMode(stroke.kind == Kind::Hole ? QPainter::CompositionMode_DestinationOut
                                                                 : QPainter::CompositionMode_SourceOver);
            if (stroke.thickness > 0)
                painter.strokePath(outlineOf(stroke), QPen(color, stroke.thickness, Qt::SolidLine, Qt::FlatCap));
            else
                painter.fillPath(outlineOf(stroke), color);
        }
    }

    bool worthCaching() const override { return !_plain; }
    bool selfContained() const override { return true; }
    bool foundAgain() const override { return true; }
    // A single plain rectangle fills the extent exactly; several could leave gaps that the extent
    // still covers.
    bool opaque() const override { return _plain && _strokes.size() == 1 && _strokes[0].alpha >= 1; }

private:
    std::vector<Stroke> _strokes;
    bool _plain;
};

/// All that a shape's pixels depend on.
struct ShapeLook {
    std::vector<Stroke> strokes;
    Rect extent;

    bool operator==(const ShapeLook&) const = default;
};

struct HashOfShape {
    std::size_t operator()(const ShapeLook& look) const {
        const Rect& e = look.extent;
        std::size_t seed = mixedHash(0, {e.x, e.y, e.width, e.height});
        for (const Stroke& s : look.strokes) {
            seed = mixedHash(seed, qHashMulti(0, int(s.kind), s.color));
            seed = mixedHash(seed, {s.rect.x, s.rect.y, s.rect.width, s.rect.height, s.alpha, s.radius, s.thickness});
        }
        return seed;
    }
};

} // namespace

Shape::~Shape() {
    KeptImages::getInstance().keep(_picture);
}

Shape& Shape::fillRect(const Rect& rect, Color color, double alpha, double radius) {
    return append({Kind::Fill, rect, color, alpha, radius});
}

Shape& Shape::strokeRect(const Rect& rect, Color color, double thickness, double alpha, double radius) {
    return append({Kind::Outline, rect, color, alpha, radius, thickness});
}

Shape& Shape::line(Point from, Point to, Color color, double thickness, double alpha) {
    // The size may be negative: a line from (10, 10) to (4, 2) is kept as {10, 10, -6, -8}, so
    // that it still ends where it should.
    return append({Kind::Line, {from.x, from.y, to.x - from.x, to.y - from.y}, color, alpha, 0, thickness});
}

Shape& Shape::cutHole(const Rect& rect, double radius) {
    return append({.kind = Kind::Hole, .rect = rect, .radius = radius});
}

Shape& Shape::clear() {
    _strokes.clear();
    _picture = {};
    invalidate();
    return *this;
}

Image Shape::picture() const {
    // Strokes that are all transparent need no picture, though the fills among them still catch
    // the pointer.
    if (!_picture && std::ranges::any_of(_strokes, [](const Stroke& stroke) { return stroke.alpha > 0; })) {
        static auto* const shapes = new SameLooks<ShapeLook, HashOfShape>;
        ShapeLook look{_strokes, contentBounds()};
        _picture = Image(shapes->source(look, [&] { return new ShapeSource(look.strokes, look.extent); }));
    }
    return _picture;
}

Rect Shape::contentBounds() const {
    Rect area;
    // An outline reaches half its thickness beyond its rectangle: {0, 0, 10, 10} at thickness 2
    // covers {-1, -1, 12, 12}. A hole only takes away, so it adds nothing.
    for (const Stroke& stroke : _strokes) {
        // Mapping turns the rectangle of a line that runs up or left the right way round.
        if (stroke.kind != Kind::Hole)
            area = area.united(Matrix{}.map(stroke.rect).grown(stroke.thickness / 2));
    }
    return area;
}

bool Shape::contentCovers(Point local, Point) const {
    // The topmost fill or hole under the point decides. A hole over a fill is met first and lets
    // the pointer through; a fill added after the hole catches it again. Strokes with a thickness
    // are passed over.
    for (auto stroke = _strokes.rbegin(); stroke != _strokes.rend(); ++stroke) {
        if (stroke->thickness == 0 && stroke->rect.contains(local) &&
            (stroke->radius == 0 || outlineOf(*stroke).contains(QPointF(local.x, local.y))))
            return stroke->kind == Kind::Fill;
    }
    return false;
}

Shape& Shape::append(const Stroke& stroke) {
    _strokes.push_back(stroke);
    _picture = {};
    invalidate();
    return *this;
}

} // namespace kestu
