#pragma once

#include "platform/display/Container.h"

namespace kestu {

/// Draws a piece of a layout into a picture that many nodes can share, and disposes the piece.
inline Image takePicture(const Container& layout, const QString& path) {
    const Ref<Node> piece = layout.node(path);
    Image picture = piece->capture();
    piece->dispose();
    return picture;
}

} // namespace kestu
