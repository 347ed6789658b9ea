/*
 * Judges the press, tap and release of a `DragGesture` by time and distance. `CellTaps` notes the
 * pressed node and the moment of the press, and measures against both when the gesture ends.
 * `RowStrip` moves its strip along with the drag and reports the distance in rows.
 */
#include "gameModule/views/common/CellDragging.h"

namespace kestu {

CellTaps::CellTaps(Node& grip, DragGesture& gesture, Limits limits) : _limits(limits) {
    grip.pointerDown.add({this, [this](const PointerEvent& event) {
                              _pressed = refTo(*event.target);
                              _pressedAt = getTimer();
                          }});
    gesture.tapped.add({this, [this] {
                            if (_limits.patient || !held())
                                tapped.dispatch(_pressed);
                        }});
    gesture.released.add({this, [this](double distance) {
                              // A quick drag of 5 pixels with a reach of 12 is still a tap on the
                              // pressed node; at 12 pixels or after the hold time it is a swipe.
                              if (std::abs(distance) < _limits.reach && !held())
                                  tapped.dispatch(_pressed);
                              else
                                  swiped.dispatch();
                          }});
}

void CellTaps::turnOnHold(PagedStrip& pages, const Ref<Node>& strip) {
    pages.gesture().released.add({this, [this, &pages, strip](double distance) {
                                      // A drag that came back exactly to its press has no
                                      // direction to turn in.
                                      if (distance == 0 || std::abs(distance) >= _limits.reach || !held())
                                          return;
                                      // The strip has begun to slide back: stop that, and go on from where it is.
                                      const Point released = strip->position();
                                      // `turn` does nothing while a slide runs, so `setPage` ends
                                      // the slide first. That also puts the strip at rest, hence
                                      // the saved position.
                                      pages.setPage(pages.page());
                                      strip->setPosition(released);
                                      pages.turn(distance < 0 ? 1 : -1);
                                  }});
}

RowStrip::RowStrip(const Ref<Node>& strip, double rowHeight) : _gesture(own<DragGesture>(strip, Axis::Vertical)) {
    const double rest = strip->y();
    _gesture->moved.add({this, [strip, rest](double distance) { strip->setY(rest + distance); }});
    _gesture->released.add({this, [this, strip, rest, rowHeight](double distance) {
                                // The strip is back in place before the owner hears of it and
                                // refills the rows. With rows 40 high, a drag of 80 upwards
                                // reports 2.
                                strip->setY(rest);
                                dragged.dispatch(-distance / rowHeight);
                            }});
}

} // namespace kestu
