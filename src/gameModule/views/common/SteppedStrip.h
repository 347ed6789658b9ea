#pragma once

#include "gameModule/views/common/Dragging.h"
#include "platform/display/Clip.h"

namespace kestu {

/// A list shown a few entries at a time on the three pages of a strip, the middle one in sight.
/// Unlike a `PagedStrip` it shortens the step at either end, so that its last page is a full one.
class SteppedStrip : public Object {
public:
    struct Options {
        Axis axis = Axis::Horizontal;
        double pageLength = 0;

        /// A page's cells are called so, with their numbers from 0.
        const char* cellName = "";

        /// Shown while there are entries before, or after, those in sight.
        Ref<Node> previous, next;

        double seconds = 0.3;

        /// The pages are called so, with their numbers from 0.
        const char* pageName = "page";
        int perPage = 4;

        /// How many entries the last page of a list that has several shows.
        int onLastPage = perPage;
    };

    /// `fill` gets the number of a cell that is to show, and the index of its entry.
    SteppedStrip(Ref<Clip> strip, Options options, Callback<int, int> fill);

    /// Page by page.
    const std::vector<Ref<Clip>>& cells() const { return _cells; }

    /// Shows a list of that length from its start.
    void reset(int count);
    void refill();

    /// Slides on (1) or back (-1), with the stage's input locked.
    void step(int direction);

    /// Makes the strip follow drags on `grip`, and step when they end.
    DragGesture& followDrags(const Ref<Node>& grip);

private:
    int lastFirst() const { return _count > _options.perPage ? _count - _options.onLastPage : 0; }
    void moveTo(double offset);
    void restAt(int first);

    Ref<Clip> _strip;
    Options _options;
    Callback<int, int> _fill;
    std::vector<Ref<Clip>> _cells;
    InputLock _lock;
    int _count = 0;
    int _first = 0;
};

} // namespace kestu
