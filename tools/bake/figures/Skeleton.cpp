/*
 * Reads joints, poses and actions from XML, and works out where the joints are at a given time. An
 * Action keeps the poses that the skeleton read from its keys and blends between neighbours;
 * `place` then turns a pose into one transform for each joint. Bends are matched to joints by
 * index, so the skeleton must be complete before any pose is read.
 */
#include "bake/figures/Skeleton.h"

#include <QLineF>

#include <cmath>

namespace kestu::bake {
namespace {

// Returns a reference for readPose to write through. The key `arm` sets the angle and `arm.x` the
// sideways shift.
double& channelOf(Pose::Bend& bend, const QString& name) {
    if (name.isEmpty())
        return bend.angle;
    if (name == "x")
        return bend.shift.rx();
    if (name == "y")
        return bend.shift.ry();
    if (name == "grow")
        return bend.growth;
    if (name == "glow")
        return bend.glow;
    throw Error("a joint has no '", name, "'");
}

QTransform movedTo(QPointF point) {
    return QTransform::fromTranslate(point.x(), point.y());
}

} // namespace

// The fallback serves only a missing attribute; one that is present but empty throws.
double numberOf(const Element& element, const QString& attribute, double fallback) {
    if (!element.attributes.contains(attribute))
        return fallback;
    bool ok = false;
    const double number = element.attributes[attribute].toDouble(&ok);
    if (!ok)
        throw Error(element.origin, ": ", attribute, " is not a number");
    return number;
}

// Both poses must come from the same skeleton. The mood does not blend, but holds until the next
// key. Angles take the plain way: halfway from 350 to 10 is 180, not 0.
Pose Pose::towards(const Pose& next, double share) const {
    const auto blend = [share](auto from, auto to) { return from + (to - from) * share; };
    Pose pose{.turn = blend(turn, next.turn), .mood = mood};
    pose.bends.reserve(bends.size());
    for (std::size_t i = 0; i < bends.size(); ++i) {
        const Bend& from = bends[i];
        const Bend& to = next.bends[i];
        pose.bends.push_back({blend(from.angle, to.angle), blend(from.shift, to.shift), blend(from.growth, to.growth),
                              blend(from.glow, to.glow)});
    }
    return pose;
}

void Skeleton::add(const Element& joint) {
    // Looks only among joints added before, so a parent or a target must come earlier in the file.
    // `place` relies on this.
    const auto other = [&](const char* attribute) {
        return joint.attributes.contains(attribute) ? indexOf(joint.attributes[attribute]) : -1;
    };
    _joints.push_back({.name = joint.attributes["id"],
                       .parent = other("on"),
                       .rest = {numberOf(joint, "x"), numberOf(joint, "y")},
                       .parallax = numberOf(joint, "parallax"),
                       .layer = numberOf(joint, "layer"),
                       .level = isTrue(joint.attributes["level"]),
                       .light = isTrue(joint.attributes["light"]),
                       .target = other("reach"),
                       .length = numberOf(joint, "length", 1)});
}

int Skeleton::indexOf(const QString& name) const {
    const auto joint = std::ranges::find(_joints, name, &Joint::name);
    if (joint == _joints.end())
        throw Error("no joint '", name, "'");
    return static_cast<int>(joint - _joints.begin());
}

// Joints that the key does not name are at rest; nothing carries over from the key before.
Pose Skeleton::readPose(const Element& key) const {
    Pose pose{.bends = std::vector<Pose::Bend>(_joints.size()),
              .turn = numberOf(key, "turn"),
              .mood = key.attributes.value("mood", "calm")};
    for (const QString& name : key.attributes.keys()) {
        if (name != "at" && name != "turn" && name != "mood")
            channelOf(pose.bends[indexOf(name.section('.', 0, 0))], name.section('.', 1)) = numberOf(key, name);
    }
    return pose;
}

Placement Skeleton::place(const Pose& pose) const {
    Placement placement;
    placement.reserve(_joints.size());
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        const Joint& joint = _joints[i];
        const Pose::Bend& bend = pose.bends[i];
        QTransform transform = movedTo(joint.rest + bend.shift + QPointF(joint.parallax * pose.turn, 0));
        // The joint's own offset applies first, then all that its parent does.
        if (joint.parent >= 0)
            transform *= placement[joint.parent];

        const QPointF pivot = transform.map(QPointF());
        if (joint.target >= 0) {
            // Pieces hang downwards, which QLineF calls 270 degrees and counts anticlockwise.
            const QLineF span(pivot, placement[joint.target].map(QPointF()));
            // Only the pivot is kept from the parents. A target 60 away from a joint of length 40
            // stretches its pieces by 1.5.
            transform = movedTo(pivot).rotate(270 - span.angle()).scale(1, span.length() / joint.length);
        } else if (joint.level) {
            transform = movedTo(pivot);
        }
        // Children build on this transform, so they bend and grow along.
        placement.push_back(transform.rotate(bend.angle).scale(1 + bend.growth, 1 + bend.growth));
    }
    return placement;
}

Action::Action(const Element& action, const Skeleton& skeleton)
    : _frames(qRound(numberOf(action, "frames", 1))), _scale(numberOf(action, "scale", 1)),
      _density(numberOf(action, "density", 1.5)), _loops(isTrue(action.attributes["loop"])) {
    for (const Element& key : action.children)
        _keys[numberOf(key, "at")] = skeleton.readPose(key);
    if (!_keys.contains(0))
        throw Error(action.origin, ": an action needs a key at 0");
    // The first pose is repeated at the end, replacing any key there, so that the last stretch
    // blends back into the start.
    if (_loops)
        _keys[_frames] = _keys[0];
}

Pose Action::poseAt(double frame) const {
    // Rounding down also wraps times before the start: in a loop of 12, frame -3 becomes 9.
    // Without a loop, they stay at 0.
    frame = _loops ? frame - _frames * std::floor(frame / _frames) : std::max(frame, 0.0);
    const auto next = _keys.upper_bound(frame);
    // The key at 0 ensures that there is one before `next`. With keys at 0 and 8, frame 6 has a
    // share of 0.75; after the last key, its pose holds.
    const auto& [start, pose] = *std::prev(next);
    return next == _keys.end() ? pose : pose.towards(next->second, (frame - start) / (next->first - start));
}

double Action::wavesAt(int frame) const {
    constexpr int FramesPerWave = 8;
    // The second division is between whole numbers: 20 frames have 2 waves, so frame 10 is at 1.
    // Short actions still get one.
    return static_cast<double>(frame) / _frames * std::max(1, _frames / FramesPerWave);
}

} // namespace kestu::bake
