#pragma once

#include "bake/figures/Skeleton.h"

#include <QColor>
#include <QPolygonF>

class QPainter;

namespace kestu::bake {

/// The moment that a frame shows, with the moments just before it, which whatever streams behind a figure follows.
struct Moment {
    Moment(const Skeleton& skeleton, const Action& action, int frame);

    /// Where a point of a joint was `age` frames ago, up to two.
    QPointF locate(int joint, QPointF point, double age) const;

    Pose pose;
    double waves;

    /// The present first.
    std::vector<Placement> placements;
};

/// A strip as it lies in one frame.
struct Strip {
    QPolygonF left;
    QPolygonF right;

    /// The outline of the stretch between two cross-cuts, or of all of it.
    QPolygonF outline(qsizetype from, qsizetype to) const;
    QPolygonF outline() const { return outline(0, left.size() - 1); }
};

/// A sash, plume or tail: it ripples, and the further from its root, the later it follows its joint.
class Ribbon {
public:
    Ribbon(const Element& ribbon, int joint, const QColor& ink);

    Strip lay(const Moment& moment) const;
    void paint(QPainter& painter, const Strip& strip) const;

private:
    int _joint;
    QPolygonF _spine;
    std::vector<double> _widths;
    double _sway;
    double _lag;
    double _phase;
    QColor _ink;
    QColor _root;
    QColor _tip;
    QColor _bars;
    QColor _dots;
};

/// The crescent of light that a weapon leaves in the air, as bright as its joint glows.
class Trail {
public:
    Trail(const Element& trail, int joint);

    Strip lay(const Moment& moment, double breadth = 1) const;
    void paint(QPainter& painter, const Moment& moment) const;

private:
    int _joint;
    double _reach;
    QColor _colour;
};

} // namespace kestu::bake
