#pragma once

#include <QImage>

namespace kestu::bake {

/// The picture in the 256 colours, translucent ones included, that suit it best. Its PNG is about a quarter the size.
QImage quantise(const QImage& picture);

} // namespace kestu::bake
