/*
 * Scrolls a long list with only three pages of cells. A step slides the strip by up to a page, and
 * when the slide ends the strip jumps back to 0 while the cells are refilled around the new first
 * entry, so the jump does not show. Drags move the same strip and end in a step.
 */
#include "gameModule/views/common/SteppedStrip.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace kestu {
namespace {

constexpr int Pages = 3;

} // namespace

SteppedStrip::SteppedStrip(Ref<Clip> strip, Options options, Callback<int, int> fill)
    : _strip(std::move(strip)), _options(std::move(options)), _fill(std::move(fill)) {
    for (int page = 0; page < Pages; ++page) {
        for (int cell = 0; cell < _options.perPage; ++cell)
            _cells.push_back(_strip->clip(concat(_options.pageName, page, "/", _options.cellName, cell)));
    }
    refill();
}

void SteppedStrip::reset(int count) {
    _count = count;
    stopTweens(*_strip);
    restAt(0);
}

void SteppedStrip::refill() {
    for (int cell = 0; cell < sizeOf(_cells); ++cell) {
        // The first page holds the entries before those in sight. With 4 per page and `_first` 4,
        // cells 0 to 11 stand for entries 0 to 11; with `_first` 0, cells 0 to 3 get negative
        // indices and are hidden.
        const int index = _first - _options.perPage + cell;
        _cells[cell]->setVisible(index >= 0 && index < _count);
        if (_cells[cell]->visible())
            _fill(cell, index);
    }
    _options.previous->setVisible(_first > 0);
    _options.next->setVisible(_first < _count - _options.onLastPage);
}

void SteppedStrip::step(int direction) {
    // With 10 entries, 4 per page and 4 on the last, a step on from 4 stops at 6 instead of 8, and
    // the strip slides only half a page. At either end the offset is 0, which brings a dragged
    // strip back to rest.
    const int first = std::clamp(_first + direction * _options.perPage, 0, lastFirst());
    const int offset = cut((_first - first) * _options.pageLength / _options.perPage);
    // Held until `restAt`, which both the end of the slide and `reset` go through.
    _lock = stage().lockInput(this);
    Tween slide = tween(_strip, _options.seconds).onComplete({this, [this, first] { restAt(first); }});
    _options.axis == Axis::Horizontal ? slide.x(offset) : slide.y(offset);
}

DragGesture& SteppedStrip::followDrags(const Ref<Node>& grip) {
    const double scale = grip->scaleX();
    const auto gesture = own<DragGesture>(grip, _options.axis);
    // Divided by the grip's scale, so at 0.5 a drag of 50 moves the strip by 100.
    gesture->moved.add({this, [this, scale](double distance) { moveTo(distance / scale); }});
    // A drag towards negative coordinates steps on (1), the opposite one back (-1).
    gesture->released.add({this, [this](double distance) { step((distance < 0) - (distance > 0)); }});
    return *gesture;
}

void SteppedStrip::moveTo(double offset) {
    _options.axis == Axis::Horizontal ? _strip->setX(offset) : _strip->setY(offset);
}

void SteppedStrip::restAt(int first) {
    _lock.release();
    _first = first;
    moveTo(0);
    refill();
}

} // namespace kestu
