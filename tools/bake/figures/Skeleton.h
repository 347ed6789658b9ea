#pragma once

#include "bake/Template.h"

#include <QTransform>

namespace kestu::bake {

/// An attribute as a number, or `fallback` if the element lacks it.
double numberOf(const Element& element, const QString& attribute, double fallback = 0);

/// How far each joint of a skeleton is from its rest.
struct Pose {
    struct Bend {
        double angle = 0;
        QPointF shift;
        double growth = 0;

        /// The opacity of the lights on the joint.
        double glow = 0;
    };

    std::vector<Bend> bends;

    /// 0 faces the player, 1 faces right.
    double turn = 0;

    /// Chooses among the pieces of the face.
    QString mood;

    /// The pose `share` of the way from this one to `next`.
    Pose towards(const Pose& next, double share) const;
};

/// Where each joint of a skeleton is, seen from the foot point.
using Placement = std::vector<QTransform>;

/// The joints of a puppet, parents first.
class Skeleton {
public:
    struct Joint {
        QString name;
        int parent = -1;
        QPointF rest;

        /// How far the joint slides when the figure turns, which makes flat pieces look round.
        double parallax = 0;

        /// The layer of its pieces, unless they name another.
        double layer = 0;

        /// Its angle counts from the upright, whatever its parents do.
        bool level = false;

        /// Its pieces show only as far as it glows.
        bool light = false;

        /// A joint towards which this one turns, stretching pieces of `length` until they touch it.
        int target = -1;
        double length = 0;
    };

    void add(const Element& joint);

    int indexOf(const QString& name) const;
    const Joint& joint(int index) const { return _joints.at(index); }

    Pose readPose(const Element& key) const;
    Placement place(const Pose& pose) const;

private:
    std::vector<Joint> _joints;
};

/// One sprite sheet's worth of movement: key poses, and straight blends between them.
class Action {
public:
    Action(const Element& action, const Skeleton& skeleton);

    int frames() const { return _frames; }
    double scale() const { return _scale; }
    double density() const { return _density; }

    /// `frame` may be fractional, or before the start.
    Pose poseAt(double frame) const;

    /// The waves that have run down a ribbon by `frame`; a whole number by the end, so that loops close.
    double wavesAt(int frame) const;

private:
    int _frames;
    double _scale;
    double _density;
    bool _loops;
    std::map<double, Pose> _keys;
};

} // namespace kestu::bake
