/*
 * Turns pointer events into drags and taps, and moves strips by them. `DragGesture` listens to the
 * stage from press to release and reports distances along one axis. `PagedStrip` shifts its strip
 * by them, then slides to a page; each slide ends in `setPage`, which restores the resting state
 * before `turned` is sent. `ScrollArea` adds the distance to the offset it had when the drag began
 * and keeps the result in range.
 */
#include "gameModule/views/common/Dragging.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "platform/EventLoop.h"

#include <cmath>

namespace kestu {
namespace {

double along(Axis axis, Point point) {
    return axis == Axis::Horizontal ? point.x : point.y;
}

void moveAlong(Axis axis, Node& node, double to) {
    axis == Axis::Horizontal ? node.setX(to) : node.setY(to);
}

} // namespace

DragGesture::DragGesture(const Ref<Node>& grip, Axis axis, double slop) : _axis(axis), _slop(slop) {
    grip->pointerDown.add({this, &DragGesture::press});
}

void DragGesture::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled)
        abandon();
}

void DragGesture::press(const PointerEvent& event) {
    // A press whose release never arrived must not leave its listeners behind to act on this one.
    abandon();
    if (!_enabled)
        return;
    _pressedAt = event.position;
    const Callback<PointerEvent> moving{this, &DragGesture::move};
    const Callback<PointerEvent> releasing{this, &DragGesture::release};
    stage().pointerMove.add({&_press, moving});
    stage().pointerUp.add({&_press, releasing});
}

void DragGesture::move(const PointerEvent& event) {
    const double distance = distanceTo(event.position);
    // Once begun, a drag stays one even if the finger returns within the slop, so `released` may
    // carry a distance of 0. `began` goes out before the first `moved`, which lets `ScrollArea`
    // note its offset in time.
    if (!_dragging && std::abs(distance) > _slop) {
        _dragging = true;
        _lock = stage().lockInput(this);
        began.dispatch();
    }
    if (_dragging)
        moved.dispatch(distance);
}

void DragGesture::release(const PointerEvent& event) {
    // `abandon` clears the flag, so it is read first. `_pressedAt` survives and still serves for
    // the distance.
    const bool dragged = _dragging;
    abandon();
    if (dragged)
        released.dispatch(distanceTo(event.position));
    else
        tapped.dispatch(event);
}

void DragGesture::abandon() {
    _press.reset();
    _lock.release();
    _dragging = false;
}

double DragGesture::distanceTo(Point position) const {
    return along(_axis, position - _pressedAt);
}

PagedStrip::PagedStrip(const Ref<Node>& grip, Ref<Node> strip, Options options)
    : _strip(std::move(strip)), _options(options), _gesture(own<DragGesture>(grip, options.axis, options.slop)),
      _origin(along(options.axis, _strip->position())) {
    _gesture->moved.add(
        {this, [this](double distance) { moveAlong(_options.axis, *_strip, restOf(_page) + distance); }});
    _gesture->released.add({this, [this](double distance) {
                                // With a threshold of 20, a drag of -35 goes one page on and one
                                // of 12 slides back. At either end `slideTo` clamps the page, so
                                // the strip returns.
                                slideTo(_page + (std::abs(distance) <= _options.threshold ? 0 : distance < 0 ? 1 : -1));
                            }});
    // After the tap has reached whatever button it was on.
    if (options.tapsSettle)
        _gesture->tapped.add({this, [this] { callLater(0, {this, [this] { turn(0); }}); }});
}

void PagedStrip::setPageCount(int count) {
    // A refresh that changes nothing must not snatch the strip from under the player's finger.
    if (std::exchange(_pageCount, std::max(count, 1)) != _pageCount)
        setPage(_page);
}

// Also cuts short a slide under way, undoing the input lock and the disabled gesture that
// `slideTo` left.
void PagedStrip::setPage(int page) {
    _slide.stop();
    _lock.release();
    _gesture->setEnabled(true);
    _page = std::clamp(page, 0, _pageCount - 1);
    moveAlong(_options.axis, *_strip, restOf(_page));
    if (_previous)
        _previous->setVisible(_page > 0);
    if (_next)
        _next->setVisible(_page < _pageCount - 1);
}

void PagedStrip::turn(int direction) {
    if (!moving())
        slideTo(_page + direction);
}

void PagedStrip::showArrows(Ref<Node> previous, Ref<Node> next) {
    _previous = std::move(previous);
    _next = std::move(next);
    setPage(_page);
}

// With a step of 300 and the origin at 0, page 2 rests at -600. A recycling strip counts from the
// present page: going from 2 to 3 it slides to -300, and once `_page` is 3 its rest is 0 again.
double PagedStrip::restOf(int page) const {
    return _origin - (_options.recycles ? page - _page : page) * _options.step;
}

void PagedStrip::slideTo(int page) {
    page = std::clamp(page, 0, _pageCount - 1);
    const double from = along(_options.axis, _strip->position());
    // The distance is taken from where the strip is now, so at a set speed a half-finished drag
    // needs less time: 150 pixels at 600 a second take 0.25 seconds.
    const double seconds = _options.speed > 0 ? std::abs(restOf(page) - from) / _options.speed : _options.seconds;
    _gesture->setEnabled(false);
    if (_options.locksInput)
        _lock = stage().lockInput(this);
    _slide = tween(this, seconds)
                 .value(from, restOf(page), {this, [this](double at) { moveAlong(_options.axis, *_strip, at); }})
                 .onComplete({this, [this, page] { arrive(page); }});
}

void PagedStrip::arrive(int page) {
    const bool changed = page != _page;
    // Done before `turned` goes out, so listeners read the new page and a recycling strip is
    // already back at its origin when they refill it.
    setPage(page);
    if (_options.pageSound && (changed || _options.soundOnReturn))
        playSound(Sound::SwitchPage);
    if (changed)
        turned.dispatch(page);
}

ScrollArea::ScrollArea(const Ref<Node>& grip, Ref<Node> content, double window, Axis axis, double slop)
    : _content(std::move(content)), _axis(axis), _gesture(own<DragGesture>(grip, axis, slop)), _window(window),
      _origin(along(axis, _content->position())) {
    _gesture->began.add({this, [this] { _offsetAtPress = offset(); }});
    // The distance counts from the press, not from the last move, so it is applied to the offset
    // stored at the start.
    _gesture->moved.add({this, [this](double distance) { scrollTo(_offsetAtPress - distance); }});
}

void ScrollArea::setLength(double length) {
    _length = length;
    // Pulls the content back if the new length no longer reaches the present offset.
    scrollTo(offset());
}

double ScrollArea::offset() const {
    return _origin - along(_axis, _content->position());
}

double ScrollArea::maxOffset() const {
    const Rect bounds = _content->bounds();
    // Content of 900 in a window of 400 scrolls by 500. Shorter content gives 0, never less, as
    // the clamp in `scrollTo` needs an upper bound that is not below 0.
    return std::max(_length.value_or(along(_axis, {bounds.right(), bounds.bottom()})) - _window, 0.0);
}

void ScrollArea::scrollTo(double offset) {
    moveAlong(_axis, *_content, _origin - std::clamp(offset, 0.0, maxOffset()));
    // Sent even when the clamp left the content where it was.
    scrolled.dispatch();
}

} // namespace kestu
