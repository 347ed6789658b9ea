/*
 * Moves a strip with the pointer and turns its release into a page step; the owner answers with
 * restAt, as the release leaves the strip where it was dropped.
 */
#include "gameModule/views/instancing/InstancingDrag.h"

#include "gameModule/views/common/Dragging.h"
#include "platform/Numbers.h"

namespace kestu {
namespace {

/// A press that moves no further is a tap.
constexpr double Slop = 3;

} // namespace

InstancingDrag::InstancingDrag(Ref<Node> strip, double window, std::function<double()> width)
    : _strip(std::move(strip)), _window(window), _width(std::move(width)) {
    const auto gesture = own<DragGesture>(_strip, Axis::Horizontal, Slop);
    gesture->moved.add({this, &InstancingDrag::follow});
    gesture->released.add({this, &InstancingDrag::release});
}

void InstancingDrag::restAt(double x) {
    _restX = x;
    _strip->setX(x);
}

// A strip of 900 in a window of 600 can go from -600 to 300.
void InstancingDrag::follow(double distance) {
    if (_width() > _window)
        _strip->setX(std::clamp(_restX + distance, _window / 2 - _width(), _window / 2));
}

void InstancingDrag::release() {
    // With a window of 600, a move of 149 gives 0 and one of 150 to the left gives 1.
    const int moved = cut(_strip->x() - _restX);
    released.dispatch(std::abs(moved) < _window / 4 ? 0 : moved < 0 ? 1 : -1);
}

} // namespace kestu
