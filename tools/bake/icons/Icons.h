#pragma once

#include "bake/tables/Tables.h"

namespace kestu::bake {

/// The icons of items, skills, goals and events, and the common pictures of cells, toasts and shadows.
void bakeIcons(Bakery& bakery, const Tables& tables);

/// The lettered sheets "font1", "font2" and "skill".
void bakeGlyphSheets(Bakery& bakery, const Tables& tables);

} // namespace kestu::bake
