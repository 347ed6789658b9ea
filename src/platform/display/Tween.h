#pragma once

#include "platform/Callback.h"
#include "platform/display/Node.h"

namespace kestu {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    StrongIn,
    StrongOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceOut,
    ElasticOut
};

/// A change over time, set up by chained calls: `tween(card, 0.3).x(40).alpha(0).onComplete({this, &View::next})`.
/// It begins with the next frame after its delay, from the values of that moment, and ends at the latest when its
/// node or owner is disposed, so the handle need only be kept to stop or pause it. On beginning it takes its
/// properties from older tweens; one that has lost them all ends without completing.
class Tween {
public:
    /// No tween.
    Tween() = default;

    Tween& x(double to);
    Tween& y(double to);
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& moveBy(double dx, double dy);

    /// Bends the way to the `x` and `y` given so that it passes through `point` half-way.
    Tween& through(Point point);

    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& rotation(double to);
    Tween& rotationX(double to);
    Tween& rotationY(double to);
    Tween& alpha(double to);

    /// Any other number, which goes to `set`.
    Tween& value(double from, double to, Callback<double> set);

    Tween& delay(double seconds);

    /// `Ease::QuadOut` unless set.
    Tween& ease(Ease curve);

    /// Runs `times` more times, or without end for -1; with `yoyo`, every second run goes backwards.
    Tween& repeat(int times, bool yoyo = false);

    Tween& onStart(Callback<> callback);

    /// After each frame's change, with the share of the run that has passed.
    Tween& onUpdate(Callback<double> callback);
    Tween& onComplete(Callback<> callback);

    bool running() const;
    void pause();
    void resume();

    /// Ends it where it is, without completing.
    void stop();

    struct State;

private:
    friend Tween tween(const Owner* owner, double seconds);
    friend Tween tween(Node& node, double seconds);

    std::shared_ptr<State> _state;
};

/// With a duration of 0 or less, the tween completes in its first frame.
Tween tween(Node& node, double seconds);

template <std::derived_from<Node> T>
Tween tween(const Ref<T>& node, double seconds) {
    return tween(*node, seconds);
}

/// A tween without a node, for `Tween::value`.
Tween tween(const Owner* owner, double seconds);

/// Stops every tween of a node, those still waiting too.
void stopTweens(const Node& node);
bool isTweening(const Node& node);

} // namespace kestu
