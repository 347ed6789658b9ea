#pragma once

#include "platform/display/Node.h"

#include <functional>

namespace kestu {

class DragGesture;

/// How the stage strip and the seat grid follow a drag. Only one wider than its window moves, and never further than
/// half the window past either end; let go, a pull of a quarter of the window or more turns the page.
class InstancingDrag : public Object {
public:
    InstancingDrag(Ref<Node> strip, double window, std::function<double()> width);

    /// Where the strip rests, and where a drag begins from.
    void restAt(double x);
    double restX() const { return _restX; }

    /// At the release, with 1 for the next page, -1 for the one before, and 0 to go back to rest.
    Signal<int> released;

private:
    void follow(double distance);
    void release();

    Ref<Node> _strip;
    double _window;
    std::function<double()> _width;
    double _restX = 0;
};

} // namespace kestu
