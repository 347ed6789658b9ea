#pragma once

#include "bake/Bakery.h"

namespace kestu::bake {

/// Adds the sprite sheets and portraits of every character and pet of the cast, and a contact sheet of them all.
void bakeFigures(Bakery& bakery);

} // namespace kestu::bake
