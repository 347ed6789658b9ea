/*
 * Moves a clip through its frames: `play` hooks `advance` to the clock's frame event, and
 * `advance` and the goto methods lead to `showFrame`, which makes or disposes the children that
 * belong to some frames. `_placements` refers to children weakly, so it does not keep them alive.
 */
#include "platform/display/Clip.h"

#include "platform/Strings.h"
#include "platform/display/FrameClock.h"

namespace kestu {

void Clip::gotoAndStop(int frame) {
    stop();
    showFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void Clip::play() {
    if (_totalFrames > 1 && !std::exchange(_playing, true))
        FrameClock::getInstance().enterFrame.add({this, &Clip::advance});
}

void Clip::stop() {
    if (std::exchange(_playing, false))
        FrameClock::getInstance().enterFrame.remove({this, &Clip::advance});
}

void Clip::place(const Ref<Node>& child) {
    addChild(child);
    if (_totalFrames > 1)
        _placements.push_back({child});
}

void Clip::place(std::vector<int> frames, std::function<Ref<Node>()> create) {
    // Null outside the given frames: `addChild` ignores that, and the placement waits for its
    // frame.
    const Ref<Node> child = std::ranges::count(frames, _currentFrame) > 0 ? create() : nullptr;
    addChild(child);
    _placements.push_back({child, std::move(frames), std::move(create)});
}

QString Clip::describe() const {
    return _layoutName.isEmpty() ? Container::describe() : concat("layout ", _layoutName);
}

void Clip::showFrame(int frame) {
    frame = std::clamp(frame, 1, _totalFrames);
    const int previous = std::exchange(_currentFrame, frame);
    if (previous == frame || disposed())
        return;

    // A new child goes just above the nearest earlier placement that is still here, which keeps
    // the layout's order.
    int nextIndex = 0;
    for (Placement& placement : _placements) {
        // A placement without frames is neither `was` nor `is`, so its child is left alone.
        const bool was = std::ranges::count(placement.frames, previous) > 0;
        const bool is = std::ranges::count(placement.frames, frame) > 0;
        Ref<Node> child = placement.child.lock();
        if (was && !is && child) {
            child->dispose();
        } else if (is && !was) {
            placement.child = child = placement.create();
            addChildAt(child, nextIndex);
        }
        if (child && child->parent() == this)
            nextIndex = getChildIndex(*child) + 1;
    }
}

void Clip::advance() {
    // With 3 frames, 1 leads to 2, 2 to 3, and 3 % 3 + 1 back to 1.
    if (_playing)
        showFrame(_currentFrame % _totalFrames + 1);
}

} // namespace kestu
