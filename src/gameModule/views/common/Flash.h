#pragma once

#include "platform/EventLoop.h"
#include "platform/display/Clip.h"

namespace kestu {

/// A burst of light from a layout's clip, which plays on frame 1 and is idle on frame 2.
class Flash : public Object {
public:
    Flash(Ref<Clip> clip, Millis duration);

    void play();
    bool playing() const;

    const Ref<Clip> view;

private:
    Millis _duration;
    Scope _playing;
};

} // namespace kestu
