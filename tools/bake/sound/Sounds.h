#pragma once

#include "bake/Template.h"
#include "bake/sound/Mix.h"

namespace kestu::bake {

/// Plays an expanded `sound` element; docs/assets.md describes it.
Mix perform(const Element& sound);

/// Adds an mp3 for every sound in assets/sounds/.
void bakeSounds(Bakery& bakery);

} // namespace kestu::bake
