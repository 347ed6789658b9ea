#pragma once

#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace kestu {

enum class Axis { Horizontal, Vertical };

/// Tells a drag along one axis from a tap. Once a press on the grip has become a drag, the pointer is followed all
/// over the stage and nothing else takes it, so the release presses no button.
class DragGesture : public Object {
public:
    /// A press becomes a drag when it has moved further than `slop`.
    DragGesture(const Ref<Node>& grip, Axis axis, double slop = 6);

    /// Disabling abandons a press or a drag under way, without a signal.
    void setEnabled(bool enabled);
    bool dragging() const { return _dragging; }

    Signal<> began;

    /// With the distance from the press, positive to the right or down.
    Signal<double> moved, released;

    /// A press was released without becoming a drag. Buttons in the grip get their click as well.
    Signal<PointerEvent> tapped;

private:
    void press(const PointerEvent& event);
    void move(const PointerEvent& event);
    void release(const PointerEvent& event);
    void abandon();
    double distanceTo(Point position) const;

    Axis _axis;
    double _slop;
    Scope _press;
    InputLock _lock;
    Point _pressedAt;
    bool _enabled = true;
    bool _dragging = false;
};

/// A strip of pages that follows a drag and, on release, slides to the next page, the one before, or back.
class PagedStrip : public Object {
public:
    struct Options {
        Axis axis = Axis::Horizontal;

        /// From one page to the next.
        double step = 0;

        /// A drag further than this turns the page.
        double threshold = 20;
        double slop = 6;

        /// A slide takes `seconds`, or runs at `speed` pixels a second if that is set.
        double seconds = 0.3;
        double speed = 0;

        /// The strip holds only the page shown and its two neighbours: after a turn it is back where it rested, and
        /// whoever hears `turned` refills the three. Otherwise it holds all pages, and rests further on.
        bool recycles = false;

        /// Whether a slide blocks the whole stage, rather than only the next drag.
        bool locksInput = false;
        bool pageSound = false;
        /// The page sound also ends a slide back to the same page.
        bool soundOnReturn = false;
        /// A tap is followed by the same slide as a drag too short to turn the page.
        bool tapsSettle = false;
    };

    /// The strip is on page 0 where it stands now. The grip is what the player can take hold of; it must contain the
    /// strip if the pages themselves are to be dragged.
    PagedStrip(const Ref<Node>& grip, Ref<Node> strip, Options options);

    int page() const { return _page; }
    int pageCount() const { return _pageCount; }

    /// These move the strip at once, keep the page within range and announce nothing.
    void setPageCount(int count);
    void setPage(int page);

    /// Slides one page on (1) or back (-1), if there is one.
    void turn(int direction);

    /// Shows these while there is a page before, or after, the present one.
    void showArrows(Ref<Node> previous, Ref<Node> next);

    bool moving() const { return _gesture->dragging() || _slide.running(); }
    DragGesture& gesture() const { return *_gesture; }

    /// A slide has ended on another page.
    Signal<int> turned;

private:
    double restOf(int page) const;
    void slideTo(int page);
    void arrive(int page);

    Ref<Node> _strip;
    Options _options;
    Ref<DragGesture> _gesture;
    Ref<Node> _previous, _next;
    Tween _slide;
    InputLock _lock;
    double _origin;
    int _page = 0;
    int _pageCount = 1;
};

/// Content that follows a drag freely, as far as it reaches beyond its window.
class ScrollArea : public Object {
public:
    /// The content is at its start where it stands now; `window` is the length that shows.
    ScrollArea(const Ref<Node>& grip, Ref<Node> content, double window, Axis axis = Axis::Vertical, double slop = 6);

    /// For content whose bounds do not tell its length, as when hidden rows count into them.
    void setLength(double length);

    double offset() const;
    double maxOffset() const;
    void scrollTo(double offset);

    DragGesture& gesture() const { return *_gesture; }

    Signal<> scrolled;

private:
    Ref<Node> _content;
    Axis _axis;
    Ref<DragGesture> _gesture;
    std::optional<double> _length;
    double _window;
    double _origin;
    double _offsetAtPress = 0;
};

} // namespace kestu
