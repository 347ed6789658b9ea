#pragma once

#include "core/AppSettings.h"
#include "platform/Numbers.h"
#include "platform/display/Node.h"

// For the screens that spread over the whole width, however wide the display, instead of being centred as one.

namespace kestu {

/// Puts the middle of a node's content on the middle of the screen.
inline void centreOnScreen(Node& node) {
    const Rect bounds = node.boundsInParent();
    node.setX(node.x() - bounds.x + (cut(AppSettings::SCREEN_WIDTH - bounds.width) >> 1));
}

/// Puts a node's right edge at `right`, and gives its left edge.
inline double alignRight(Node& node, double right) {
    node.setX(right - node.width());
    return node.x();
}

} // namespace kestu
