/*
 * Moves numbers over time, either through a node's getters and setters or through callbacks. The
 * chained calls fill a state that the handle shares with one list, and a handler run on each frame
 * walks that list. It drops what has ended, begins the tweens that are due and then steps those
 * that have begun. Progress is worked out anew from the clock each time, not added up, so slow
 * frames do not lengthen a tween. Stopping only marks a state as ended, and the next frame removes
 * it.
 */
#include "platform/display/Tween.h"

#include "platform/Strings.h"
#include "platform/display/FrameClock.h"

#include <QEasingCurve>

namespace kestu {
namespace {

struct Property {
    double (Node::*get)() const = nullptr;
    void (Node::*set)(double) = nullptr;

    // `takeFromOthers` relies on this to find tracks for the same property; a callback's track has
    // both members null.
    bool operator==(const Property&) const = default;
};

constexpr Property X{&Node::x, &Node::setX};
constexpr Property Y{&Node::y, &Node::setY};

/// One number on its way: a property of the node, or a value for a callback.
struct Track {
    Property property;
    Callback<double> callback;
    double from = 0;
    double to = 0;
    bool relative = false;
    std::optional<double> halfway;

    // The bend is a parabola that is zero at both ends. From 0 to 100 with `halfway` 80, progress
    // 0.5 gives 50 + 4 * 0.25 * (80 - 50) = 80. At progress 1 `to` itself is returned, so no
    // rounding error remains.
    double at(double progress) const {
        if (progress == 1)
            return to;
        const double straight = from + (to - from) * progress;
        return halfway ? straight + 4 * progress * (1 - progress) * (*halfway - (from + to) / 2) : straight;
    }
};

QEasingCurve toCurve(Ease ease) {
    using Curve = QEasingCurve;
    // The order must match that of `Ease`, whose values are the indices here; `at` throws for a
    // value beyond the table.
    static constexpr std::array types{Curve::Linear,    Curve::InQuad,    Curve::OutQuad,   Curve::InOutQuad,
                                      Curve::InQuint,   Curve::OutQuint,  Curve::InBack,    Curve::OutBack,
                                      Curve::InOutBack, Curve::OutBounce, Curve::OutElastic};
    return types.at(static_cast<std::size_t>(ease));
}

} // namespace

struct Tween::State {
    Lifetime lifetime;
    // Not owned, and usable only while `lifetime` is alive; null for a tween made for an owner
    // alone.
    Node* node = nullptr;
    double duration = 0;
    std::vector<Track> tracks;
    std::optional<Point> through;
    QEasingCurve curve = toCurve(Ease::QuadOut);
    int repeats = 0;
    bool yoyo = false;
    Callback<> onStart;
    Callback<double> onUpdate;
    Callback<> onComplete;

    /// On the millisecond clock.
    double startsAt = static_cast<double>(getTimer());
    std::optional<Millis> pausedAt;
    bool started = false;
    bool ended = false;

    bool running() const { return !ended && lifetime.alive(); }

    void add(Property property, double to, bool relative = false) {
        if (!node)
            throw Error("only a node's tween has properties");
        tracks.push_back({.property = property, .to = to, .relative = relative});
    }
};

namespace {

using State = Tween::State;

class Tweens : public Singleton<Tweens>, public Owner {
public:
    Tweens() { FrameClock::getInstance().enterFrame.add({this, &Tweens::frame}); }

    std::vector<std::shared_ptr<State>> all;

private:
    void frame() {
        std::erase_if(all, [](const auto& each) { return !each->running(); });
        const auto now = static_cast<double>(getTimer());
        const auto active = [now](const State& each) {
            return each.running() && !each.pausedAt && now >= each.startsAt;
        };

        // All beginnings come first, so that a tween that is being replaced does not get one more step.
        const auto present = all;
        for (const auto& each : present) {
            if (active(*each) && !each->started)
                EventLoop::getInstance().turn([&] { begin(*each); });
        }
        for (const auto& each : present) {
            if (active(*each) && each->started)
                EventLoop::getInstance().turn([&] { step(*each, now); });
        }
    }

    void begin(State& state) {
        for (Track& track : state.tracks) {
            takeFromOthers(state, track);
            if (track.property.get)
                track.from = (state.node->*track.property.get)();
            // `to` held only the distance until now; the start must be read first.
            if (track.relative)
                track.to += track.from;
            if (state.through && (track.property == X || track.property == Y))
                track.halfway = track.property == X ? state.through->x : state.through->y;
        }
        // Set only after the loop: `takeFromOthers` looks at started tweens alone, so this one
        // does not lose its own tracks.
        state.started = true;
        state.onStart();
    }

    void takeFromOthers(const State& state, const Track& track) {
        const auto same = [&](const Track& each) {
            return each.property == track.property && each.callback == track.callback;
        };
        for (const auto& other : all) {
            // Only a tween that lost a track here can end, so one that never had any still runs
            // its time and completes.
            if (other->started && other->lifetime == state.lifetime && std::erase_if(other->tracks, same) > 0)
                other->ended |= other->tracks.empty();
        }
    }

    static void step(State& state, double now) {
        // Without a duration the count is infinite, which completes even an endless tween at once.
        const double runs = state.duration > 0 ? (now - state.startsAt) / state.duration : HUGE_VAL;
        const bool done = std::isinf(runs) || (state.repeats >= 0 && runs >= state.repeats + 1);
        // With 300 ms, one repeat and yoyo, 450 ms gives 1.5 runs: run 1, share 0.5, backwards.
        // From 600 ms on it is done, and run 1 at share 1 gives progress 0, so the values end
        // where they began. The last run is fixed at `repeats` because a late frame could
        // otherwise count a run too many and pick the wrong direction.
        const double run = done ? std::max(state.repeats, 0) : std::floor(runs);
        const double share = done ? 1 : runs - run;
        const bool backwards = state.yoyo && std::fmod(run, 2) == 1;
        const double progress = state.curve.valueForProgress(backwards ? 1 - share : share);

        for (const Track& track : state.tracks) {
            // A setter or callback of the track before may have stopped the tween or disposed of
            // the node.
            if (!state.running())
                return;
            if (track.property.set)
                (state.node->*track.property.set)(track.at(progress));
            else
                track.callback(track.at(progress));
        }
        // This is the share of time before easing, and it rises on backward runs too.
        state.onUpdate(share);
        if (done && state.running()) {
            // Marked first, so that `running` is already false inside the callback.
            state.ended = true;
            state.onComplete();
        }
    }
};

} // namespace

Tween& Tween::x(double to) {
    _state->add(X, to);
    return *this;
}

Tween& Tween::y(double to) {
    _state->add(Y, to);
    return *this;
}

Tween& Tween::moveBy(double dx, double dy) {
    // An axis that does not move gets no track, and so leaves an older tween on that axis alone.
    if (dx != 0)
        _state->add(X, dx, true);
    if (dy != 0)
        _state->add(Y, dy, true);
    return *this;
}

Tween& Tween::through(Point point) {
    _state->through = point;
    return *this;
}

Tween& Tween::scaleX(double to) {
    _state->add({&Node::scaleX, &Node::setScaleX}, to);
    return *this;
}

Tween& Tween::scaleY(double to) {
    _state->add({&Node::scaleY, &Node::setScaleY}, to);
    return *this;
}

Tween& Tween::rotation(double to) {
    _state->add({&Node::rotation, &Node::setRotation}, to);
    return *this;
}

Tween& Tween::rotationX(double to) {
    _state->add({&Node::rotationX, &Node::setRotationX}, to);
    return *this;
}

Tween& Tween::rotationY(double to) {
    _state->add({&Node::rotationY, &Node::setRotationY}, to);
    return *this;
}

Tween& Tween::alpha(double to) {
    _state->add({&Node::alpha, &Node::setAlpha}, to);
    return *this;
}

Tween& Tween::value(double from, double to, Callback<double> set) {
    _state->tracks.push_back({.callback = std::move(set), .from = from, .to = to});
    return *this;
}

Tween& Tween::delay(double seconds) {
    // The delay counts from the creation of the tween, and repeated calls add up.
    _state->startsAt += seconds * 1000;
    return *this;
}

Tween& Tween::ease(Ease curve) {
    _state->curve = toCurve(curve);
    return *this;
}

Tween& Tween::repeat(int times, bool yoyo) {
    _state->repeats = times;
    _state->yoyo = yoyo;
    return *this;
}

Tween& Tween::onStart(Callback<> callback) {
    _state->onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback<double> callback) {
    _state->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    _state->onComplete = std::move(callback);
    return *this;
}

bool Tween::running() const {
    return _state && _state->running();
}

void Tween::pause() {
    if (running() && !_state->pausedAt)
        _state->pausedAt = getTimer();
}

void Tween::resume() {
    // The start moves on by the length of the pause, so the tween goes on from the same point:
    // paused at 1000 and resumed at 1400, it starts 400 ms later. A delay still running is held up
    // likewise.
    if (running() && _state->pausedAt)
        _state->startsAt += static_cast<double>(getTimer() - *std::exchange(_state->pausedAt, {}));
}

void Tween::stop() {
    if (_state)
        _state->ended = true;
}

Tween tween(const Owner* owner, double seconds) {
    Tween result;
    result._state = std::make_shared<State>();
    result._state->lifetime = owner->lifetime();
    result._state->duration = seconds * 1000;
    Tweens::getInstance().all.push_back(result._state);
    return result;
}

Tween tween(Node& node, double seconds) {
    Tween result = tween(&node, seconds);
    result._state->node = &node;
    return result;
}

void stopTweens(const Node& node) {
    // The match is by lifetime, so tweens made with the node merely as owner are stopped as well.
    for (const auto& each : Tweens::getInstance().all)
        each->ended |= each->lifetime == node.lifetime();
}

bool isTweening(const Node& node) {
    return std::ranges::any_of(Tweens::getInstance().all,
                               [&](const auto& each) { return each->running() && each->lifetime == node.lifetime(); });
}

} // namespace kestu
