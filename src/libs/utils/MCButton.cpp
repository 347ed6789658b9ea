/*
 * Turns the clips of a layout into buttons, choices and switches by listening to their pointer
 * events and moving them between frames. Later changes of frame pass through `showIfPresent`,
 * which leaves alone a clip that lacks the frame. `MCToggle` reuses the click handler of
 * `MCChoise` and replaces only what a press does.
 */
#include "libs/utils/MCButton.h"

#include "libs/helpers/ZDDisplayHelper.h"

namespace kestu {
namespace {

constexpr int Normal = 1;
constexpr int Lit = 2;
constexpr int Disabled = 3;

/// A clip's last frame is a spare one, and a clip of two frames has no looks at all.
void showIfPresent(Clip& clip, int frame) {
    // The spare last frame is never shown as a look: frames 1 and 2 need at least 3 frames, and
    // frame 3 needs at least 4. A clip of 3 frames therefore keeps its present frame when its
    // button is disabled.
    if (clip.totalFrames() > std::max(frame, Lit) && clip.currentFrame() != frame)
        ZDDisplayHelper::goToStop(clip, frame);
}

} // namespace

MCButton::MCButton(Ref<Clip> clip, Callback<> callback, bool isDisable, Callback<> doubleCallBack)
    : view(std::move(clip)), _isDisabled(isDisable) {
    const auto whenEnabled = [this](Callback<> action) {
        return Callback<PointerEvent>{this, [this, action] {
                                          if (!_isDisabled)
                                              action();
                                      }};
    };
    view->setHandCursor(true);
    view->click.add(whenEnabled(std::move(callback)));
    if (doubleCallBack)
        view->doubleClick.add(whenEnabled(std::move(doubleCallBack)));
    view->pointerOver.add({this, [this] { showFrame(Lit); }});
    view->pointerOut.add({this, [this] { showFrame(Normal); }});
    // Goes to the clip directly, so that one with too few frames for any look is also stopped at
    // its first.
    view->gotoAndStop(Normal);
}

MCButton& MCButton::setUseable(bool enable) {
    _isDisabled = !enable;
    // The flag must be set before this, since `showFrame` turns the normal frame into the disabled
    // one by reading it.
    showFrame(Normal);
    return *this;
}

MCButton& MCButton::setPosition(Point point) {
    view->setPosition(point);
    return *this;
}

void MCButton::showFrame(int enabledFrame) {
    showIfPresent(*view, _isDisabled ? Disabled : enabledFrame);
}

MCChoise::MCChoise(Ref<Clip> clip, Callback<> callback) : view(std::move(clip)), _callback(std::move(callback)) {
    view->setHandCursor(true);
    view->click.add({this, &MCChoise::press});
    showState();
}

void MCChoise::setCheck(bool checked) {
    if (checked == _checked)
        return;
    _checked = checked;
    showState();
}

void MCChoise::press() {
    // The state is set before the callback runs, so the callback already reads it as checked, and
    // a further press does nothing.
    if (std::exchange(_checked, true))
        return;
    _callback();
    // Comes after the callback, so the frame matches the state even if the callback unchecked the
    // choice again.
    showState();
}

void MCChoise::showState() {
    showIfPresent(*view, _checked ? Lit : Normal);
}

// The base gets an empty callback because the overridden `press` never uses it. The initial
// `setCheck` does not report to `_toggled`.
MCToggle::MCToggle(Ref<Clip> clip, Callback<bool> callback, bool checked)
    : MCChoise(std::move(clip), {}), _toggled(std::move(callback)) {
    setCheck(checked);
}

void MCToggle::press() {
    setCheck(!getCheck());
    _toggled(getCheck());
}

} // namespace kestu
