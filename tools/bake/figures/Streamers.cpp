/*
 * Lays out and paints what streams behind a figure's joint: ribbons that ripple and lag, and the
 * band of light swept by a weapon. A Moment samples the skeleton at the shown frame and at quarter
 * frames before it, and its locate tells Ribbon and Trail where a point of their joint was some
 * time ago. Each lay turns such places into a Strip, two edges of Segments + 1 points paired by
 * index, and paint fills the strip's outline.
 */
#include "bake/figures/Streamers.h"

#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace kestu::bake {
namespace {

constexpr int StepsPerFrame = 4;
constexpr int FramesRemembered = 2;
constexpr int Segments = 24;

/// The smooth curve through `count` values, `share` of the way along.
template <class Values>
auto spline(int count, double share, Values valueAt) {
    // A Catmull-Rom curve. Neighbours past either end repeat the end value, so the curve starts
    // and stops exactly on the first and last values; `count` must be at least 1. With 9 values
    // and a share of 0.65 the position is 5.2, a fifth of the way from value 5 to value 6.
    const double position = share * (count - 1);
    const int index = static_cast<int>(position);
    const double t = position - index;
    const auto near = [&](int step) { return valueAt(std::clamp(index + step, 0, count - 1)); };
    const auto a = near(-1), b = near(0), c = near(1), d = near(2);
    return b + (c - a + (2 * a - 5 * b + 4 * c - d + (3 * (b - c) + d - a) * t) * t) * t / 2;
}

std::vector<double> numbersOf(const Element& element, const QString& attribute) {
    static const QRegularExpression separator("[ ,]+");
    std::vector<double> numbers;
    for (const QString& text : element.attributes[attribute].split(separator, Qt::SkipEmptyParts))
        numbers.push_back(text.toDouble());
    if (numbers.size() < 2)
        throw Error(element.origin, ": ", attribute, " needs a list of numbers");
    return numbers;
}

double lengthOf(QPointF vector) {
    return std::hypot(vector.x(), vector.y());
}

QPointF unit(QPointF vector) {
    // The floor leaves a zero vector at zero instead of dividing by its length.
    return vector / std::max(lengthOf(vector), 1e-9);
}

QPointF normalAt(const QPolygonF& line, int index) {
    // Takes the direction from the points on both sides, or from one side at the ends, and gives
    // it a quarter turn: (1, 0) becomes (0, 1).
    const QPointF along = unit(line[std::min(index + 1, Segments)] - line[std::max(index - 1, 0)]);
    return {-along.y(), along.x()};
}

double shareOf(int segment) {
    return static_cast<double>(segment) / Segments;
}

} // namespace

Moment::Moment(const Skeleton& skeleton, const Action& action, int frame)
    : pose(action.poseAt(frame)), waves(action.wavesAt(frame)) {
    // Nine placements, 0 to 2 frames back. `step` is a double so that step 1 means a quarter of a
    // frame; integer division would make it 0.
    for (double step = 0; step <= StepsPerFrame * FramesRemembered; ++step)
        placements.push_back(skeleton.place(action.poseAt(frame - step / StepsPerFrame)));
}

QPointF Moment::locate(int joint, QPointF point, double age) const {
    return spline(static_cast<int>(placements.size()), std::min(age / FramesRemembered, 1.0),
                  [&](int step) { return placements[step][joint].map(point); });
}

QPolygonF Strip::outline(qsizetype from, qsizetype to) const {
    QPolygonF polygon = left.sliced(from, to - from + 1);
    // The right edge is walked backwards so that the outline goes round: outline(3, 4) is left 3,
    // left 4, right 4, right 3.
    for (qsizetype i = to; i >= from; --i)
        polygon << right[i];
    return polygon;
}

Ribbon::Ribbon(const Element& ribbon, int joint, const QColor& ink)
    : _joint(joint), _sway(numberOf(ribbon, "sway", 4)), _lag(numberOf(ribbon, "lag", 1.4)),
      _phase(numberOf(ribbon, "phase")), _ink(ink), _root(ribbon.attributes["colour"]),
      _tip(ribbon.attributes.value("tip", ribbon.attributes["colour"])), _bars(ribbon.attributes["bars"]),
      _dots(ribbon.attributes["dots"]) {
    const std::vector<double> points = numbersOf(ribbon, "through");
    const std::vector<double> widths = numbersOf(ribbon, "widths");
    const double side = numberOf(ribbon, "side", 1);
    for (int i = 0; i <= Segments; ++i) {
        // The numbers pair up as x and y, and `side` multiplies x alone, so -1 mirrors the ribbon.
        _spine << spline(static_cast<int>(points.size() / 2), shareOf(i),
                         [&](int n) { return QPointF(side * points[2 * n], points[2 * n + 1]); });
        _widths.push_back(spline(static_cast<int>(widths.size()), shareOf(i), [&](int n) { return widths[n]; }));
    }
}

Strip Ribbon::lay(const Moment& moment) const {
    // More drag than this would fold a segment back over the one before it.
    constexpr double MostDrag = 0.8;

    QPolygonF rigid;
    QPolygonF late;
    for (int i = 0; i <= Segments; ++i) {
        const double share = shareOf(i);
        // The swing grows from nothing at the root to `_sway` at the tip. Points further out are
        // earlier in the wave, by 0.8 of a cycle at the tip, so the ripple runs outwards as
        // `waves` grows.
        const double ripple = _sway * share * std::sin(2 * std::numbers::pi * (moment.waves + _phase - 0.8 * share));
        const QPointF point = _spine[i] + normalAt(_spine, i) * ripple;
        rigid << moment.locate(_joint, point, 0);
        late << moment.locate(_joint, point, _lag * share);
    }

    // Each segment leans towards where it was a little earlier, but does not stretch.
    QPolygonF spine{rigid[0]};
    for (int i = 1; i <= Segments; ++i) {
        const QPointF step = rigid[i] - rigid[i - 1];
        const QPointF drag = late[i] - late[i - 1] - step;
        // If a step of (10, 0) was (-10, 0) earlier, the drag of (-20, 0) is cut to (-8, 0). The
        // sum (2, 0) still points forwards and is then stretched back to length 10.
        const QPointF lean = unit(drag) * std::min(lengthOf(drag), MostDrag * lengthOf(step));
        spine << spine.back() + unit(step + lean) * lengthOf(step);
    }

    Strip strip;
    for (int i = 0; i <= Segments; ++i) {
        // The curve through the widths can dip below zero between small values, which would swap
        // the two edges.
        const QPointF half = normalAt(spine, i) * std::max(_widths[i], 0.0) / 2;
        strip.left << spine[i] + half;
        strip.right << spine[i] - half;
    }
    return strip;
}

void Ribbon::paint(QPainter& painter, const Strip& strip) const {
    QLinearGradient dye(strip.left.front(), strip.left.back());
    dye.setStops({{0.4, _root}, {0.95, _tip}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(dye);
    painter.drawPolygon(strip.outline(), Qt::WindingFill);
    if (_bars.isValid()) {
        painter.setBrush(_bars);
        for (int i = 3; i < Segments; i += 3)
            painter.drawPolygon(strip.outline(i, i + 1));
    }
    if (_dots.isValid()) {
        painter.setBrush(_dots);
        for (int i = 2; i < Segments - 1; i += 2)
            painter.drawEllipse((strip.left[i] + strip.right[i]) / 2, _widths[i] / 8, _widths[i] / 8);
    }
    // The ink goes on last so that the dye, bars and dots do not cover it.
    painter.setPen(QPen(_ink, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(strip.outline());
}

Trail::Trail(const Element& trail, int joint)
    : _joint(joint), _reach(numberOf(trail, "reach")), _colour(trail.attributes["colour"]) {}

Strip Trail::lay(const Moment& moment, double breadth) const {
    constexpr double Frames = 1.3;
    Strip strip;
    for (int i = 0; i <= Segments; ++i) {
        const double age = Frames * shareOf(i);
        // The band narrows to a point with age. With a reach of 100 and a breadth of 1, the inner
        // edge starts 45 from the joint, is at 72.5 halfway and meets the outer edge at 100.
        const double depth = 0.55 * breadth * (1 - shareOf(i));
        strip.left << moment.locate(_joint, {0, -_reach}, age);
        strip.right << moment.locate(_joint, {0, -_reach * (1 - depth)}, age);
    }
    return strip;
}

void Trail::paint(QPainter& painter, const Moment& moment) const {
    const double glow = moment.pose.bends[_joint].glow;
    const auto band = [&](double breadth, const QColor& colour, double opacity) {
        painter.setOpacity(glow * opacity);
        painter.setBrush(colour);
        painter.drawPolygon(lay(moment, breadth).outline(), Qt::WindingFill);
    };
    painter.setPen(Qt::NoPen);
    // The outer edge does not depend on the breadth, so the three bands share it and grow brighter
    // towards it. The widest must come first or it would tint the narrower ones.
    band(1, _colour, 0.35);
    band(0.6, _colour, 0.8);
    band(0.22, Qt::white, 0.95);
}

} // namespace kestu::bake
