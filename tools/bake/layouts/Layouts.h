#pragma once

#include "bake/Bakery.h"

namespace kestu::bake {

/// Makes a self-contained movie of each file in assets/layouts, and a contact sheet of the theme.
void bakeLayouts(Bakery& bakery);

} // namespace kestu::bake
