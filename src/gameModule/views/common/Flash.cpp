/*
 * Shows a clip's burst frame for a set time, then returns it to idle.
 */
#include "gameModule/views/common/Flash.h"

namespace kestu {
namespace {

enum Frame { Playing = 1, Idle };

} // namespace

Flash::Flash(Ref<Clip> clip, Millis duration) : view(std::move(clip)), _duration(duration) {
    view->setAdditive(true);
    view->gotoAndStop(Idle);
}

void Flash::play() {
    // Drops the pending end of an earlier burst, which would otherwise cut this one short.
    _playing.reset();
    view->gotoAndStop(Idle);
    view->gotoAndStop(Playing);
    const Callback<> end{this, [this] { view->gotoAndStop(Idle); }};
    callLater(_duration, {&_playing, end});
}

bool Flash::playing() const {
    return view->currentFrame() == Playing;
}

} // namespace kestu
