#pragma once

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/layout/Movie.h"
#include "support/Testing.h"

namespace kestu {

// For tests of single widgets, which need a stage but no client.

/// Puts a layout with the given children, in the baked form, on the stage.
inline Ref<Clip> showLayout(const QByteArray& children) {
    Ref<Clip> layout = Movie::parse("<movie>" + children + "</movie>", "test").instantiate();
    stage().addChild(layout);
    return layout;
}

inline void passTime(Millis span) {
    EventLoop::getInstance().advance(span);
}

inline void tapStage(Point point) {
    stage().pressPointer(point);
    stage().releasePointer(point);
}

inline void dragStage(Point from, Point to) {
    stage().pressPointer(from);
    stage().movePointer(to);
    stage().releasePointer(to);
}

} // namespace kestu
