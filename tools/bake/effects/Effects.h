#pragma once

#include "bake/Bakery.h"

namespace kestu::bake {

/// Adds an animated sprite sheet for every `sheet` element in assets/art/effects/; docs/assets.md describes them.
void bakeEffects(Bakery& bakery);

} // namespace kestu::bake
