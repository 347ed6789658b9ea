#pragma once

#include "bake/Bakery.h"

namespace kestu::bake {

/// Adds the silent video that a new player sees first, from assets/art/places/title.xml.
void bakeTitleVideo(Bakery& bakery);

} // namespace kestu::bake
