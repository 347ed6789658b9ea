#pragma once

#include "bake/Bakery.h"

namespace kestu::bake {

/// Adds what assets/art/places/pictures.xml lists: battle backdrops, stage cards, petals, clouds and side screens.
void bakePlaces(Bakery& bakery);

} // namespace kestu::bake
