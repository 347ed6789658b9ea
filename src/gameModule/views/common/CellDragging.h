#pragma once

#include "gameModule/views/common/Dragging.h"

namespace kestu {

/// Finds the taps on the cells of a strip that is also dragged. A finger never rests quite still, so a drag that is
/// both short and quick still counts as a tap on what was pressed.
class CellTaps : public Object {
public:
    struct Limits {
        /// A tap ends nearer to its press than this, and sooner.
        double reach = 0;
        Millis hold = 0;

        /// Whether a press that never became a drag is a tap however long it was held.
        bool patient = false;
    };

    CellTaps(Node& grip, DragGesture& gesture, Limits limits);

    /// Makes a short drag that was held too long for a tap turn the page all the same.
    void turnOnHold(PagedStrip& pages, const Ref<Node>& strip);

    /// With the node that was pressed.
    Signal<Ref<Node>> tapped;

    /// A drag was released that was no tap.
    Signal<> swiped;

private:
    bool held() const { return getTimer() - _pressedAt >= _limits.hold; }

    Limits _limits;
    Ref<Node> _pressed;
    Millis _pressedAt = 0;
};

/// A column of rows that follows a drag and jumps back on release, for its owner to refill.
class RowStrip : public Object {
public:
    RowStrip(const Ref<Node>& strip, double rowHeight);

    DragGesture& gesture() const { return *_gesture; }

    /// The distance dragged in rows; positive towards the later ones.
    Signal<double> dragged;

private:
    Ref<DragGesture> _gesture;
};

} // namespace kestu
